/*
 * Narrows a topic's category to the words that fit the tiles, and hands out topics from a shuffled
 * deck that is shuffled again before it runs out.
 */
#include "search/g15/topics.h"

#include "common/text.h"
#include "search/lists/categories.h"

namespace verbolina::g15 {

std::vector<std::string> Topic::words() const {
  std::vector<std::string> list = verbolina::category(category).words;
  // The place counts in the full list, so this must come before the length filter. The 15 of
  // "JÍDLO" drops the word at index 14.
  if (leftOut > 0) list.erase(list.begin() + leftOut - 1);
  std::erase_if(list, [](const std::string& word) {
    return letterCount(word) < fewestTiles || letterCount(word) > mostTiles;
  });
  return list;
}

const std::vector<Topic>& topics() {
  static const std::vector<Topic> table{
      {"ZVÍŘE", 1},       {"NAROZENINY", 2}, {"PENÍZE", 3},   {"OBLEČENÍ", 4},    {"STANOVÁNÍ", 5},
      {"PLÁŽ", 6},        {"ZVÍŘE", 7},      {"ČÍSLO", 8},    {"LIDSKÉ TĚLO", 9}, {"PTÁK", 10},
      {"LOŽNICE", 11},    {"ZEMĚPIS", 12},   {"LETIŠTĚ", 14}, {"ZVÍŘE", 15},      {"SAVEC", 16},
      {"ŠKOLA", 17},      {"KOUPELNA", 18},  {"NÁPOJ", 19},   {"VOZIDLO", 20},    {"OVOCE", 21},
      {"FOTBAL", 22},     {"POČASÍ", 23},    {"KUCHYNĚ", 24}, {"SVATBA", 25},     {"ZVÍŘE", 26},
      {"ZELENINA", 27},   {"VÁNOCE", 28},    {"BARVA", 29},   {"PÁRTY", 30},      {"ZEMĚ", 31},
      {"JÍDLO", 33, 15},  {"AUTO", 34},      {"ZVÍŘE", 35},   {"LODĚ", 36},       {"NÁBYTEK", 37},
      {"VELIKONOCE", 38}, {"VAŘENÍ", 39},    {"SPORT", 40}};
  return table;
}

TopicDeck::TopicDeck(Random& random) : random(random) { random.randomSort(order); }

void TopicDeck::advance() {
  constexpr int neverDealt = 2;
  // With 38 topics, indexes 0 to 35 are dealt. Reaching 36 shuffles all 38 again, so two topics of
  // each order stay unused.
  if (++current_w < std::ssize(order) - neverDealt) return;
  random.randomSort(order);
  current_w = 0;
}

}  // namespace verbolina::g15
