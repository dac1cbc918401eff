/*
 * Records a frame's calls and finds where it differs from the frame before. Drawing calls go
 * through `note`, which hashes each under the current transform and masks, and stores it both as a
 * hash with a box and in full. `finishFrame` pairs the hashes of the two frames, gathers the boxes
 * of calls left without a partner, and makes the new frame the last one. `replay` reads that last
 * frame, so it has to come after `finishFrame`.
 */
#include "platform/damage.h"

#include <algorithm>
#include <cstring>

namespace verbolina {
namespace {

// The 1 makes even zero bits change the hash. Multiplying carries differences upwards only, so the
// shift folds the high half back into the low one.
std::uint64_t mix(std::uint64_t hash, std::uint64_t bits) {
  hash = (hash + bits + 1) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 32;
}

// Compares bit patterns, so 0 and -0 differ; that costs a needless repaint at worst.
std::uint64_t mix(std::uint64_t hash, std::initializer_list<double> numbers) {
  for (const double number : numbers) {
    std::uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    hash = mix(hash, bits);
  }
  return hash;
}

double area(Rect rect) { return rect.width * rect.height; }

// Adds `box` to `boxes`, merged with every box that it would cost no more to paint together with it.
void gather(std::vector<Rect>& boxes, Rect box) {
  // Each box is a little work for the canvas, and a call that reaches several is made once for all of them.
  constexpr std::size_t mostBoxes = 12;
  if (box.empty()) return;
  for (auto other = boxes.begin(); other != boxes.end();) {
    const Rect both = unite(*other, box);
    // Two boxes of 10 by 10, shifted by 5 along one side, unite to 150, under their sum of 200,
    // and merge. Shifted by 15 they would unite to 250, and stay apart.
    if (area(both) <= area(*other) + area(box)) {
      box = both;
      boxes.erase(other);
      // The grown box may now suit boxes that were passed over, so the search starts again. It
      // ends because each merge removes a box.
      other = boxes.begin();
    } else {
      ++other;
    }
  }
  // With the list full, the box joins the one that has to grow least for it.
  if (boxes.size() < mostBoxes) return boxes.push_back(box);
  const auto nearest = std::min_element(boxes.begin(), boxes.end(), [box](Rect a, Rect b) {
    return area(unite(a, box)) - area(a) < area(unite(b, box)) - area(b);
  });
  const Rect both = unite(*nearest, box);
  boxes.erase(nearest);
  // The united box may in turn merge with others. One place has just become free, so this call
  // does not come back here.
  gather(boxes, both);
}

bool reaches(Rect box, std::span<const Rect> region) {
  return std::any_of(region.begin(), region.end(), [box](Rect part) { return box.overlaps(part); });
}

}  // namespace

// Calls that both frames make in the same order paint the same pixels; every other call is damage.
std::vector<Rect> Damage::finishFrame() {
  // Most of a frame is most often the last one's, from the start: those calls match themselves, unsorted.
  const auto [same, sameBefore] =
      std::mismatch(now.calls.begin(), now.calls.end(), before.calls.begin(), before.calls.end(),
                    [](const Call& a, const Call& b) { return a.hash == b.hash; });
  // The first call of the last frame that is neither paired nor counted as damage yet. It only
  // moves forward, which keeps the pairs in order.
  std::size_t next = static_cast<std::size_t>(sameBefore - before.calls.begin());

  std::vector<std::pair<Hash, std::size_t>> earlier;
  earlier.reserve(before.calls.size() - next);
  for (std::size_t index = next; index < before.calls.size(); ++index)
    earlier.emplace_back(before.calls[index].hash, index);
  // Sorted by hash and then by index, so that equal calls stand in the order they were made.
  std::sort(earlier.begin(), earlier.end());

  std::vector<Rect> damage;
  const auto skipTo = [&](std::size_t index) {
    for (; next < index; ++next) gather(damage, before.calls[next].box);
  };
  for (auto call = same; call != now.calls.end(); ++call) {
    // Finds the first equal call at `next` or later. With A B C D before and A C X D now, C pairs
    // with the old C and skips B, X finds nothing, and D pairs again: B and X are damage.
    const auto match = std::lower_bound(earlier.begin(), earlier.end(), std::pair(call->hash, next));
    if (match == earlier.end() || match->first != call->hash) {
      gather(damage, call->box);
    } else {
      // Skipped calls are no longer painted there, so their old boxes need painting too.
      skipTo(match->second);
      ++next;
    }
  }
  skipTo(before.calls.size());

  // `replay` needs the new frame in `before`. The older one is emptied for reuse, and keeps its
  // memory.
  std::swap(before, now);
  now.clear();
  return damage;
}

void Damage::Frame::clear() {
  calls.clear();
  kept.clear();
  points.clear();
  text.clear();
}

void Damage::replay(Canvas& canvas, std::span<const Rect> region) const {
  // The transform that `canvas` has now, or none if it is unknown.
  std::optional<Transform> given;
  int outside = 0;  // masks open since one that lies wholly outside the region
  for (const Kept& call : before.kept) {
    if (outside > 0) {
      // The mask's own push was not passed on, so its pop must not be either. Counting nested
      // masks finds the right one.
      outside += call.kind == Kind::pushMask ? 1 : call.kind == Kind::popMask ? -1 : 0;
      continue;
    }
    // Comes before the test of the box, because a pop is kept without one.
    if (call.kind == Kind::popMask) {
      canvas.popMask();
      given.reset();
      continue;
    }
    if (!reaches(call.box, region)) {
      if (call.kind == Kind::pushMask) outside = 1;
      continue;
    }
    if (given != call.transform) canvas.setTransform(*(given = call.transform));
    const std::span<const Point> points(before.points.data() + call.first, call.count);
    switch (call.kind) {
      case Kind::fillRect: canvas.fillRect(call.rect, call.radius, call.color); break;
      case Kind::strokeRect: canvas.strokeRect(call.rect, call.radius, call.width, call.color); break;
      case Kind::fillPolygon: canvas.fillPolygon(points, call.color); break;
      case Kind::strokeLine: canvas.strokeLine(points, call.width, call.cap, call.color); break;
      case Kind::text:
        canvas.drawText(std::string_view(before.text).substr(call.first, call.count), call.rect.origin(),
                        call.font, call.width, call.color);
        break;
      case Kind::image: canvas.drawImage(*call.image, call.rect, call.color.alpha); break;
      case Kind::pushMask: canvas.pushMask(call.rect, call.radius); break;
      case Kind::popMask: break;
    }
  }
}

// Starting from the innermost mask's hash makes equal calls under different masks differ.
Damage::Hash Damage::hashOf(Rect box, std::initializer_list<double> details) const {
  const auto [a, b, c, d, e, f] = transform;
  return mix(mix(masks.back(), {a, b, c, d, e, f, box.x, box.y, box.width, box.height}), details);
}

// The caller fills in the rest at once, as the reference lasts only until the next call is kept.
// Whatever it fills in must also be in the hash, or a change of it would go unpainted.
Damage::Kept& Damage::note(Kind kind, Rect box, Color color, std::initializer_list<double> details,
                           Hash more) {
  constexpr double smoothing = 2;
  const Hash hash = mix(mix(hashOf(box, details), more), {1.0 * color.rgb, color.alpha});
  // Grown after the transform, so the margin is 2 stage units at any scale.
  const Rect painted = transform.apply(box).inset(-smoothing);
  now.calls.push_back({hash, painted});
  Kept& call = now.kept.emplace_back();
  call.kind = kind;
  call.box = painted;
  call.transform = transform;
  call.color = color;
  return call;
}

Damage::Kept& Damage::notePoints(Kind kind, std::span<const Point> points, double width, double number,
                                 Color color) {
  Rect box;
  Hash hash = 0;
  for (const Point point : points) {
    // Wide enough for the corners of a square end.
    box = unite(box, Rect::around(point, 1.5 * width + 1, 1.5 * width + 1));
    hash = mix(hash, {point.x, point.y});
  }
  Kept& call = note(kind, box, color, {number, width}, hash);
  call.width = width;
  // Taken before the points are appended, so that it is the index of the first of them.
  call.first = now.points.size();
  call.count = points.size();
  now.points.insert(now.points.end(), points.begin(), points.end());
  return call;
}

void Damage::fillRect(Rect rect, double radius, Color color) {
  Kept& call = note(Kind::fillRect, rect, color, {1, radius});
  call.rect = rect;
  call.radius = radius;
}

void Damage::strokeRect(Rect rect, double radius, double width, Color color) {
  // Grown by the whole width, which is enough on whichever side of the edge the stroke lies.
  Kept& call = note(Kind::strokeRect, rect.inset(-width), color, {2, radius, width});
  call.rect = rect;
  call.radius = radius;
  call.width = width;
}

void Damage::fillPolygon(std::span<const Point> corners, Color color) {
  notePoints(Kind::fillPolygon, corners, 0, 3, color);
}

void Damage::strokeLine(std::span<const Point> points, double width, LineCap cap, Color color) {
  // The cap has a number of its own in the hash, so changing it alone is damage.
  notePoints(Kind::strokeLine, points, width, cap == LineCap::round ? 4 : 5, color).cap = cap;
}

// Masks are not compared themselves: a change of one changes the hash of every call beneath it.
void Damage::pushMask(Rect rect, double radius) {
  // Builds on the enclosing mask's hash, so a change carries through nested masks.
  masks.push_back(hashOf(rect, {radius}));
  Kept& call = now.kept.emplace_back();
  call.kind = Kind::pushMask;
  call.box = transform.apply(rect);
  call.transform = transform;
  call.rect = rect;
  call.radius = radius;
}

void Damage::popMask() {
  // Each pop needs its push: the 0 at the bottom stands for no mask and must stay.
  masks.pop_back();
  now.kept.emplace_back().kind = Kind::popMask;
}

void Damage::drawText(std::string_view text, Point start, Font font, double size, Color color) {
  Hash hash = static_cast<Hash>(font);
  for (const unsigned char byte : text) hash = mix(hash, byte);
  // With room for accents, tails and overhangs.
  const Rect box{start.x, start.y - size, fonts.width(text, font, size), size};
  // At size 20, a text 80 wide from (100, 50) has a box from (100, 30) to (180, 50), which grows
  // by 7 on each side.
  Kept& call = note(Kind::text, box.inset(-0.35 * size), color, {6}, hash);
  call.rect = {start.x, start.y, 0, 0};
  call.width = size;
  call.font = font;
  call.first = now.text.size();
  call.count = text.size();
  now.text += text;
}

void Damage::drawImage(const Image& image, Rect rect, double alpha) {
  // A picture is known by its address, and must live as long as its frame may be replayed.
  Kept& call = note(Kind::image, rect, {0, alpha}, {7}, reinterpret_cast<std::uintptr_t>(&image));
  call.rect = rect;
  call.image = &image;
}

}  // namespace verbolina
