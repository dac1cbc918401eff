#pragma once

#include "stage/clip.h"

namespace verbolina {

// What the driver and the tests can see of a clip.
struct ClipInfo {
  std::string path;  // instance names joined by dots; an unnamed clip is "#" and its index
  Rect box;          // in stage units
  int state;
  double alpha;
  bool touch;
  std::optional<std::string> text;

  // Whether the path ends in these whole names.
  bool matches(std::string_view names) const;
};

// The clips below `root` that are visible and on the stage, in drawing order.
std::vector<ClipInfo> inspect(const Clip& root);

}  // namespace verbolina
