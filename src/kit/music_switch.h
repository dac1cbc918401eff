#pragma once

#include "ui/chrome.h"

namespace verbolina {

// A button, by default beside the sound switch. While the music is off it dims to `silentAlpha`, or, if that
// is 1, shows state 2.
class MusicSwitch : public Button {
 public:
  // A press turns `music` over, and then runs `switched`.
  MusicSwitch(bool& music, double silentAlpha, Action switched, Rect box = layout::topRight(1));
};

}  // namespace verbolina
