/*
 * Turns a timed round on a numbered board into four record entries and back. Board 7, for example,
 * uses game7, gamescore7, gamelimit7 and gamesaved7, so the boards do not overwrite one another.
 */
#include "phrase/g12/rules.h"

#include "phrase/fixed_boards.h"

namespace verbolina::g12 {
namespace {

std::string key(const char* word, int number) { return word + std::to_string(number); }

Record::Entries entries(int number, Value game, int score, int limit, bool saved) {
  return {{key("game", number), std::move(game)},
          {key("gamescore", number), score},
          {key("gamelimit", number), limit},
          {key("gamesaved", number), saved}};
}

}  // namespace

// Numbers start at 1 while the list starts at 0, hence the subtraction; at() throws for a number
// beyond the list.
Rules::Rules(const WordList& dictionary, int number)
    : Round(dictionary, {phrase::Limit::seconds, secondsPerBoard}, phrase::g12Boards().at(number - 1).board),
      number(number) {}

bool Rules::underWay() const { return found.count() > 0; }

Record::Entries Rules::saved() const { return entries(number, state(), score.value(), left, true); }

Record::Entries Rules::unsaved(int number) {
  return entries(number, Value::List{}, 0, secondsPerBoard, false);
}

// Needs the saved flag, a time from 0 to 180 and a stored board equal to this one, so a save made
// on a different layout is refused.
bool Rules::load(const Record& record) {
  const Value& limit = record[key("gamelimit", number)];
  return record[key("gamesaved", number)].flag() == true && limit.number(0, secondsPerBoard) &&
         restore(record[key("game", number)], limit,
                 [this](const phrase::Board& saved) { return saved == board; });
}

}  // namespace verbolina::g12
