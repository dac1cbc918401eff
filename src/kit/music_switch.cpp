#include "kit/music_switch.h"

namespace verbolina {

MusicSwitch::MusicSwitch(bool& music, double silentAlpha, Action switched, Rect box) : Button(box, {}) {
  const auto show = [this, &music, silentAlpha] {
    setIcon(music ? Icon::music_note : Icon::music_off);
    setAlpha(music ? 1 : silentAlpha).setState(!music && silentAlpha == 1 ? 2 : 1);
  };
  onDown([&music, show, switched = std::move(switched)] {
    music = !music;
    show();
    switched();
  });
  show();
}

}  // namespace verbolina
