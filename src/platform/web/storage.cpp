#include "platform/web/storage.h"

#include "platform/web/inbox.h"

namespace verbolina::web {

extern "C" {
bool js_readRecord(const char* key);
bool js_writeRecord(const char* key, const char* text);
}

namespace {

std::string keyOf(const std::string& owner, const std::string& name) {
  return "verbolina/" + owner + "/" + name;
}

}  // namespace

std::optional<std::string> WebStorage::read(const std::string& owner, const std::string& name) {
  const std::string key = keyOf(owner, name);
  if (const auto kept = refused.find(key); kept != refused.end()) return kept->second;
  if (!js_readRecord(key.c_str())) return std::nullopt;
  return takeInbox();
}

void WebStorage::write(const std::string& owner, const std::string& name, const std::string& text) {
  const std::string key = keyOf(owner, name);
  if (js_writeRecord(key.c_str(), text.c_str()))
    refused.erase(key);
  else
    refused[key] = text;
}

}  // namespace verbolina::web
