/*
 * Flattens the clip tree into a list of plain records. A depth-first walk adds each clip before
 * its children, carrying down the path so far and the box of the nearest mask above.
 */
#include "stage/inspect.h"

namespace verbolina {
namespace {

void collect(const Clip& parent, const std::string& prefix, Rect window, std::vector<ClipInfo>& clips) {
  int index = 0;
  for (const auto& clip : parent.children()) {
    const std::string path = prefix + (clip->name().empty() ? numbered("#", index) : clip->name());
    // Counts named and skipped siblings too, so an unnamed third child is "#2" even while the
    // first two are hidden.
    ++index;
    if (!clip->visible() || clip->scale() == 0) continue;

    const Rect box = clip->stageBox();
    if (!box.empty() && !box.overlaps(window)) continue;
    const std::string* text = clip->shownText();
    clips.push_back({path, box, clip->state(), clip->alpha(), clip->hasTouchHandler(),
                     text ? std::optional(*text) : std::nullopt});
    collect(*clip, path + ".", clip->masked() ? box : window, clips);
  }
}

}  // namespace

bool ClipInfo::matches(std::string_view names) const {
  // "play" matches "menu.play" but not "display", as the character before the match must be a dot.
  return path.ends_with(names) &&
         (path.size() == names.size() || path[path.size() - names.size() - 1] == '.');
}

std::vector<ClipInfo> inspect(const Clip& root) {
  std::vector<ClipInfo> clips;
  collect(root, "", stageArea, clips);
  return clips;
}

}  // namespace verbolina
