#pragma once

#include "platform/platform.h"

union SDL_Event;

namespace verbolina {

// Hands the pointer and the keyboard to the app and ignores all other events. `toStage` maps the window's
// coordinates.
void deliverInput(const SDL_Event& event, const Transform& toStage, Application& app);

}  // namespace verbolina
