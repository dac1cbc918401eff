/*
 * Tests how the referee judges words, how the solver finds them and how boards are dealt so that
 * enough can be found. A small dictionary makes the results on tiny boards exact, while seeded
 * deals with the Czech dictionary check bounds instead. Words that were used go back into the
 * referee, which is how later searches come to skip them.
 */
#include "phrase/solver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/built_dictionary.h"
#include "kit/comma_word_list.h"
#include "phrase/board_of.h"
#include "phrase/deal.h"
#include "phrase/trail.h"

namespace verbolina::phrase {
namespace {

const CommaWordList fewWords(",ok,kos,sok,kosa,osa,oko,kůl,sál,lesk,");

// The words come out in byte order, in which an accented letter follows the plain ones: SOK stands
// before SÁL.
std::string wordsOn(const Board& board, const Referee& referee) {
  std::vector<std::string> words;
  for (const auto& [word, path] : findWords(board, referee)) words.push_back(word);
  return joined(words, " ");
}

int countFrom(const Solutions& words, int letters) {
  return std::count_if(words.begin(), words.end(),
                       [&](const auto& word) { return letterCount(word.first) >= letters; });
}

TEST(Referee, AcceptsAWordOnce) {
  Referee referee{fewWords};
  EXPECT_EQ(referee.judge("OK"), Verdict::tooShort);
  EXPECT_EQ(referee.judge("KŮS"), Verdict::unknown);
  EXPECT_FALSE(referee.accept("KŮS"));
  EXPECT_TRUE(referee.accept("KŮL"));
  EXPECT_FALSE(referee.accept("KŮL"));
  EXPECT_EQ(referee.judge("KŮL"), Verdict::repeated);
  EXPECT_EQ(referee.used, std::set<std::string>{"KŮL"});
  referee.longest = 3;
  EXPECT_EQ(referee.judge("SÁL"), Verdict::valid);
  EXPECT_EQ(referee.judge("KOSA"), Verdict::tooLong);
}

TEST(Solver, FindsWhatEachConnectionAllows) {
  // KOS and SOK lie in one row. KOSA turns a corner and KŮL takes a diagonal step, so both need
  // neighbours. LESK jumps from E to S, which only the ring allows, since there any tile may
  // follow any other.
  const char* rows = "K O S / Ů . A / E L Á";
  const Referee referee{fewWords};
  EXPECT_EQ(wordsOn(boardOf(rows, Connection::straight), referee), "KOS SOK");
  EXPECT_EQ(wordsOn(boardOf(rows, Connection::neighbours), referee), "KOS KOSA KŮL OSA SOK");
  EXPECT_EQ(wordsOn(boardOf(rows, Connection::ring), referee), "KOS KOSA KŮL LESK OSA SOK SÁL");
}

TEST(Solver, SkipsWhatTheRefereeWouldRefuse) {
  const Board board = boardOf("K O S A");
  EXPECT_EQ(wordsOn(board, {.dictionary = fewWords, .longest = 3, .used = {"OSA"}}), "KOS SOK");
  // KOSA is the only word of four letters here, so accepting it leaves nothing to find.
  Referee referee{.dictionary = fewWords, .shortest = 4, .used = {"KOS"}};
  EXPECT_TRUE(hasWord(board, referee));
  referee.accept("KOSA");
  EXPECT_FALSE(hasWord(board, referee));
}

TEST(Solver, ItsPathsCanBeDraggedUntilNoWordIsLeft) {
  Random random(3);
  Referee referee{czech()};
  Board board = dealBoard(
      {6, 6, Connection::neighbours}, [&] { return Tile{getLetteren(random)}; }, referee, 50);
  while (hasWord(board, referee)) {
    const Solutions words = findWords(board, referee);
    Path trail;
    for (const auto& [word, path] : words) {
      // Every path is dragged, but the trail is cleared before each, so after the loop it holds
      // the last word alone. That one is accepted and removed, and each pass leaves fewer tiles.
      trail.clear();
      for (const int cell : path) dragTo(board, trail, cell);
      ASSERT_EQ(board.wordOf(trail), word);
      ASSERT_EQ(referee.judge(word), Verdict::valid) << word;
    }
    referee.accept(board.wordOf(trail));
    board.remove(trail);
  }
  EXPECT_GE(referee.used.size(), 4u);
}

TEST(Deal, ABoardIsNeverBarren) {
  Random random(1);
  const Referee referee{czech()};
  for (int i = 0; i < 20; ++i) {
    const Board board = dealBoard(
        {6, 7, Connection::straight}, [&] { return Tile{getLetteren(random)}; }, referee, 15);
    EXPECT_GE(findWords(board, referee).size(), 15u);
  }
}

TEST(Deal, ARingOffersEnoughUnusedWords) {
  Referee referee{.dictionary = czech(), .shortest = 5};
  for (int i = 0; i < 20; ++i) {
    Random random(i / 2);  // Each seed twice: the second time its first ring has no word left.
    // The ring is dealt for words of five letters or more but searched by a second referee with
    // the usual shortest length. It shares the used words, so the counts below hold only unused
    // ones.
    const Solutions words =
        findWords(dealRing(random, referee), {.dictionary = czech(), .used = referee.used});
    EXPECT_GE(countFrom(words, 3), 25);
    EXPECT_GE(countFrom(words, 5), 10);
    EXPECT_GE(countFrom(words, 7), 1);
    for (const auto& [word, path] : words) referee.accept(word);
  }
}

TEST(Deal, EndsEvenIfNoRingCanBeGood) {
  Random random(1);
  // The small dictionary has no word of five letters, so no ring can offer enough. Dealing must
  // give up at some point and still return a ring with its tiles.
  EXPECT_TRUE(dealRing(random, {fewWords}).hasTile(6));
}

}  // namespace
}  // namespace verbolina::phrase
