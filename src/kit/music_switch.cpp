/*
 * Flips the caller's flag through a reference, which must outlive the button; the icon changes
 * before `switched` runs.
 */
#include "kit/music_switch.h"

namespace verbolina {

MusicSwitch::MusicSwitch(bool& music, SwitchOff off, Action switched, Rect box) : Button(box, {}) {
  const auto show = [this, &music, off] { showSwitch(music, Icon::music_note, Icon::music_off, off); };
  onDown([&music, show, switched = std::move(switched)] {
    music = !music;
    show();
    switched();
  });
  show();
}

}  // namespace verbolina
