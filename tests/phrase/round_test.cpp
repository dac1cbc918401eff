/*
 * Plays single rounds on the four tiles K O L O with a dictionary of four words, so that every
 * score and limit can be worked out by hand. Game opens up the protected state and wraps restore,
 * which lets a test save one round and load it into another.
 */
#include "phrase/round.h"

#include <gtest/gtest.h>

#include "kit/comma_word_list.h"
#include "phrase/board_of.h"

namespace verbolina::phrase {
namespace {

const CommaWordList words(",kolo,kol,oko,lok,");
const Path kolo{0, 1, 2, 3}, kol{0, 1, 2}, oko{1, 0, 3}, lok{2, 1, 0};

struct Game : Round {
  explicit Game(const Terms& terms) : Round(words, terms, boardOf("K O L O", Connection::ring)) {}

  using Round::state;
  // Returns the extra number that was saved with the state. The last argument is its upper bound,
  // so 2 comes back and 4 is refused; a returned 0 is still a success.
  std::optional<int> load(const Value& state, const Value& left) {
    return restore(
        state, left, [](const Board& saved) { return isFull(saved); }, 3);
  }
};

TEST(Round, SpendsLettersAndRefusesAWordThatItCannotAfford) {
  Game game({Limit::letters, 6});
  EXPECT_EQ(game.submit(kol).value().points, 21);
  EXPECT_FALSE(game.submit(kol));
  // KOL took three of the six letters and its repetition took none. Three are left, one too few
  // for KOLO but just enough for OKO.
  EXPECT_EQ(game.judge(kolo), Verdict::tooLong);
  EXPECT_FALSE(game.over());
  EXPECT_TRUE(game.submit(oko));
  EXPECT_TRUE(game.over());
  EXPECT_EQ(game.score.value(), 36);
}

TEST(Round, IsOverWhenNoWordIsLeft) {
  Game game({});
  for (const Path& path : {kolo, kol, oko, lok}) {
    EXPECT_FALSE(game.over());
    game.submit(path);
  }
  EXPECT_TRUE(game.over());
}

TEST(Round, TakesUpASavedGameWithItsWordsAndItsLimit) {
  Game first({Limit::letters, 7}), second({Limit::letters, 7});
  first.submit(kolo);
  EXPECT_EQ(second.load(first.state(2), first.left), 2);
  EXPECT_EQ(second.score.value(), 32);
  EXPECT_EQ(second.referee.used, first.referee.used);
  // KOLO took four of the seven letters, so the loaded round must also cap the next word at three.
  EXPECT_EQ(second.referee.longest, 3);
}

TEST(Round, ADamagedSavedGameChangesNothing) {
  using List = Value::List;
  const List one{"OKO"}, points{15};
  // The cases depart from the state that the last line of the test accepts, such as by a missing
  // item, a hole in the board or more words left than the limit of 20.
  const std::pair<Value, Value> cases[] = {
      {7, 5},
      {List{"L O K O", one, points}, 5},
      {List{"L O K", one, points, 0}, 5},
      {List{"L . K O", one, points, 0}, 5},
      {List{"L O7 K O", one, points, 0}, 5},
      {List{"L O K O", one, List{}, 0}, 5},
      {List{"L O K O", one, List{maxNumber}, 0}, 5},
      {List{"L O K O", one, points, 4}, 5},
      {List{"L O K O", one, points, 0}, 21},
      {List{"L O K O", one, points, 0}, 0},  // A game that was over when it was saved.
      {List{"L O K O", one, points, 0}, "5"},
  };
  Game game({Limit::words, 20});
  for (const auto& [state, left] : cases) EXPECT_FALSE(game.load(state, left));
  // A saved board would read LOKO along this path, so KOLO shows that no refused state has
  // replaced the tiles.
  EXPECT_EQ(game.board.wordOf(kolo), "KOLO");
  EXPECT_EQ(game.found.count(), 0);
  EXPECT_TRUE(game.load(List{"L O K O", one, points, 0}, 5));
}

}  // namespace
}  // namespace verbolina::phrase
