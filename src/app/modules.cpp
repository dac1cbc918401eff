/*
 * Builds the table that pairs each game's number with the class that runs it. `ModuleEntry::of`
 * reduces a class to two plain function pointers, so building the table constructs no game; that
 * waits for a call of `make`.
 */
#include "app/modules.h"

#include "phrase/g1/shell.h"
#include "phrase/g12/shell.h"
#include "phrase/g13/shell.h"
#include "phrase/g3/shell.h"
#include "phrase/g4/shell.h"
#include "phrase/g5/shell.h"
#include "search/g14/shell.h"
#include "search/g15/shell.h"
#include "search/g16/shell.h"
#include "search/g7/shell.h"
#include "tiles/g10/shell.h"
#include "tiles/g11/shell.h"
#include "tiles/g2/shell.h"
#include "tiles/g6/shell.h"
#include "tiles/g8/shell.h"
#include "tiles/g9/shell.h"

namespace verbolina {

// The numbers have to agree with the order of `catalog`: a module given number 7 takes the seventh
// title and keeps its records under "g7", so a renumbered game would lose sight of what it stored.
std::vector<ModuleEntry> allModules() {
  return {
      ModuleEntry::of<g1::G1Shell>(1),
      ModuleEntry::of<g2::G2Shell>(2),
      ModuleEntry::of<g3::G3Shell>(3),
      ModuleEntry::of<g4::G4Shell>(4),
      ModuleEntry::of<g5::G5Shell>(5),
      ModuleEntry::of<g6::G6Shell>(6),
      ModuleEntry::of<g7::WordSearchWordFill>(7),
      ModuleEntry::of<g8::G8Shell>(8),
      ModuleEntry::of<g9::G9Shell>(9),
      ModuleEntry::of<g10::G10Shell>(10),
      ModuleEntry::of<g11::G11Shell>(11),
      ModuleEntry::of<g12::G12Shell>(12),
      ModuleEntry::of<g13::G13Shell>(13),
      ModuleEntry::of<g14::G14Shell>(14),
      ModuleEntry::of<g15::G15Shell>(15),
      ModuleEntry::of<g16::WordSearchG16>(16),
  };
}

}  // namespace verbolina
