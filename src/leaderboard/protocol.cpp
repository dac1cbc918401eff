/*
 * Builds the two requests of the leaderboard and reads their replies. A score goes out as a form
 * and a board is asked for by its address alone. What comes back counts as untrusted text, so each
 * nickname and score passes through plainLine before it enters a row.
 */
#include "leaderboard/protocol.h"

#include <algorithm>

#include "common/form.h"
#include "common/text.h"
#include "platform/utf8.h"

namespace verbolina {

Request submitRequest(const Settings& settings, LeaderboardKey key, const std::string& nick, int score) {
  std::vector<std::pair<std::string, std::string>> variables{
      {"nickname", nick}, {"score", std::to_string(score)}, {"gameid", std::to_string(key.gameID)}};
  // Mode 0 is left out here, whereas boardRequest names it too, as "mod=0".
  if (key.gameMode != 0) variables.emplace_back("gameMode", std::to_string(key.gameMode));
  return {settings.serverUrl("submitAir.php"), encodeForm(variables)};
}

bool scoreTaken(const std::string& reply) {
  // For a reply of line breaks alone, the search gives npos, and adding 1 wraps it to 0, so the
  // body is empty and the score counts as taken.
  const std::string body = reply.substr(0, reply.find_last_not_of("\r\n") + 1);
  return body.empty() || body == "ok=1";
}

Request boardRequest(const Settings& settings, LeaderboardKey key, Period period) {
  std::string path =
      "loadAir.php?gameid=" + std::to_string(key.gameID) + "&mod=" + std::to_string(key.gameMode);
  if (period != Period::allTime) path += "&datum=" + std::to_string(static_cast<int>(period));
  return {settings.serverUrl(path)};
}

std::optional<std::vector<BoardRow>> parseBoard(const std::string& reply) {
  Form form = decodeForm(reply);
  const auto cant = parseNumber(form["cant"]);
  if (!cant) return std::nullopt;

  std::vector<BoardRow> rows;
  // Rows end at the first gap: a count of 50 with three rows gives three. A count of 0 gives an
  // empty board, not nullopt.
  for (int i = 0; i < *cant; ++i) {
    const auto nick = form.find("nick" + std::to_string(i)), score = form.find("score" + std::to_string(i));
    if (nick == form.end() || score == form.end()) break;
    rows.push_back({plainLine(nick->second, maxNickLetters), plainLine(score->second, maxScoreLetters)});
  }
  return rows;
}

std::string plainLine(const std::string& text, int letters) {
  // Decoded first, so that the cut falls between code points and never inside one.
  std::u32string line = decodeUtf8(text).substr(0, letters);
  std::replace_if(
      line.begin(), line.end(), [](char32_t c) { return c < U' '; }, U' ');
  return encodeUtf8(line);
}

}  // namespace verbolina
