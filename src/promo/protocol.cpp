/*
 * Builds the addresses of the promotion requests and reads the form-encoded replies. parseIcon
 * makes a store link of its own from the id in a reply, so the rest of the received address is
 * dropped. parseRows gathers numbered fields into rows, and hasRows asks whether one of those rows
 * names an image.
 */
#include "promo/protocol.h"

#include <algorithm>
#include <cstdio>

#include "common/form.h"
#include "common/text.h"
#include "leaderboard/protocol.h"

namespace verbolina::promo {
namespace {

std::string randomBelow(double limit, Random& random) {
  char text[32];
  // A number below 100 with sixteen decimals takes up to 19 characters and a terminator, which
  // fits in `text`.
  std::snprintf(text, sizeof text, "%.16f", random.uniform() * limit);
  return text;
}

}  // namespace

Request iconRequest(const Services& services) {
  return {services.settings.serverUrl("promo/loadAndroidIcon.php?num" + randomBelow(1, services.random))};
}

Request moreGamesRequest(const Services& services, const std::string& typ) {
  const std::string query = encodeForm({{"c", randomBelow(100, services.random)}, {"typ", typ}});
  return {services.settings.serverUrl("promo/loadAndroidMore.php?" + query)};
}

Request recentScoresRequest(const Services& services) {
  return {services.settings.serverUrl("promo/loadScoresIOS.php?c=" + randomBelow(100, services.random))};
}

std::optional<std::string> parseIcon(const std::string& reply) {
  constexpr std::string_view marker = "?id=";
  Form form = decodeForm(reply);
  const std::size_t found = form["link"].find(marker);
  if (form["image"].empty() || found == std::string::npos) return std::nullopt;
  // The id runs to the end of the link: `?id=abc` gives `abc`, and `?id=abc&x=1` gives `abc&x=1`.
  const std::string id = form["link"].substr(found + marker.size());
  if (id.empty() || !openable(storeLink(id))) return std::nullopt;
  return storeLink(id);
}

std::vector<Row> parseRows(const std::string& reply) {
  Form form = decodeForm(reply);
  // A count of 500 is cut to 100. An unreadable count becomes 0, and a negative one gives no rows
  // either.
  const auto cant = std::min<std::int64_t>(parseNumber(form["cant"]).value_or(0), maxRows);
  std::vector<Row> rows;
  for (int i = 0; i < cant; ++i) {
    const std::string index = std::to_string(i);
    // The first index with neither field ends the list: a count of 5 with fields for 0 and 1 alone
    // gives two rows.
    if (!form.contains("image" + index) && !form.contains("link" + index)) break;
    rows.push_back({form["image" + index], form["link" + index], plainLine(form["nick" + index]),
                    plainLine(form["score" + index])});
  }
  return rows;
}

bool hasRows(const std::string& reply) {
  const std::vector<Row> rows = parseRows(reply);
  return std::any_of(rows.begin(), rows.end(), [](const Row& row) { return !row.image.empty(); });
}

}  // namespace verbolina::promo
