#pragma once

#include "ui/chrome.h"

namespace verbolina {

// A button, by default beside the sound switch, that shows by its icon whether the music is on, and shows
// that it is off as `off` says.
class MusicSwitch : public Button {
 public:
  // A press turns `music` over, and then runs `switched`.
  MusicSwitch(bool& music, SwitchOff off, Action switched, Rect box = layout::topRight(1));
};

}  // namespace verbolina
