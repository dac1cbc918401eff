/*
 * Supplies the scenery around the game: the backgrounds, the wall of blocks between menu and game,
 * the joker indicator and the first game's hint. The wall is driven by one number, `closed`, which
 * play() raises and fade() lowers while paint() draws from it. Indicator and hint work by states
 * and timers, so a change of state also has to deal with timers still running.
 */
#include "tiles/g6/scenery.h"

#include <algorithm>

#include "tiles/g6/board.h"
#include "ui/effects.h"

namespace verbolina::g6 {
namespace {

constexpr Wallpaper::Pattern backgrounds[backgroundCount] = {
    {palette::background, palette::background, Icon::none, Icon::none},
    {0x0B2A3A, 0x17394A, Icon::waves, Icon::water_drop},
    {0x2A1538, 0x3A2449, Icon::auto_awesome, Icon::star},
    {0x10281F, 0x1E382D, Icon::eco, Icon::grass},
    {0x30161F, 0x42252F, Icon::favorite, Icon::favorite_border}};

constexpr double transitionMs = 400;

}  // namespace

// Backgrounds count from 1, and the number is not checked here; G6Shell::bckind() supplies it.
Color groundOf(int bckind) { return backgrounds[bckind - 1].ground; }

G6Background::G6Background(Rect box, int bckind) : Wallpaper(backgrounds, bckind, box) {}

// The action runs when the wall has closed. This wall stays shut; the game screen opens with one
// of its own through fade().
void G6Transition::play(Action launchGame) {
  setState(2).onDown([] {}).raise();
  animate(
      transitionMs, [this](double share) { change(closed, share); }, std::move(launchGame));
}

void G6Transition::fade() {
  setState(3);
  animate(
      transitionMs, [this](double share) { change(closed, 1 - share); }, [this] { setState(1); });
}

void G6Transition::paint(const Painter& painter) {
  constexpr int cols = 5, rows = 9;
  const double pitchX = width() / cols, pitchY = height() / rows;
  // (col + row) / 12 runs from 0 in the first corner to 1 in the last. With `closed` at 0.5 the
  // first block is full size and the last one still has size 0.
  for (int col = 0; col < cols; ++col) {
    for (int row = 0; row < rows; ++row) {
      // A wave that runs from one corner to the other.
      const double grown = std::clamp(2 * closed - (col + row) / (cols + rows - 2.0), 0.0, 1.0);
      const Rect block =
          Rect::around({(col + 0.5) * pitchX, (row + 0.5) * pitchY}, pitchX * grown, pitchY * grown);
      // The rounding is 16 × 0.5 × 0.75 = 6 at half size and 4 at full size. The remainder plus 1
      // gives a colour from 1 to 4.
      painter.fillRect(block, 16 * grown * (1.25 - grown),
                       blockLook(1 + (col + 2 * row + row / 2) % colourCount).color);
    }
  }
}

G6JokerIndicator::G6JokerIndicator(Rect box, int jokers)
    : Box(box, {palette::panel}),
      place(box.origin()),
      icon(add<Glyph>("", Rect::around({28, height() / 2}, 24, 24), {Icon::auto_fix_high})),
      tf(add<TextField>("tf", {52, 0, width() - 108, height()}, {.size = 14, .align = Align::left})),
      tf_joker(add<TextField>("tf_joker", {width() - 52, 0, 40, height()}, {std::to_string(jokers), 24})) {
  setState(1);
}

void G6JokerIndicator::showState() {
  constexpr std::pair<const char*, Color> looks[] = {{"ŽOLÍCI PRO PŘÍPAD NOUZE", palette::panel},
                                                     {"ŽOLÍK! VEZMI JAKOUKOLI KOSTKU", palette::yellow},
                                                     {"ŽOLÍCI DOŠLI, SKLÁDEJ SLOVA", palette::coral}};
  const auto [text, color] = looks[state() - 1];
  // Drops the timer of nojokers() and undoes a slide or shake cut short, so that a new state
  // starts upright and in place.
  stopTasks();
  moveTo(place).setRotation(0);
  setColor(color);
  tf.setText(text);
  tf.setColor(state() == 1 ? palette::quietText : palette::ink);
  icon.setColor(state() == 1 ? palette::quietText : palette::ink);
  tf_joker.setColor(palette::inkOn(color));
}

void G6JokerIndicator::setJokers(int jokers) {
  tf_joker.setText(jokers);
  if (jokers == 0) offer(false);
}

void G6JokerIndicator::offer(bool offered) {
  // Also leaves state 3 alone when nothing is offered, so its message lasts its full time.
  if (offered == (state() == 2)) return;
  setState(offered ? 2 : 1);
  // Comes after setState(), since showState() puts the box back in its place.
  if (offered) moveTo(place - Point{200 * boardScale, 0}).glideTo(place, 500);
}

void G6JokerIndicator::nojokers() {
  setState(3);
  shake(*this);
  // Set after setState(3), because showState() stops the tasks it finds.
  after(1200, [this] { setState(1); });
}

Hint::Hint(Rect box)
    : Button(box, {"KLEPNI NA SKUPINU KOSTEK", Icon::touch_app, palette::blue,
                   "ASPOŇ TŘI SOUSEDNÍ V JEDNÉ BARVĚ", 16}) {
  constexpr double readingMs = 5000;
  setState(2).onDown([this] { closeH(); });
  // The first text stands for 5 seconds, the second until 10, then the hint closes itself.
  after(readingMs, [this] {
    setLabel("Z PÍSMEN SKLÁDEJ SLOVA");
    setNote("MOHOU LEŽET KDEKOLI NA DESCE");
  });
  after(2 * readingMs, [this] { closeH(); });
}

// Stopping the tasks keeps a hint closed early from changing its text later.
void Hint::closeH() { setState(3).setVisible(false).stopTasks(); }

}  // namespace verbolina::g6
