/*
 * Holds one text at a time: a script reserves the bytes and fills them, and taking them leaves the
 * inbox empty.
 */
#include "platform/web/inbox.h"

#include <emscripten.h>

#include <utility>

namespace verbolina::web {
namespace {

std::string inbox;

}  // namespace

std::string takeInbox() { return std::exchange(inbox, {}); }

extern "C" EMSCRIPTEN_KEEPALIVE char* web_reserveInbox(std::size_t bytes) {
  inbox.resize(bytes);
  return inbox.data();
}

}  // namespace verbolina::web
