/*
 * Stacks text, examples and buttons from top to bottom, for dialogs and for pages of reading. Each
 * piece takes its room from `next`, which moves the top of `flow` down and reports the new end
 * through `grown`. A dialog answers by resizing and recentring itself; its pieces move with it, as
 * their places are relative to it.
 */
#include "ui/column.h"

#include <algorithm>

#include "platform/utf8.h"

namespace verbolina {
namespace {

constexpr double proseSize = 14;
constexpr double proseLineHeight = 1.45;
constexpr double dialogWidth = 334, dialogPadding = 20;

// Fonts are at hand only while drawing, so the room is judged by an average capital; the text shrinks a
// little where that is too hopeful.
double proseHeight(const std::string& text, double width) {
  constexpr double averageCapital = 0.64;
  // A capital takes 14 * 0.64 = 8.96, so a dialog's 294 holds 32 to a line.
  const int perLine = static_cast<int>(width / (proseSize * averageCapital));
  int lines = 1, used = 0, word = 0;
  for (const char32_t c : decodeUtf8(text)) {
    word = c == U' ' || c == U'\n' ? 0 : word + 1;
    // If the 33rd character is the third letter of a word, the word moves down whole and the new
    // line starts with 3 used.
    if (++used > perLine || c == U'\n') {
      ++lines;
      used = word;
    }
  }
  return std::ceil(lines * proseSize * proseLineHeight);
}

// Of prose on a panel.
constexpr Color proseOn(Color panel) {
  return palette::isLight(panel) ? palette::quietInkOn(panel) : palette::white.mixed(palette::quietText, 0.4);
}

TextLook prose(std::string text, Align align, Color ground = palette::panel) {
  return {std::move(text), proseSize, proseOn(ground), Font::plain, align,
          /*wrap=*/true,   false,     proseLineHeight};
}

}  // namespace

// From y = 20, `next(30, 8)` returns 20 to 50 and leaves the flow at 58. `grown` hears of 50, so a
// dialog leaves no gap after its last piece beyond its padding.
Rect Column::next(double height, double gapAfter) {
  const Rect room{flow.x, flow.y, flow.width, height};
  flow.y += height + gapAfter;
  grown(room.bottom());
  return room;
}

TextField& Column::heading(std::string text, Color color, std::string name) {
  const Color ink = palette::isLight(ground) && palette::isLight(color) ? palette::inkOn(ground) : color;
  return add<TextField>(std::move(name), next(30, 8), {std::move(text), 21, ink, Font::bold, align});
}

TextField& Column::paragraph(std::string text, std::string name) {
  // Measured in a statement of its own, before the text is moved away.
  const Rect room = next(proseHeight(text, flow.width), 16);
  return add<TextField>(std::move(name), room, prose(std::move(text), align, ground));
}

void Column::point(Icon icon, Color color, std::string text) {
  constexpr double badge = 38, indent = 52;
  const Rect room = next(std::max(proseHeight(text, flow.width - indent), badge), 14);
  Slab& slab = add<Slab>("", Rect::around({room.x + badge / 2, room.centre().y}, badge, badge + 2), color);
  slab.add<Glyph>("", slab.face().inset(7), {icon, palette::inkOn(color)});
  add<TextField>("", {room.x + indent, room.y, room.width - indent, room.height},
                 prose(std::move(text), Align::left, ground));
}

void Column::example(const WordLook& word, std::string sum) {
  const double sumHeight = 20.0 * static_cast<double>(1 + std::count(sum.begin(), sum.end(), '\n'));
  // The sum is written for a dark panel.
  const Color panelColor = palette::isLight(ground) ? palette::panel : palette::quiet.faded(0.45);
  Box& panel = add<Box>("", next(88 + sumHeight, 16), {panelColor});
  panel.add<TileWord>("", {12, 14, flow.width - 24, 52}, word);
  panel.add<TextField>("", {12, 76, flow.width - 24, sumHeight}, {std::move(sum), 14, palette::yellow});
}

Button& Column::button(std::string name, const ButtonLook& look) {
  return add<Button>(std::move(name), next(look.note.empty() ? 54 : 68, 10), look);
}

Dialog::Dialog(const std::string& title, Icon icon, Color accent)
    : Column({}, {dialogPadding, dialogPadding, dialogWidth - 2 * dialogPadding, 0}, Align::centre),
      blocker(add<Backdrop>("blocker", palette::dim)),
      panel(add<Box>("bc", {}, {palette::panel, 22})) {
  // `next` calls `grown`, which uses `panel`; the reference is set by now, and the call already
  // reaches the dialog's own version.
  if (icon != Icon::none) add<Glyph>("", next(48, 6), {icon, accent});
  if (!title.empty()) heading(title, palette::white, "tf_title");
  appear();
}

void Dialog::show() {
  raise();
  // Asked before `setVisible`, so that only a hidden dialog fades in again.
  if (!visible()) appear();
  setVisible(true);
}

void Dialog::hidePlay() {
  hidesPlay = true;
  shade = palette::background;
  blocker.setColor(shade);
}

// Recolours the texts added so far; later ones go by `onGround`. Call it after `hidePlay`, which
// would otherwise put the dark background back.
void Dialog::suit(Color ground) {
  shade = hidesPlay ? ground : palette::dimOn(ground);
  blocker.setColor(shade);
  const Color card = palette::panelOn(ground);
  panel.setColor(card);
  // Only a text field shows a text.
  for (const auto& piece : children())
    if (piece->shownText())
      static_cast<TextField&>(*piece).setColor(piece->name() == "tf_title" ? palette::inkOn(card)
                                                                           : proseOn(card));
}

void Dialog::appear() {
  // `shade` is read at every step, so a change by `hidePlay` or `suit` during the fade carries on
  // in it.
  animate(120, [this](double share) {
    blocker.setColor(shade.faded(share));
    setAlpha(0.2 + 0.8 * share);
  });
}

void Dialog::grown(double end) {
  // An end of 141 gives 2 * round(80.5) = 162: the height stays even.
  setBox(Rect::around(stageArea.centre(), dialogWidth, 2 * std::round((end + dialogPadding) / 2)));
  panel.setBox(area());
}

Page::Page(std::string title, Color ground) : Column(stageArea, layout::band(80, 0), Align::left) {
  onGround(ground);
  add<Backdrop>("blocker", ground);
  addHeading(*this, std::move(title)).setColor(palette::inkOn(ground));
}

}  // namespace verbolina
