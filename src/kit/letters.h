#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/random.h"

namespace verbolina {

// One upper-case Czech letter.
using Letter = std::string;

// Ó is dealt, but does not count as a vowel.
inline constexpr std::array<std::string_view, 13> CzechVowelSet = {"A", "E", "I", "O", "U", "Y", "Á",
                                                                   "É", "Í", "Ú", "Ů", "Ě", "Ý"};

// A random letter by its frequency in Czech. "CH" is never dealt.
Letter getLetteren(Random& random);
// The letter that a draw from 0 to 100 stands for.
Letter letterAt(double draw);

// From 1 to 10; any text that is no upper-case Czech letter is worth 8.
int getPointsen(std::string_view letter);

// Whether the draw can deal this text.
bool isLetter(std::string_view text);
bool jeSamohl(std::string_view letter);

}  // namespace verbolina
