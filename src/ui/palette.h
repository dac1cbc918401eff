#pragma once

#include <array>

#include "platform/canvas.h"

namespace verbolina::palette {

inline constexpr Color background = 0x1B1F3B;
inline constexpr Color panel = 0x272C52;
inline constexpr Color quiet = 0x3A4172;
inline constexpr Color quietText = 0xAEB4DC;
inline constexpr Color paper = 0xFFF8EA;
inline constexpr Color paperEdge = 0xD9C9A3;
inline constexpr Color white = 0xFFFFFF;
inline constexpr Color black = 0x000000;
inline constexpr Color ink = background;
inline constexpr Color dim{0x090B1A, 0.84};

inline constexpr Color yellow = 0xFFC93C;
inline constexpr Color green = 0x8FD14F;
inline constexpr Color blue = 0x4CC3F7;
inline constexpr Color coral = 0xFF7A6B;
inline constexpr Color violet = 0xB48CF2;
inline constexpr Color mint = 0x3ED6B0;
inline constexpr Color pink = 0xFF8FC0;
inline constexpr Color orange = 0xFFA14A;
inline constexpr std::array accents{yellow, green, blue, coral, violet, mint, pink, orange};

constexpr int lightness(Color color) {
  return (color.rgb >> 16 & 0xFF) * 3 + (color.rgb >> 8 & 0xFF) * 6 + (color.rgb & 0xFF);
}
constexpr bool isLight(Color color) { return lightness(color) > 1350; }

// The colours of main and of lesser text on a ground. Lesser text is only a little fainter, so that it still
// reads at 4.5 : 1 or better on the darkest accent, and, on a quiet button, at 5.9 : 1.
constexpr Color inkOn(Color ground) { return isLight(ground) ? ink : white; }
constexpr Color quietInkOn(Color ground) {
  if (isLight(ground)) return ground.mixed(ink, 0.9);
  return lightness(ground) > lightness(panel) ? quietText.mixed(white, 0.3) : quietText;
}

// The light theme that a game may offer: the ground of its screens, and its dialogs' panels. Its other panels
// stay dark, with their light letters.
inline constexpr Color lightGround = 0xE4E7F7;
inline constexpr Color lightPanel = 0xF5F6FC;

// The panel of a dialog over a screen of this ground, and the dim that the dialog casts over it.
constexpr Color panelOn(Color ground) { return isLight(ground) ? lightPanel : panel; }
constexpr Color dimOn(Color ground) {
  return isLight(ground) ? Color{lightGround.mixed(ink, 0.3).rgb, 0.84} : dim;
}

constexpr Color edgeOf(Color face) { return face == paper ? paperEdge : face.mixed(black, 0.24); }

}  // namespace verbolina::palette
