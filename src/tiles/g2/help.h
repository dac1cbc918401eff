#pragma once

#include "tiles/g2/rules.h"
#include "ui/column.h"

namespace verbolina::g2 {

// The rules that all modes share.
void writeHelp(Page& page);
void writeModeHelp(Page& page, const Mode& mode);

}  // namespace verbolina::g2
