/*
 * Shows the limit, the number of words, the score and the word being formed, with a line for hints
 * and messages. It only reads the round: showRound copies the totals and showWord judges the
 * current path, so the owner has to call them after each change. The fields belong to the parent
 * clip and are kept here as pointers, so the parent must outlast the scoreboard's use.
 */
#include "phrase/scoreboard.h"

#include "common/text.h"
#include "ui/effects.h"

namespace verbolina::phrase {
namespace {

constexpr Rect wellBox{24, 110, 342, 50};

struct LimitLook {
  Icon icon;
  const char* caption;
  int low;  // From here down the number warns.
};

// In the order of `Limit`.
constexpr LimitLook limitLooks[] = {
    {Icon::all_inclusive, "BEZ LIMITU", 0}, {Icon::timer, "ČAS", 10},     {Icon::spellcheck, "ZBÝVÁ SLOV", 2},
    {Icon::text_fields, "PÍSMENA", 8},      {Icon::touch_app, "TAHY", 3}, {Icon::swap_horiz, "VÝMĚNY", 3},
};

// The enum's value is the index, so letters, with the value 3, gets the fourth row. A new Limit
// needs its row at the matching place.
const LimitLook& lookOf(const Round& round) { return limitLooks[static_cast<int>(round.terms.limit)]; }

}  // namespace

// Unknown, too short and too long words share the caller's colour: yellow for the trail, the
// background for the well.
Color colorOf(Verdict verdict, Color otherwise) {
  if (verdict == Verdict::valid) return palette::green;
  return verdict == Verdict::repeated ? palette::coral : otherwise;
}

Scoreboard::Scoreboard(Clip& parent, const Round& round, const std::string& limitName) : round(round) {
  addLimit(parent, limitName);
  addPanel(parent, layout::band(68, 100));
  addCaption(parent, "", {32, 70, 56, 40}, "SLOVA", Align::left);
  tf_found = &parent.add<TextField>("tf_found", {86, 70, 60, 40}, {.size = 20, .align = Align::left});
  addCaption(parent, "", {203, 70, 56, 40}, "SKÓRE", Align::left);
  tf_score = &parent.add<TextField>("tf_score", {258, 70, 100, 40},
                                    {"", 26, palette::yellow, Font::bold, Align::left});
  addWell(parent);
  // Last, since it writes to fields that the lines above and addLimit create.
  showRound();
}

void Scoreboard::addLimit(Clip& parent, const std::string& name) {
  constexpr Rect pill = layout::topMiddle, text{pill.x + 40, pill.y, pill.width - 52, pill.height};
  const bool limited = round.terms.limit != Limit::none;
  tf_limit = &addCounter(parent, name, pill, lookOf(round).icon).field;
  // Without a limit the number is hidden but still made, so showRound can write to it in every
  // mode, and the caption takes over its space.
  tf_limit->setBox({text.x, text.y + 16, text.width, 29}).setVisible(limited);
  tf_unit = &parent.add<TextField>("tf_unit", limited ? Rect{text.x, text.y + 4, text.width, 16} : text,
                                   {lookOf(round).caption, 11, palette::quietText, Font::plain});
}

void Scoreboard::addWell(Clip& parent) {
  constexpr double side = 62;
  well = &parent.add<Box>("well", wellBox, {palette::background, 12});
  tf_hint = &parent.add<TextField>("tf_hint", wellBox.inset(10, 0), {.size = 15});
  // The word lies over the hint. Its inset of 70 on each side leaves it 94 to 296, between the
  // multiplier, which ends at 90, and the points, which start at 300.
  tf_word = &parent.add<TextField>("tf_word", wellBox.inset(side + 8, 0), {.size = 26});
  tf_double = &parent.add<TextField>("tf_double", {wellBox.x + 12, wellBox.y, side - 8, wellBox.height},
                                     {.size = 18, .align = Align::left});
  tf_total =
      &parent.add<TextField>("tf_total", {wellBox.right() - side - 4, wellBox.y, side - 8, wellBox.height},
                             {.size = 18, .align = Align::right});
}

void Scoreboard::showRound() {
  tf_found->setText(round.found.count());
  tf_score->setText(round.score.value());
  tf_limit->setText(round.left);
  // Chosen anew each time, because left can rise again: a clock that goes from 1 to 30 seconds of
  // overtime turns from coral back to white.
  tf_limit->setColor(round.left <= lookOf(round).low ? palette::coral : palette::white);
}

void Scoreboard::showWord(const Path& path) {
  // Kept so that cover can draw the same word again.
  word = path;
  const Verdict verdict = round.judge(path);
  const Color ground = colorOf(verdict, palette::background);
  const int multiplier = path.empty() ? 1 : round.multiplier(path);
  well->setColor(ground);
  // A covering text replaces only the letters; the colours, multiplier and points still follow the
  // path.
  tf_word->setText(covering.empty() ? round.board.wordOf(path) : covering);
  tf_word->setColor(palette::inkOn(ground));
  tf_double->setText(multiplier > 1 ? std::to_string(multiplier) + "X" : "");
  tf_double->setColor(palette::isLight(ground) ? palette::ink : palette::yellow);
  // The plus tells a word that will score from one that will not, also without its colour.
  const std::string value =
      path.empty() ? "" : numbered(verdict == Verdict::valid ? "+" : "", round.pointsOf(path));
  // A repeated word shows BYLO in place of its points. A word worth 12 shows +12 if it is valid
  // and a bare 12 if it is unknown.
  tf_total->setText(verdict == Verdict::repeated ? "BYLO" : value);
  tf_total->setColor(palette::isLight(ground) ? palette::ink : palette::quietText);
  // Hint and word share the well, so the hint appears only when there is neither a word nor a
  // covering text.
  tf_hint->setVisible(tf_word->text().empty());
}

void Scoreboard::hint(const std::string& text, Color color) {
  tf_hint->setText(text);
  tf_hint->setColor(color);
}

void Scoreboard::praise(const Scored& scored) {
  // The points already include the multiplier. The message replaces the hint and stays until the
  // next call of hint.
  hint(scored.word + numbered("  +", scored.points), palette::green);
  pop(*tf_score);
}

void Scoreboard::refuse(Verdict verdict) {
  const int shortest = round.terms.shortest;
  // The reason for an unknown word, kept unless one of the checks below replaces it.
  std::string reason = "TOHLE SLOVO VE SLOVNÍKU NENÍ";
  if (verdict == Verdict::repeated) reason = "TOHLE SLOVO UŽ BYLO";
  if (verdict == Verdict::tooLong) reason = "TOLIK PÍSMEN UŽ TI NEZBÝVÁ";
  if (verdict == Verdict::tooShort)
    reason = "SLOVO MUSÍ MÍT ASPOŇ " + counted(shortest, {"PÍSMENO", "PÍSMENA", "PÍSMEN"});
  hint(reason, palette::coral);
  shake(*tf_hint);
}

void Scoreboard::cover(std::string text) {
  covering = std::move(text);
  // Draws at once with the last path. An empty text takes the cover off again.
  showWord(word);
}

}  // namespace verbolina::phrase
