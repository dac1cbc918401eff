#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "drive/commands.h"
#include "kit/dictionary.h"
#include "player/player.h"
#include "support/contrast.h"
#include "ui/chrome.h"

namespace verbolina {
namespace {

constexpr double margin = 16;
// The top row's buttons stand a little higher, as every screen places them.
constexpr double topMargin = 14;
// A keyboard may be wider than a board, as a phone's is, but keeps clear of the edges.
constexpr double keyboardMargin = 8;
constexpr double readable = 4.5;
constexpr double smallestType = 11;
// What a control without words shows, an icon or a switch that is off, still reads as a control.
constexpr double visible = 3;

// The part of `box` that lies on the stage, in the picture's pixels at double scale.
struct PixelBox {
  int left, top, right, bottom;

  explicit PixelBox(Rect box)
      : left(std::max(0, int(std::ceil(2 * box.x)))),
        top(std::max(0, int(std::ceil(2 * box.y)))),
        right(std::min(int(2 * stageArea.width), int(std::floor(2 * box.right())))),
        bottom(std::min(int(2 * stageArea.height), int(std::floor(2 * box.bottom())))) {}
  bool empty() const { return left >= right || top >= bottom; }
};

// A text's ground is the commonest colour in its box, and its ink the colour that stands out most from it.
double contrastIn(const Picture& picture, Rect box) {
  const PixelBox pixels(box);
  if (pixels.empty()) return 1;
  std::map<std::uint32_t, int> counts;
  for (int y = pixels.top; y < pixels.bottom; ++y)
    for (int x = pixels.left; x < pixels.right; ++x) ++counts[picture.pixel(x, y)];
  const std::uint32_t ground =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  double contrast = 1;
  for (const auto& entry : counts) contrast = std::max(contrast, contrastOf(entry.first, ground));
  return contrast;
}

// What is drawn in `box` nearer to an edge than `side` (or the margin, below), in stage units: whatever
// differs from the stage's own edge beside it, so that a ground, a dimmed screen or a band across the whole
// width is nothing.
std::optional<Rect> drawnInMargins(const Picture& picture, Rect box, double side) {
  const PixelBox pixels(box);
  const int width = int(2 * stageArea.width), height = int(2 * stageArea.height);
  // A pixel's breadth of slack, for the soft edge of a shape that ends on the line.
  const int left = int(2 * side) - 1, right = width - left, top = int(2 * topMargin) - 1,
            bottom = height - int(2 * margin) + 1;
  int x0 = width, y0 = height, x1 = 0, y1 = 0;
  const auto differs = [&](int x, int y, int edgeX, int edgeY) {
    if (contrastOf(picture.pixel(x, y), picture.pixel(edgeX, edgeY)) < 1.15) return;
    x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
  };
  for (int y = pixels.top; y < pixels.bottom; ++y)
    for (int x = pixels.left; x < pixels.right; ++x) {
      if (x < left) differs(x, y, 0, y);
      if (x >= right) differs(x, y, width - 1, y);
      if (y < top) differs(x, y, x, 0);
      if (y >= bottom) differs(x, y, x, height - 1);
    }
  if (x0 >= x1) return std::nullopt;
  return Rect{x0 / 2.0, y0 / 2.0, (x1 - x0) / 2.0, (y1 - y0) / 2.0};
}

bool wholeStage(Rect box) { return box.width >= stageArea.width && box.height >= stageArea.height; }

bool coversStage(const ClipInfo& clip) {
  const std::string name = clip.path.substr(clip.path.rfind('.') + 1);
  return wholeStage(clip.box) && (name == "ground" || name == "blocker" || name == "bc");
}

// Whether one clip is a part of the other.
bool related(const ClipInfo& a, const ClipInfo& b) {
  return a.path.starts_with(b.path + ".") || b.path.starts_with(a.path + ".");
}

bool isKey(const ClipInfo& clip) {
  return clip.path.find(".keyb.") != std::string::npos || clip.path.find("keyboard") != std::string::npos;
}

// Whether a panel drawn later, such as a notice, lies over the whole of clip `index`. A clip's own parts,
// such as a button's slab, draw it rather than cover it.
bool coveredLater(const std::vector<ClipInfo>& clips, std::size_t index) {
  const ClipInfo& clip = clips[index];
  for (std::size_t later = index + 1; later < clips.size(); ++later) {
    const ClipInfo& over = clips[later];
    const bool inside = over.box.x <= clip.box.x && over.box.y <= clip.box.y &&
                        over.box.right() >= clip.box.right() && over.box.bottom() >= clip.box.bottom();
    if (inside && !over.text && !wholeStage(over.box) && !related(clip, over)) return true;
  }
  return false;
}

// Whether a page or dialog drawn later over the whole stage takes every touch: what lies beneath it is no
// control of the screen shown.
bool beneathAPage(const std::vector<ClipInfo>& clips, std::size_t index) {
  for (std::size_t later = index + 1; later < clips.size(); ++later) {
    const ClipInfo& over = clips[later];
    if (over.touch && wholeStage(over.box) && !related(clips[index], over)) return true;
  }
  return false;
}

// Whether clip `index` is a control that shows an icon and no words, such as a switch.
bool iconOnly(const std::vector<ClipInfo>& clips, std::size_t index) {
  const std::string parts = clips[index].path + ".";
  bool icon = false;
  for (std::size_t later = index + 1; later < clips.size() && clips[later].path.starts_with(parts); ++later) {
    if (clips[later].text) return false;
    icon = icon || clips[later].path == parts + "icon";
  }
  return clips[index].touch && icon;
}

// A control drawn later over text clip `index`, by enough to hide a letter of the smallest type.
std::optional<std::string> overlappedBy(const std::vector<ClipInfo>& clips, std::size_t index) {
  const ClipInfo& clip = clips[index];
  for (std::size_t later = index + 1; later < clips.size(); ++later) {
    const ClipInfo& over = clips[later];
    const Rect shared = intersect(clip.box, over.box);
    if (over.touch && !related(clip, over) && !wholeStage(over.box) && shared.width >= smallestType &&
        shared.height >= smallestType)
      return over.path;
  }
  return std::nullopt;
}

std::string where(Rect box) {
  std::ostringstream out;
  out << "x " << box.x << " to " << box.right() << ", y " << box.y << " to " << box.bottom();
  return out.str();
}

// What falls short of the look on the screen shown: texts that do not read, and what comes nearer to an edge
// than the margins allow. Only what lies above the topmost ground or dialog counts, since that alone is seen.
std::vector<std::string> faultsOf(const Picture& picture, const std::vector<ClipInfo>& clips) {
  std::size_t first = 0;
  for (std::size_t i = 0; i < clips.size(); ++i)
    if (coversStage(clips[i])) first = i + 1;

  std::map<std::string, double> alphas{{"", 1}};
  std::vector<std::string> faults;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const ClipInfo& clip = clips[i];
    const auto dot = clip.path.rfind('.');
    const double alpha = clip.alpha * alphas[dot == std::string::npos ? "" : clip.path.substr(0, dot)];
    alphas[clip.path] = alpha;
    if (i < first || alpha < 0.05) continue;

    const bool hasText = clip.text && clip.text->find_first_not_of(' ') != std::string::npos;
    if (hasText && !coveredLater(clips, i)) {
      const double contrast = contrastIn(picture, clip.box);
      if (contrast > 1 && contrast < readable)  // 1: drawn over by something else
        faults.push_back(clip.path + " \"" + *clip.text + "\": contrast " + std::to_string(contrast));
      if (const auto control = overlappedBy(clips, i))
        faults.push_back(clip.path + " \"" + *clip.text + "\" lies under " + *control);
    }
    if (!hasText && !clip.touch) continue;
    if (iconOnly(clips, i) && !coveredLater(clips, i) && !beneathAPage(clips, i)) {
      const double contrast = contrastIn(picture, clip.box);
      if (contrast < visible)
        faults.push_back(clip.path + ": its icon at contrast " + std::to_string(contrast));
    }
    if (const auto drawn = drawnInMargins(picture, clip.box, isKey(clip) ? keyboardMargin : margin))
      faults.push_back(clip.path + (hasText ? " \"" + *clip.text + "\"" : "") + " is drawn at " +
                       where(*drawn));
  }
  return faults;
}

// A screen, and the driver's commands that lead to it from the app's menu, one after another.
struct Screen {
  const char* name;
  std::vector<const char*> route;
  bool sound = false;        // it has the sound switch top right, as every play screen does
  bool wordsComing = false;  // the dictionary is still being downloaded
};

std::ostream& operator<<(std::ostream& out, const Screen& screen) { return out << screen.name; }

class EveryScreen : public testing::TestWithParam<Screen> {};

TEST_P(EveryScreen, ReadsClearlyWithinTheMargins) {
  Dictionary coming;
  coming.setArrival(0.3, false);
  Player player(GetParam().wordsComing ? PlayerSetup{.words = &coming} : PlayerSetup{});
  for (const char* command : GetParam().route) {
    player.wait(600);  // for each screen or panel to come in
    const std::string reply = runCommand(player.driver(), command);
    ASSERT_EQ(reply.find("error"), std::string::npos) << command << ": " << reply;
  }
  player.wait(1500);  // for what comes in to settle
  player.shot(std::string("look-") + GetParam().name);
  const std::vector<ClipInfo> clips = player.app().clips();
  for (const std::string& fault : faultsOf(player.driver().frame(), clips))
    ADD_FAILURE() << GetParam().name << ": " << fault;

  if (GetParam().sound) {
    const Point topRight = layout::topRight(0).origin();
    EXPECT_TRUE(std::any_of(clips.begin(), clips.end(),
                            [&](const ClipInfo& clip) {
                              const bool sound = clip.path.find("Mute") != std::string::npos ||
                                                 clip.path.find("Sound") != std::string::npos;
                              return sound && clip.touch && distance(clip.box.origin(), topRight) < 1;
                            }))
        << GetParam().name << " has no sound switch top right";
  }
}

#define OPEN(n) "tap mcIcons.g" #n

const Screen screens[] = {
    {"host-menu", {}},
    {"host-options", {"tap btnMenu"}},
    {"host-carousel", {"tap btnScreens"}},
    {"host-board", {"tap btnRes", "wait 1000"}},
    {"g1-menu", {OPEN(1)}},
    {"g1-switches-off", {OPEN(1), "tap btnMute", "tap btnMusic"}},
    {"g1-light-switches-off", {OPEN(1), "tap prepinac", "tap btnMute", "tap btnMusic"}},
    {"g1-mode", {OPEN(1), "tap btnClassic"}},
    {"g1-effects", {OPEN(1), "tap mcEffects"}},
    {"g1-play", {OPEN(1), "tap btnClassic", "tap efekt.btnStart", "wait 4000"}, true},
    {"g1-exit", {OPEN(1), "tap btnClassic", "tap efekt.btnStart", "wait 4000", "key back"}},
    {"g1-over", {OPEN(1), "tap btnFast", "tap efekt.btnStart", "wait 200000"}},
    {"g1-results", {OPEN(1), "tap btnFast", "tap efekt.btnStart", "wait 200000", "key back"}},
    {"g1-light-mode", {OPEN(1), "tap prepinac", "tap btnClassic"}},
    {"g1-light-play", {OPEN(1), "tap prepinac", "tap btnClassic", "tap efekt.btnStart", "wait 4000"}, true},
    {"g1-light-exit",
     {OPEN(1), "tap prepinac", "tap btnClassic", "tap efekt.btnStart", "wait 4000", "key back"}},
    {"g1-light-over", {OPEN(1), "tap prepinac", "tap btnFast", "tap efekt.btnStart", "wait 200000"}},
    {"g2-menu", {OPEN(2)}},
    {"g2-muted", {OPEN(2), "tap btnMute"}},
    {"g2-help", {OPEN(2), "tap btnHelp"}},
    {"g2-help-duel", {OPEN(2), "tap mcModes.h8"}},
    {"g2-settings", {OPEN(2), "tap btnSettings"}},
    {"g2-duel", {OPEN(2), "tap mcModes.btn8", "wait 4000"}, true},
    {"g2-play", {OPEN(2), "tap mcModes.btn5", "wait 4000"}, true},
    {"g2-pause", {OPEN(2), "tap mcModes.btn5", "wait 4000", "tap btnPause"}},
    {"g2-over", {OPEN(2), "tap mcModes.btn5", "wait 200000"}},
    {"g2-results", {OPEN(2), "tap mcModes.btn5", "wait 200000", "key back"}},
    {"g3-menu", {OPEN(3)}},
    {"g3-help", {OPEN(3), "tap btnHow"}},
    {"g3-play", {OPEN(3), "tap btnClassic", "wait 4000"}, true},
    {"g3-fast", {OPEN(3), "tap btnFast", "wait 4000"}, true},
    {"g3-over", {OPEN(3), "tap btnLimited2", "wait 200000"}},
    {"g3-results", {OPEN(3), "tap btnLimited2", "wait 200000", "key back"}},
    {"g4-menu", {OPEN(4)}},
    {"g4-help", {OPEN(4), "tap btnHelp"}},
    {"g4-settings", {OPEN(4), "tap btnMenu"}},
    {"g4-choose", {OPEN(4), "tap btnStart"}},
    {"g4-play", {OPEN(4), "tap btnStart", "tap btnGo", "wait 3000"}, true},
    {"g4-end", {OPEN(4), "tap btnStart", "tap btnGo", "wait 3000", "tap btnExit"}},
    {"g4-over", {OPEN(4), "tap btnStart", "tap btnGo", "wait 3000", "tap btnExit", "tap mcEnd.btnYes"}},
    {"g4-results",
     {OPEN(4), "tap btnStart", "tap btnGo", "wait 3000", "tap btnExit", "tap mcEnd.btnYes", "key back"}},
    {"g5-menu", {OPEN(5)}},
    {"g5-howto", {OPEN(5), "tap btnTime"}},
    {"g5-puzzle", {OPEN(5), "tap btnPuzzle", "tap howto.btnStart", "wait 4000"}, true},
    {"g5-relax", {OPEN(5), "tap btnRelax", "tap howto.btnStart", "wait 4000"}, true},
    {"g5-play", {OPEN(5), "tap btnTime", "tap howto.btnStart", "wait 4000"}, true},
    {"g5-over", {OPEN(5), "tap btnTime", "tap howto.btnStart", "wait 200000"}},
    {"g5-results", {OPEN(5), "tap btnTime", "tap howto.btnStart", "wait 200000", "key back"}},
    {"g6-menu", {OPEN(6)}},
    {"g6-muted", {OPEN(6), "tap btnMute"}},
    {"g6-mode", {OPEN(6), "tap g6.btn1"}},
    {"g6-settings", {OPEN(6), "tap btnSettings"}},
    {"g6-stats", {OPEN(6), "tap g6.s1"}},
    {"g6-play", {OPEN(6), "tap g6.btn2", "tap btnStart", "wait 4000"}, true},
    {"g6-over", {OPEN(6), "tap g6.btn2", "tap btnStart", "wait 200000"}},
    {"g6-results", {OPEN(6), "tap g6.btn2", "tap btnStart", "wait 200000", "key back"}},
    {"g7-menu", {OPEN(7)}},
    {"g7-help", {OPEN(7), "tap btnHelp"}},
    {"g7-play", {OPEN(7), "tap btnStart", "wait 2000"}, true},
    {"g8-menu", {OPEN(8)}},
    {"g8-help", {OPEN(8), "tap btnHelp"}},
    {"g8-help-page2", {OPEN(8), "tap btnHelp", "tap mcDialog.h2"}},
    {"g8-info", {OPEN(8), "tap btnInfo"}},
    {"g8-settings", {OPEN(8), "tap mcSettings.btnMenu"}},
    {"g8-tower", {OPEN(8), "tap g8.b4", "tap btnPlay", "wait 4000"}, true},
    {"g8-play", {OPEN(8), "tap g8.b1", "tap btnPlay", "wait 4000"}, true},
    {"g8-pause", {OPEN(8), "tap g8.b1", "tap btnPlay", "wait 4000", "tap game.btnExit"}},
    {"g8-over", {OPEN(8), "tap g8.b1", "tap btnPlay", "wait 200000"}},
    {"g8-results", {OPEN(8), "tap g8.b1", "tap btnPlay", "wait 200000", "key back"}},
    {"g9-menu", {OPEN(9)}},
    {"g9-help", {OPEN(9), "tap btnHow"}},
    {"g9-play", {OPEN(9), "tap g9.btn1", "wait 5000"}, true},
    {"g9-light-play", {OPEN(9), "tap btnLight", "tap g9.btn1", "wait 5000"}, true},
    {"g9-words", {OPEN(9), "tap g9.btn1"}, true, true},
    {"g9-light-words", {OPEN(9), "tap btnLight", "tap g9.btn1"}, true, true},
    {"g9-light-help", {OPEN(9), "tap btnLight", "tap btnHow"}},
    {"g9-light-exit", {OPEN(9), "tap btnLight", "tap g9.btn1", "wait 5000", "key back"}},
    {"g9-light-over", {OPEN(9), "tap btnLight", "tap g9.btn1", "wait 200000"}},
    {"g9-light-consent", {OPEN(9), "tap btnLight", "tap g9.btn1", "wait 200000", "tap leader.btnSubmit"}},
    {"g9-light-results",
     {OPEN(9), "tap btnLight", "tap g9.btn1", "wait 200000", "tap leader.btnSubmit", "tap consent.btnYes"}},
    {"g9-relax", {OPEN(9), "tap g9.btn2", "wait 5000"}, true},
    {"g9-board", {OPEN(9), "tap g9.btnRes1", "wait 1000"}},
    {"g9-over", {OPEN(9), "tap g9.btn1", "wait 200000"}},
    {"g10-menu", {OPEN(10)}},
    {"g10-difficulty", {OPEN(10), "tap btnStart"}},
    {"g10-first-help", {OPEN(10), "tap btnStart", "tap btnEasy"}},
    {"g10-play", {OPEN(10), "tap btnStart", "tap btnEasy", "tap mcHow.btnOk", "wait 1000"}, true},
    {"g10-end", {OPEN(10), "tap btnStart", "tap btnEasy", "tap mcHow.btnOk", "tap btnScore"}},
    {"g10-over",
     {OPEN(10), "tap btnStart", "tap btnEasy", "tap mcHow.btnOk", "tap btnScore", "tap mcOver.btnYes"}},
    {"g10-results",
     {OPEN(10), "tap btnStart", "tap btnEasy", "tap mcHow.btnOk", "tap btnScore", "tap mcOver.btnYes",
      "key back"}},
    {"g11-menu", {OPEN(11)}},
    {"g11-rules", {OPEN(11), "tap g11.btn1"}},
    {"g11-levels", {OPEN(11), "tap g11.btn1", "tap mod.btnPress", "wait 4000"}, true},
    {"g11-rules-page2", {OPEN(11), "tap g11.btn1", "tap mod.btnPage"}},
    {"g11-play", {OPEN(11), "tap g11.btn2", "tap mod.btnPress", "wait 4000"}, true},
    {"g11-pause", {OPEN(11), "tap g11.btn2", "tap mod.btnPress", "wait 4000", "tap btnPause"}},
    {"g11-over", {OPEN(11), "tap g11.btn3", "tap mod.btnPress", "wait 200000"}},
    {"g11-results", {OPEN(11), "tap g11.btn3", "tap mod.btnPress", "wait 200000", "key back"}},
    {"g11-words", {OPEN(11), "tap g11.btn3", "tap mod.btnPress", "wait 200000", "key back", "tap btnW"}},
    {"g12-menu", {OPEN(12)}},
    {"g12-help", {OPEN(12), "tap btnHow"}},
    {"g12-next", {OPEN(12), "tap btnNext"}},
    {"g12-play", {OPEN(12), "tap deska1", "wait 2000"}, true},
    {"g12-over", {OPEN(12), "tap deska7", "wait 200000"}},
    {"g12-results", {OPEN(12), "tap deska7", "wait 200000", "key back"}},
    {"g13-menu", {OPEN(13)}},
    {"g13-help", {OPEN(13), "tap btnHow"}},
    {"g13-browse", {OPEN(13), "tap g13.holder"}},
    {"g13-play", {OPEN(13), "tap btnStart"}, true},
    {"g13-out-of-time", {OPEN(13), "tap btnStart", "wait 250000"}},
    {"g14-menu", {OPEN(14)}},
    {"g14-help", {OPEN(14), "tap btnHow"}},
    {"g14-options", {OPEN(14), "tap btnOptions"}},
    {"g14-levels", {OPEN(14), "tap g14.b2"}},
    {"g14-play", {OPEN(14), "tap g14.b2", "wait 2000"}, true},
    {"g15-menu", {OPEN(15)}},
    {"g15-help", {OPEN(15), "tap btnHow"}},
    {"g15-options", {OPEN(15), "tap mcMenu.b"}},
    {"g15-easy", {OPEN(15), "tap g15.d1", "tap g15.b1", "wait 3000"}, true},
    {"g15-play", {OPEN(15), "tap g15.b2", "wait 3000"}, true},
    {"g15-over", {OPEN(15), "tap g15.b2", "wait 400000"}},
    {"g15-results", {OPEN(15), "tap g15.b2", "wait 400000", "key back"}},
    {"g16-menu", {OPEN(16)}, true},
    {"g16-play", {OPEN(16), "tap btnStart"}, true},
    {"g16-relax", {OPEN(16), "tap btnRelax"}, true},
    {"g16-exit", {OPEN(16), "tap btnStart", "key back"}},
};

INSTANTIATE_TEST_SUITE_P(All, EveryScreen, testing::ValuesIn(screens), [](const auto& info) {
  std::string name = info.param.name;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
}  // namespace verbolina
