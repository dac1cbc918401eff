/*
 * Deals letters and values them from a single table, so what can be drawn and what `isLetter`
 * accepts are the same. Letters are compared as whole strings in upper case; a lower-case one is
 * neither a letter nor a vowel here.
 */
#include "kit/letters.h"

#include <algorithm>

namespace verbolina {
namespace {

// A letter's share of the draws, in percent, is its bound less the one before.
struct Row {
  std::string_view letter;
  double bound;
  int points;
};

// The bounds must rise and end at 100, because `letterAt` takes the first row that reaches the
// draw. B has 11.17 - 9.38 = 1.79 percent.
constexpr Row alphabet[] = {
    {"A", 6.93, 1},   {"Á", 9.38, 4},  {"B", 11.17, 5},  {"C", 12.84, 5}, {"Č", 13.79, 8},  {"D", 16.98, 3},
    {"Ď", 17, 10},    {"E", 24.52, 1}, {"É", 25.98, 6},  {"Ě", 27.52, 6}, {"F", 27.79, 9},  {"G", 28.07, 9},
    {"H", 29.19, 7},  {"I", 34.64, 2}, {"Í", 38.01, 3},  {"J", 40.13, 4}, {"K", 43.8, 3},   {"L", 47.04, 3},
    {"M", 50.71, 3},  {"N", 57.24, 1}, {"Ň", 57.32, 10}, {"O", 65.96, 1}, {"Ó", 65.99, 10}, {"P", 69.26, 3},
    {"Q", 69.27, 10}, {"R", 72.56, 3}, {"Ř", 74.22, 5},  {"S", 78.82, 2}, {"Š", 79.62, 8},  {"T", 84.9, 1},
    {"Ť", 84.95, 10}, {"U", 88.09, 3}, {"Ú", 88.19, 9},  {"Ů", 88.89, 8}, {"V", 93.05, 2},  {"W", 93.06, 10},
    {"X", 93.13, 10}, {"Y", 95.06, 5}, {"Ý", 96.14, 7},  {"Z", 99.01, 4}, {"Ž", 100, 8},
};

}  // namespace

Letter getLetteren(Random& random) { return letterAt(random.uniform() * 100); }

// A bound belongs to its own letter: 9.38 gives Á, and 9.39 gives B.
Letter letterAt(double draw) {
  for (const Row& row : alphabet)
    if (row.bound >= draw) return Letter(row.letter);
  // Reached only by a draw above 100.
  return "E";
}

int getPointsen(std::string_view letter) {
  for (const Row& row : alphabet)
    if (row.letter == letter) return row.points;
  // "CH" has a value of its own although it has no row and so is never dealt.
  return letter == "CH" ? 7 : 8;
}

bool isLetter(std::string_view text) {
  return std::any_of(std::begin(alphabet), std::end(alphabet),
                     [&](const Row& row) { return row.letter == text; });
}

bool jeSamohl(std::string_view letter) {
  return std::find(CzechVowelSet.begin(), CzechVowelSet.end(), letter) != CzechVowelSet.end();
}

}  // namespace verbolina
