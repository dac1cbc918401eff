/*
 * Builds the parts that the games' menus, help pages and result screens share. Modes are looked up
 * by number in a table the game supplies, and the help functions turn a board written as text into
 * a still with a marked word. The word pager and the rating strip handle their own buttons once
 * they are added, keeping their state in a shared record and in the clip's state number.
 */
#include "phrase/pages.h"

#include <algorithm>

#include "common/text.h"

namespace verbolina::phrase {

const Mode& modeOf(std::span<const Mode> modes, int number) {
  // The result is dereferenced unchecked, so the number must come from the table itself. Use
  // modeTitle for a number that may have no row.
  return *std::find_if(modes.begin(), modes.end(),
                       [number](const Mode& mode) { return mode.number == number; });
}

std::string modeTitle(std::span<const Mode> modes, int number) {
  const auto mode =
      std::find_if(modes.begin(), modes.end(), [number](const Mode& each) { return each.number == number; });
  return mode == modes.end() ? "" : mode->title;
}

void addModeRule(Clip& panel, const Mode& mode) {
  // The text starts at 86, past the badge, which ends at 72, and stops 14 short of the right edge:
  // a panel 340 wide leaves 240.
  const double room = panel.width() - 100;
  Slab& badge = panel.add<Slab>("", Rect::around({44, panel.height() / 2}, 56, 60), mode.color);
  badge.add<Glyph>("", badge.face().inset(11), {mode.icon, palette::ink});
  panel.add<TextField>("tf_title", {86, 10, room, 28}, {mode.title, 21, mode.color, Font::bold, Align::left});
  panel.add<TextField>(
      "tf_rule", {86, 38, room, panel.height() - 48},
      {.text = mode.rule, .size = 14, .font = Font::plain, .align = Align::left, .wrap = true});
}

WordLook valuedWord(const std::string& text) {
  WordLook word{.text = text};
  // Goes letter by letter as lettersOf divides the text, so an accented letter of several bytes
  // gets one value.
  for (const std::string& letter : lettersOf(text)) word.values.push_back(getPointsen(letter));
  return word;
}

void explainValue(Column& page) {
  page.point(Icon::calculate, palette::violet,
             "HODNOTY PÍSMEN SE SEČTOU A VYNÁSOBÍ DÉLKOU SLOVA. KAŽDÉ SLOVO PLATÍ JEN JEDNOU.");
}

BoardView& addStill(Clip& parent, Rect box, const Grid& grid, std::string_view text, const Path& word,
                    Dress dress) {
  // value() throws if the text does not parse for this grid, so a still's text must have the
  // grid's rows and columns.
  BoardView& view = parent.add<BoardView>("", box, parseBoard(grid, text).value(), std::move(dress));
  view.showTrail(word, palette::green);
  return view;
}

void addExample(Column& page, std::string_view text, const Path& word, std::string sum, Dress dress) {
  const std::vector<std::string> rows = split(text, '\n');
  // The size comes from the text: the letters of the first line give the columns and the number of
  // lines the rows. Two lines of three letters make a 3 by 2 grid, drawn 180 by 128, and the other
  // lines must be as long as the first.
  const Grid grid{static_cast<int>(split(rows.front(), ' ').size()), static_cast<int>(rows.size()),
                  Connection::neighbours};
  const double width = 60.0 * grid.columns, height = 64.0 * grid.rows;
  // Counted before sum is moved into its field below. A single line takes 20, so that 3 by 2 board
  // needs a panel 182 high: 14 above the board, 8 between board and sum, and 12 at the bottom.
  const double sumHeight = 20.0 * static_cast<double>(split(sum, '\n').size());
  Box& panel = page.add<Box>("", page.next(height + sumHeight + 34, 16), {palette::quiet.faded(0.45)});
  panel.add<TextField>("", {12, height + 22, panel.width() - 24, sumHeight},
                       {std::move(sum), 14, palette::yellow});
  addStill(panel, {(panel.width() - width) / 2, 14, width, height}, grid, text, word, std::move(dress));
}

TextField& addWordPages(Clip& parent, Rect box, const FoundWords& found, int rows) {
  constexpr double headHeight = 58;
  addPanel(parent, box);
  auto& tf_a = parent.add<TextField>("tf_a", {box.x + 56, box.y, box.width - 112, headHeight},
                                     {numbered("NALEZENÁ SLOVA (", found.count()) + ")", 17});
  Clip& btnPrev = parent.add<Button>("btnPrev", {box.x + 8, box.y + 8, 44, 44}, {.icon = Icon::chevron_left});
  Clip& btnNext =
      parent.add<Button>("btnNext", {box.right() - 52, box.y + 8, 44, 44}, {.icon = Icon::chevron_right});

  struct Pages {
    WordColumns columns;
    int num = 0;  // The first row shown.
  };
  const Rect sheet{box.x + 22, box.y + headHeight - 4, box.width - 44, box.height - headHeight - 6};
  // Shared, because turn is copied into both buttons' handlers and the copies must move the same
  // num; it also keeps the columns alive after this function returns.
  const auto pages = std::make_shared<Pages>(Pages{{parent, sheet, found, rows}});
  const auto turn = [pages, rows, count = found.count(), &btnPrev, &btnNext](int by) {
    // There is no clamping here; the bounds hold because a button is hidden when its page does not
    // exist. With 25 words and 10 rows num goes 0, 10, 20, and at 20 the next button disappears
    // since 25 is not above 30.
    pages->num += by * rows;
    pages->columns.showWords(pages->num);
    btnPrev.setVisible(pages->num > 0);
    // The count was taken when the pages were built. Exactly 20 words at 10 rows end on the second
    // page, without an empty third.
    btnNext.setVisible(count > pages->num + rows);
  };
  btnPrev.onDown([turn] { turn(-1); });
  btnNext.onDown([turn] { turn(1); });
  // Moves nowhere, but fills the first page and sets both buttons' visibility.
  turn(0);
  return tf_a;
}

RatePrompt::RatePrompt(Rect box, const Services& services) : Box(box, {palette::panel}), services(services) {
  setState(1);
}

void RatePrompt::showState() {
  const bool asking = state() == 1;
  const Rect last = Rect::around({width() - 30, height() / 2}, 44, 46);
  // Each state builds its content from nothing, so what the state before left must go first.
  removeChildren();
  add<TextField>("tf", {16, 0, 150, height()},
                 {.text = asking ? "BAVÍ TĚ HRA?" : "DĚKUJEME!", .align = Align::left});
  add<Button>(asking ? "btnLater" : "btnClose", last, {.icon = Icon::close}).onUp([this] { sendAway(); });
  if (!asking) return;
  add<Button>("btnRate", {last.x - 128, last.y, 120, last.height}, {"OHODNOTIT", Icon::none, palette::yellow})
      .onUp([this] {
        services.device.openLink(storeLink(services.settings.storeId));
        // Comes last in the handler, because the new state replaces the children, this button
        // among them.
        setState(2);
      });
}

}  // namespace verbolina::phrase
