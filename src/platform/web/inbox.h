#pragma once

#include <string>

namespace verbolina::web {

// A call from JavaScript can carry only numbers, so a script leaves its text or bytes here (`Inbox.put`).
std::string takeInbox();

}  // namespace verbolina::web
