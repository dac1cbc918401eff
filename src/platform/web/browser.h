#pragma once

#include <string>

#include "platform/platform.h"

namespace verbolina::web {

Platform platform();

// A file that the page downloaded before it started the program. Each can be taken once.
std::string takeFile(const std::string& name);

// Returns at once. From then on the page's events drive the app, which must live as long as the page.
void run(Application& app);

}  // namespace verbolina::web
