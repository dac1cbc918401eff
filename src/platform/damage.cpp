#include "platform/damage.h"

#include <algorithm>
#include <cstring>

namespace verbolina {
namespace {

std::uint64_t mix(std::uint64_t hash, std::uint64_t bits) {
  hash = (hash + bits + 1) * 0x9E3779B97F4A7C15;
  return hash ^ hash >> 32;
}

std::uint64_t mix(std::uint64_t hash, std::initializer_list<double> numbers) {
  for (const double number : numbers) {
    std::uint64_t bits;
    std::memcpy(&bits, &number, sizeof bits);
    hash = mix(hash, bits);
  }
  return hash;
}

}  // namespace

// Calls that both frames make in the same order paint the same pixels; every other call is damage.
Rect Damage::finishFrame() {
  std::vector<std::pair<Hash, std::size_t>> earlier;
  earlier.reserve(before.size());
  for (const Call& call : before) earlier.emplace_back(call.hash, earlier.size());
  std::sort(earlier.begin(), earlier.end());

  Rect damage;
  std::size_t next = 0;
  const auto skipTo = [&](std::size_t index) {
    for (; next < index; ++next) damage = unite(damage, before[next].box);
  };
  for (const Call& call : now) {
    const auto match = std::lower_bound(earlier.begin(), earlier.end(), std::pair(call.hash, next));
    if (match == earlier.end() || match->first != call.hash) {
      damage = unite(damage, call.box);
    } else {
      skipTo(match->second);
      ++next;
    }
  }
  skipTo(before.size());

  before.swap(now);
  now.clear();
  return damage;
}

Damage::Hash Damage::hashOf(Rect box, std::initializer_list<double> details) const {
  const auto [a, b, c, d, e, f] = transform;
  return mix(mix(masks.back(), {a, b, c, d, e, f, box.x, box.y, box.width, box.height}), details);
}

void Damage::note(Rect box, Color color, std::initializer_list<double> details, Hash more) {
  constexpr double smoothing = 2;
  const Hash hash = mix(mix(hashOf(box, details), more), {1.0 * color.rgb, color.alpha});
  now.push_back({hash, transform.apply(box).inset(-smoothing)});
}

void Damage::notePoints(std::span<const Point> points, double width, double kind, Color color) {
  Rect box;
  Hash hash = 0;
  for (const Point point : points) {
    // Wide enough for the corners of a square end.
    box = unite(box, Rect::around(point, 1.5 * width + 1, 1.5 * width + 1));
    hash = mix(hash, {point.x, point.y});
  }
  note(box, color, {kind, width}, hash);
}

void Damage::pushMask(Rect rect, double radius) { masks.push_back(hashOf(rect, {radius})); }

void Damage::drawText(std::string_view text, Point start, Font font, double size, Color color) {
  Hash hash = static_cast<Hash>(font);
  for (const unsigned char byte : text) hash = mix(hash, byte);
  // With room for accents, tails and overhangs.
  const Rect box{start.x, start.y - size, fonts.width(text, font, size), size};
  note(box.inset(-0.35 * size), color, {6}, hash);
}

void Damage::drawImage(const Image& image, Rect rect, double alpha) {
  note(rect, {0, alpha}, {7}, reinterpret_cast<std::uintptr_t>(&image));
}

}  // namespace verbolina
