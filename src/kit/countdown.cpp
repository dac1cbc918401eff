/*
 * Schedules the three numbers and the start together when play begins; a new play first drops what
 * is still pending from the last one.
 */
#include "kit/countdown.h"

#include "ui/effects.h"
#include "ui/tile.h"

namespace verbolina {

void Countdown::play(Times times, Action beat, Action start) {
  stopTasks();
  setState(2);
  for (int i = 0; i < 3; ++i) {
    after(times[i], [this, i, beat] {
      showNumber(3 - i);
      beat();
    });
  }
  // Should be the latest of the four times, since it takes away the tile that the beats put up.
  after(times[3], [this, start] {
    tile->remove();
    setState(1);
    start();
  });
}

void Countdown::showNumber(int number) {
  // Indexed by number less one: 3 is coral, 2 yellow and 1 green.
  constexpr Color colors[] = {palette::green, palette::yellow, palette::coral};
  if (tile) tile->remove();
  tile = add<Tile>(
      "number", Rect::around(area().centre(), height() * 0.94, height()),
      {.letter = std::to_string(number), .color = colors[number - 1], .letterName = "tf", .valueName = ""});
  pop(*tile);
}

}  // namespace verbolina
