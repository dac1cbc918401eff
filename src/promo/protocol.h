#pragma once

#include <vector>

#include "common/services.h"

// The promotion service. Every request has a random part, so that no cache answers it.
namespace verbolina::promo {

inline constexpr int maxRows = 100;

Request iconRequest(const Services& services);
Request moreGamesRequest(const Services& services, const std::string& typ);
Request recentScoresRequest(const Services& services);

// The store link of the promoted app; nothing if the reply names none.
std::optional<std::string> parseIcon(const std::string& reply);

// `nick` and `score` are each one plain line; the addresses are as they came.
struct Row {
  std::string image, link, nick, score;
};

// The rows that the reply really holds, whatever its count claims.
std::vector<Row> parseRows(const std::string& reply);

// Whether a reply has anything to show. One that has nothing counts as no reply.
inline bool hasIcon(const std::string& reply) { return parseIcon(reply).has_value(); }
bool hasRows(const std::string& reply);

}  // namespace verbolina::promo
