#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/leaderboard_key.h"
#include "common/settings.h"
#include "platform/network.h"

namespace verbolina {

inline constexpr int maxNickLetters = 20;
// A score has at most ten digits and a sign.
inline constexpr int maxScoreLetters = 11;

// The numbers are the protocol's `datum`.
enum class Period { allTime = 0, today = 1, yesterday = 2 };

// Both texts are one plain line.
struct BoardRow {
  std::string nick, score;
};

Request submitRequest(const Settings& settings, LeaderboardKey key, const std::string& nick, int score);
// Whether a send's reply says that the service has the score: it is empty or the service's acknowledgement.
// The page of a captive portal or a proxy, which comes with status 200 too, says nothing of the score.
bool scoreTaken(const std::string& reply);
Request boardRequest(const Settings& settings, LeaderboardKey key, Period period);
// The rows that the reply really holds, whatever its count claims; nothing if it is no board at all.
std::optional<std::vector<BoardRow>> parseBoard(const std::string& reply);

// A text from a server, made fit to be shown: one line of sound UTF-8 of at most `letters` letters.
std::string plainLine(const std::string& text, int letters = 2 * maxNickLetters);

}  // namespace verbolina
