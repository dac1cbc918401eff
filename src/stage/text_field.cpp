/*
 * Fits text into a box by trial: it breaks the text into lines at one size and, if they come out
 * too wide or too tall, starts again a little smaller. This happens while painting, because widths
 * need the painter's fonts, and the result is kept until the text or the box changes. Lines are
 * then drawn whole, or letter by letter when letter colours are set.
 */
#include "stage/text_field.h"

#include <algorithm>

#include "platform/utf8.h"

namespace verbolina {
namespace {

// Texts are capitals, so it is their height that gets centred.
constexpr double capitalHeight = 0.727;
constexpr double shrinkStep = 0.96;

// Empty pieces are kept: "a,,b" split at commas gives "a", "" and "b". Even an empty text gives
// one piece. The pieces point into the text, which must outlive them.
std::vector<std::string_view> pieces(std::string_view text, char separator) {
  std::vector<std::string_view> result;
  for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
    result.push_back(text.substr(0, end));
  result.push_back(text);
  return result;
}

// Czech never ends a line with a one-letter word, nor parts a number from what it counts.
bool clingsToNext(std::string_view word) {
  const auto madeOf = [word](std::string_view characters) {
    return word.find_first_not_of(characters) == std::string_view::npos;
  };
  return !word.empty() && (madeOf("0123456789") || (word.size() == 1 && madeOf("AIKOSUVZaikosuvz")));
}

std::vector<std::string> unbreakableRuns(std::string_view paragraph) {
  std::vector<std::string> runs;
  // Starts false, so that runs.back() finds a run. "v 5 domech" stays in one piece, as both "v"
  // and "5" cling.
  bool clings = false;
  for (const std::string_view word : pieces(paragraph, ' ')) {
    if (clings)
      runs.back().append(" ").append(word);
    else
      runs.emplace_back(word);
    clings = clingsToNext(word);
  }
  return runs;
}

}  // namespace

std::vector<TextField::Line> TextField::linesAt(Fonts& fonts, double size) const {
  const auto measured = [&](const std::string& text) {
    return Line{text, fonts.width(text, look.font, size)};
  };
  std::vector<Line> lines;
  for (const std::string_view paragraph : pieces(look.text, '\n')) {
    if (!look.wrap) {
      lines.push_back(measured(std::string(paragraph)));
      continue;
    }
    // Keeps this paragraph's first run from being joined to the last line of the one before.
    const std::size_t first = lines.size();
    for (const std::string& run : unbreakableRuns(paragraph)) {
      if (lines.size() > first) {
        if (Line longer = measured(lines.back().text + " " + run); longer.width <= width()) {
          lines.back() = std::move(longer);
          continue;
        }
      }
      // A run too wide for the box still gets its own line; layOut then finds it too wide and
      // tries a smaller size.
      lines.push_back(measured(run));
    }
  }
  return lines;
}

void TextField::layOut(Fonts& fonts) {
  layout = {look.text, area(), look.size};
  for (;; layout.size *= shrinkStep) {
    layout.lines = linesAt(fonts, layout.size);
    // The first line counts its size and each further one the line height: three lines of size 10
    // at 1.4 take 38.
    const double tall = layout.size * (1 + look.lineHeight * static_cast<double>(layout.lines.size() - 1));
    const bool narrow = std::all_of(layout.lines.begin(), layout.lines.end(),
                                    [this](const Line& line) { return line.width <= width(); });
    // Gives up below size 1, or a box without room would keep this loop going forever.
    if ((narrow && tall <= height()) || layout.size < 1) return;
  }
}

void TextField::paint(const Painter& painter) {
  if (look.text.empty()) return;
  if (layout.text != look.text || layout.area != area()) layOut(painter.fonts);

  const double pitch = layout.size * look.lineHeight;
  const double top = look.fromTop ? 0 : (height() - pitch * static_cast<double>(layout.lines.size())) / 2;
  const double lean = look.align == Align::left ? 0 : look.align == Align::centre ? 0.5 : 1;
  // Centres the capitals in the first line's pitch: at size 10 and pitch 14 the baseline is at
  // 10.635, with 3.365 free above and below them.
  double baseline = top + (pitch + layout.size * capitalHeight) / 2;
  for (const Line& line : layout.lines) {
    const Point start{(width() - line.width) * lean, baseline};
    if (outline) paintOutline(painter, line.text, start);
    if (letterColors.empty())
      painter.drawText(line.text, start, look.font, layout.size, look.color);
    else
      paintLetters(painter, line.text, start);
    baseline += pitch;
  }
}

// A canvas can only fill text, so the rim is made of copies around it.
void TextField::paintOutline(const Painter& painter, const std::string& line, Point start) const {
  // At size 50 the copies lie 3 units out. Steps of 0.7 both ways put the diagonal ones at nearly
  // the same distance.
  constexpr double rimShare = 0.06;
  constexpr Point around[] = {{1, 0},  {0.7, 0.7},   {0, 1},  {-0.7, 0.7},
                              {-1, 0}, {-0.7, -0.7}, {0, -1}, {0.7, -0.7}};
  for (const Point way : around)
    painter.drawText(line, start + way * (layout.size * rimShare), look.font, layout.size, *outline);
}

void TextField::paintLetters(const Painter& painter, const std::string& line, Point start) const {
  // Counts characters, not bytes, so an accented letter encoded as one character uses up one
  // colour; a space uses one too.
  std::size_t index = 0;
  for (const char32_t character : decodeUtf8(line)) {
    const std::string letter = encodeUtf8(character);
    painter.drawText(letter, start, look.font, layout.size,
                     index < letterColors.size() ? letterColors[index] : look.color);
    start.x += painter.fonts.width(letter, look.font, layout.size);
    ++index;
  }
}

}  // namespace verbolina
