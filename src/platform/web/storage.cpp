/*
 * Keeps records in the page's storage through scripts, under keys such as "verbolina/a/b" for
 * owner "a" and name "b". A record that is found comes back through the inbox.
 */
#include "platform/web/storage.h"

#include "platform/web/inbox.h"

namespace verbolina::web {

extern "C" {
void js_finishJournal();
bool js_readRecord(const char* key);
void js_addRecord(const char* key, const char* text);
bool js_storeRecords();
bool js_changedElsewhere();
}

namespace {

std::string keyOf(const Storage::Key& key) { return "verbolina/" + key.first + "/" + key.second; }

}  // namespace

WebStorage::WebStorage() { js_finishJournal(); }

std::optional<std::string> WebStorage::load(const Key& key) {
  if (!js_readRecord(keyOf(key).c_str())) return std::nullopt;
  return takeInbox();
}

bool WebStorage::changedElsewhere() { return js_changedElsewhere(); }

bool WebStorage::store(const Texts& texts) {
  // Adding reports nothing; the single call after the loop decides for the whole set.
  for (const auto& [key, text] : texts) js_addRecord(keyOf(key).c_str(), text.c_str());
  return js_storeRecords();
}

}  // namespace verbolina::web
