#pragma once

#include "common/module.h"

namespace verbolina {

// The table of the app's games.
std::vector<ModuleEntry> allModules();

}  // namespace verbolina
