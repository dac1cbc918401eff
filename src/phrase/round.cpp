/*
 * Keeps one game's account: submit checks a word, scores it, charges it to the limit and lets the
 * game's own class change the board. The limits differ only in what spend charges and in the least
 * amount with which leastLeft lets play go on. A game can be packed into a value and taken up
 * again, which rebuilds the score and the used words from the list of found words.
 */
#include "phrase/round.h"

#include <algorithm>

#include "phrase/solver.h"

namespace verbolina::phrase {
namespace {

// Far beyond any real game, and low enough that no sum overflows.
constexpr int mostWords = 5000, mostPoints = 100'000;

std::optional<FoundWords> readWords(const Value& savedWords, const Value& savedPoints) {
  const auto words = savedWords.texts();
  const auto points = savedPoints.numbers(1, mostPoints);
  // The two lists run in parallel, so their lengths must match. At the caps, 5000 words of 100000
  // points make 500 million, which fits an int.
  if (!words || !points || words->size() != points->size() || words->size() > mostWords) return std::nullopt;
  FoundWords found;
  for (std::size_t i = 0; i < words->size(); ++i) found.addWord((*words)[i], (*points)[i]);
  return found;
}

}  // namespace

Round::Round(const WordList& dictionary, const Terms& terms, Board board)
    : terms(terms), board(std::move(board)), referee{dictionary, terms.shortest}, left(terms.amount) {}

std::optional<Scored> Round::submit(const Path& path) {
  // Read before afterWord, which may remove the tiles the path points to.
  Scored scored{board.wordOf(path), pointsOf(path), multiplier(path)};
  // spent is asked first, because accept marks the word as used.
  if (spent() || !referee.accept(scored.word)) return std::nullopt;
  found.addWord(scored.word, scored.points, listsMultipliers ? scored.multiplier : 1);
  score.set(score.value() + scored.points);
  // Charged before afterWord, so a game's override sees the amount that is really left.
  spend(static_cast<int>(path.size()));
  scored.aftermath = afterWord(path);
  return scored;
}

void Round::spend(int letters) {
  // Seconds are charged by tick and swaps by the game that makes them, so a word costs nothing of
  // either here.
  if (terms.limit == Limit::words || terms.limit == Limit::moves) setLeft(left - 1);
  if (terms.limit == Limit::letters) setLeft(left - letters);
}

void Round::setLeft(int amount) {
  left = amount;
  // A word may not use more letters than remain: with 4 left, a word of 5 is judged tooLong.
  if (terms.limit == Limit::letters) referee.longest = std::min(left, longestWord);
}

int Round::leastLeft() const {
  // With 0 swaps left words can still be played, so that limit alone never ends a game. Letters
  // end it sooner: if the shortest word has 3, a rest of 2 is spent.
  if (terms.limit == Limit::none || terms.limit == Limit::swaps) return 0;
  return terms.limit == Limit::letters ? terms.shortest : 1;
}

bool Round::spent() const { return left < leastLeft(); }

bool Round::over() const { return spent() || !hasWord(board, referee); }

Value Round::state(int own) const {
  Value::List words, points;
  for (const FoundWord& row : found.all()) {
    words.emplace_back(row.word);
    points.emplace_back(row.points);
  }
  // The order is the one restore reads. What is left of the limit is not included and has to be
  // saved beside it, and the points already contain their multiplier.
  return Value::List{boardText(board), words, points, own};
}

std::optional<int> Round::restore(const Value& state, const Value& savedLeft,
                                  const std::function<bool(const Board&)>& isSound, int mostOwn) {
  const Value::List* pieces = state.list();
  if (!pieces || pieces->size() != 4) return std::nullopt;
  const auto savedBoard = parseBoard(board, (*pieces)[0].text().value_or(""));
  const auto words = readWords((*pieces)[1], (*pieces)[2]);
  const auto own = (*pieces)[3].number(0, mostOwn);
  if (!savedBoard || !isSound(*savedBoard) || !words || !own) return std::nullopt;
  // A word may have won some time.
  const int won = terms.limit == Limit::seconds ? longestWord * words->count() : 0;
  // A game saved just as it ended would only end again, and score twice.
  const auto amount = savedLeft.number(leastLeft(), terms.amount + won);
  // The last check. Nothing has been assigned so far, which is how a damaged game leaves the round
  // unchanged.
  if (!amount) return std::nullopt;

  board = *savedBoard;
  found = *words;
  // Through setLeft, so that the longest allowed word follows the restored amount.
  setLeft(*amount);
  // Adds to the score and the used words without clearing them, so this is meant for a round in
  // which no word has been played.
  for (const FoundWord& row : found.all()) {
    referee.used.insert(row.word);
    score.set(score.value() + row.points);
  }
  return own;
}

bool isFull(const Board& board, int kinds) {
  // With the default of 1, a single tile of kind 1 is enough to fail, as is a cell without a
  // letter.
  return std::all_of(board.tiles.begin(), board.tiles.end(),
                     [kinds](const Tile& tile) { return !tile.letter.empty() && tile.kind < kinds; });
}

}  // namespace verbolina::phrase
