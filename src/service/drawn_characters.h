#pragma once

namespace verbolina {

// Whether every build of the app draws `character`: the app's fonts have it, as the browser's site cuts them.
// The table is made from the fonts at build time.
bool appDraws(char32_t character);

}  // namespace verbolina
