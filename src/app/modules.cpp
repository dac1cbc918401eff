#include "app/modules.h"

#include "tiles/g9/shell.h"

namespace verbolina {

std::vector<ModuleEntry> allModules() {
  return {
      ModuleEntry::of<g9::G9Shell>(9),
  };
}

}  // namespace verbolina
