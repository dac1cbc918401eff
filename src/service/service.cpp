/*
 * Answers the leaderboard's requests by path: submit checks a form and stores its score, load
 * reads a board, and a few promotion paths get fixed replies. The helpers throw Refusal for bad
 * input, which answer turns into a reply with that status, while a DatabaseError becomes a 503.
 * Database work goes through withStore, which opens the file on first use and tries once more
 * after setting a damaged one aside.
 */
#include "service/service.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "common/text.h"
#include "service/nickname.h"
#include "service/scores.h"

namespace verbolina {
namespace {

// Carries the HTTP status for the reply along with its reason, which answer sends as the body.
struct Refusal : std::runtime_error {
  Refusal(int status, const std::string& reason) : runtime_error(reason), status(status) {}

  int status;
};

const std::string& field(const Form& form, const std::string& name) {
  const auto found = form.find(name);
  if (found == form.end()) throw Refusal(400, name + " is missing");
  return found->second;
}

std::int64_t number(const Form& form, const std::string& name) {
  const auto value = parseNumber(field(form, name));
  if (!value || *value < 0) throw Refusal(400, name + " must be a whole number from 0 up");
  return *value;
}

std::int64_t score(const Form& form) {
  const std::int64_t score = number(form, "score");
  if (score > scores::maxScore)
    throw Refusal(400, "score must be at most " + std::to_string(scores::maxScore) + ", which no game gives");
  return score;
}

// Only a missing field counts as 0; one that is present but malformed is still refused.
std::int64_t numberOrZero(const Form& form, const std::string& name) {
  return form.contains(name) ? number(form, name) : 0;
}

std::string nickname(const Form& form) {
  try {
    return keptNickname(field(form, "nickname"), Service::maxNickLetters);
  } catch (const std::invalid_argument& refused) {
    throw Refusal(400, refused.what());
  }
}

// A missing datum reads as 0 and so asks for the board of all time. Days are consecutive numbers,
// so yesterday is today less one, across months and years too.
scores::Day period(const Form& query, scores::Day today) {
  switch (numberOrZero(query, "datum")) {
    case 0: return scores::allTime;
    case 1: return today;
    case 2: return today - 1;
    default: throw Refusal(400, "datum must be 1 for today or 2 for yesterday");
  }
}

// Rows are numbered from 0 in order of rank: two entries give cant=2, then nick0, score0, nick1
// and score1. An empty board gives just cant=0.
std::string encodeBoard(const std::vector<scores::Entry>& entries) {
  std::vector<std::pair<std::string, std::string>> variables{{"cant", std::to_string(entries.size())}};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    variables.emplace_back("nick" + std::to_string(i), entries[i].nick);
    variables.emplace_back("score" + std::to_string(i), std::to_string(entries[i].score));
  }
  return encodeForm(variables);
}

}  // namespace

Service::Service(const std::filesystem::path& dataDir, Clock clock)
    : file(dataDir / "scores.db"), clock(std::move(clock)) {}

std::optional<Service::Reply> Service::answer(const Request& request) {
  const std::size_t mark = request.url.find('?');
  const std::string path = request.url.substr(0, mark);
  // The test is needed because npos + 1 wraps to 0, which would make the whole address the query.
  const std::string query = mark == std::string::npos ? "" : request.url.substr(mark + 1);
  try {
    if (path == "submitAir.php") return Reply{200, submit(request.form)};
    if (path == "loadAir.php") return Reply{200, load(decodeForm(query))};
  } catch (const Refusal& refusal) {
    return Reply{refusal.status, refusal.what() + std::string("\n")};
  } catch (const DatabaseError& error) {
    // exchange returns the message before this one, so a fault that repeats with every request is
    // printed once, until a different one comes.
    if (std::exchange(lastFault, error.what()) != error.what())
      std::fprintf(stderr, "%s cannot be used (%s). The leaderboard is out of order.\n", file.c_str(),
                   error.what());
    return Reply{503, "the scores cannot be reached\n"};
  }
  // There are no other apps to promote.
  if (path == "promo/loadAndroidIcon.php") return Reply{200, "image=&link="};
  if (path == "promo/loadAndroidMore.php" || path == "promo/loadScoresIOS.php") return Reply{200, "cant=0"};
  return std::nullopt;
}

void Service::checkStore() {
  // Only a write shows that a file is read-only.
  withStore([](Database& store) { store.run("PRAGMA user_version = 1"); });
}

std::string Service::submit(const std::optional<std::string>& body) {
  if (!body) throw Refusal(400, "a score must be sent by POST");
  if (body->size() > maxFormBytes) throw Refusal(413, "the request is too large");
  const Form form = decodeForm(*body);
  // All fields are read before the store is touched, so a refused request neither opens nor
  // changes it.
  const scores::Entry entry{nickname(form), score(form)};
  const scores::Board board{number(form, "gameid"), numberOrZero(form, "gameMode")};
  withStore([&](Database& store) { scores::add(store, board, scores::localDay(clock()), entry); });
  return "ok=1";
}

std::string Service::load(const Form& query) {
  const scores::Board board{number(query, "gameid"), numberOrZero(query, "mod")};
  const scores::Day day = period(query, scores::localDay(clock()));
  std::vector<scores::Entry> entries;
  withStore([&](Database& store) { entries = scores::best(store, board, day); });
  return encodeBoard(entries);
}

// The store may be too large to check when it is opened, so damage can show in any request.
void Service::withStore(const std::function<void(Database&)>& work) {
  // The work may run twice, so it must bear repeating: load assigns its entries rather than
  // appending them. A second failure goes up to the caller.
  try {
    tryWithStore(work);
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    // tryWithStore has already dropped its database by now, so the retry opens the file afresh and
    // creates the tables again.
    setAside(file, error);
    tryWithStore(work);
  }
}

void Service::tryWithStore(const std::function<void(Database&)>& work) {
  try {
    if (!database) scores::createTables(database.emplace(file));
    work(*database);
  } catch (const DatabaseError&) {
    // Also covers a failure in createTables: without the reset, a database that lacks its tables
    // would pass for a ready one next time.
    database.reset();
    throw;
  }
}

}  // namespace verbolina
