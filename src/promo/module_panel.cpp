/*
 * Adapts the shared leaderboard panel to a module: consent, the nick and accepted scores go to the
 * module, and a table row picked by its number sets what differs. The base is built with that
 * row's name-entry rules, then the constructor asks for the name; the overrides add to each state
 * and store an accepted score. A module without a row makes the constructor throw.
 */
#include "promo/module_panel.h"

#include "promo/copies.h"

namespace verbolina::promo {

struct leaderboard::Variant {
  int module;
  NameEntryRules entry;
  bool asksConsent = false;
  // The mode whose accepted score becomes the record's `best`.
  std::optional<int> bestMode;
  // The module has a points and a relax mode, each with a running total.
  bool twoTotals = false;
  bool notesTotal = false;
  bool striped = false;

  // Null leaves out the Next button and the extra room for it.
  void (Module::*next)() = nullptr;
  const char* nextOnResults = "btnNext";
  // Nothing comes next after `bestMode`, or on the module's "intro".
  bool nextRests = false;
};

namespace {

constexpr int relaxMode = 99, grandTotalMode = 100'000;
// What the panel grows by at the bottom for a Next button.
constexpr double nextRoom = 74;

constexpr leaderboard::Variant variants[] = {
    {.module = 2,
     .entry = {false, "", "tf", "ZKUSTE POZDĚJI :("},
     .bestMode = LeaderboardKey::totalMode,
     .notesTotal = true,
     .striped = true},
    {.module = 12,
     .entry = {.restricted = false, .failure = "CONNECTION FAILED"},
     .bestMode = 3,
     .next = &Module::removeL,
     .nextOnResults = "btnNext2",
     .nextRests = true},
    {.module = 16,
     .entry = {.infoName = "info", .failure = "SKÓRE SE NEPODAŘILO ODESLAT"},
     .asksConsent = true,
     .twoTotals = true,
     .next = &Module::startFromLeader},
};

}  // namespace

leaderboard::leaderboard(Module& module, int score)
    : LeaderboardPanel(module.services, copyOf(variants, module).entry),
      module(module),
      variant(copyOf(variants, module)) {
  // Moves up by half of what addNext() adds at the bottom, 37 times shownScale, so that the panel
  // grows evenly both ways.
  if (variant.next) moveTo(position() - Point{0, nextRoom * shownScale / 2});
  // Comes last because the overrides read `module` and `variant`, which are not set while the base
  // is constructed.
  askName(score);
}

bool leaderboard::relaxing() const { return variant.twoTotals && !module.pointsOn(); }

LeaderboardKey leaderboard::key() const { return {module.gameID, relaxing() ? relaxMode : module.gameMode}; }

bool leaderboard::consented() const { return !variant.asksConsent || module.sopic.number("consent") == 1; }

void leaderboard::saveConsent() {
  if (variant.asksConsent) module.saveConsent(1);
}

void leaderboard::accepted(int score) {
  // An empty bestMode equals no mode, so a variant without one never sets `best` here.
  if (module.gameMode == variant.bestMode) module.sopic.set("best", score);
  if (!variant.twoTotals) return;
  if (module.sopic.number("inf") == 2) module.sopic.set(relaxing() ? "relaxSubmit" : "infiniteSubmit", score);
  if (module.gameMode == grandTotalMode) module.savelastsubmit(score);
}

// Anything missing on the way to the two values counts as not sent, which leaves the submit button
// in place.
bool leaderboard::totalAlreadySent() const {
  if (module.screen() != "intro" || module.gameMode != grandTotalMode) return false;
  const Clip* holder = module.child("holder");
  const Clip* tf_total = holder ? holder->child("tf_total") : nullptr;
  const auto lastsubmit = module.sopic["lastsubmit"].number();
  return tf_total && tf_total->shownText() && lastsubmit &&
         *tf_total->shownText() == std::to_string(*lastsubmit);
}

void leaderboard::decorate() {
  if (variant.next) addNext();
  if (state() == 2) {
    // In relax mode the module itself moves to mode 99 here; otherwise key() gives back the mode
    // it already has.
    module.gameMode = key().gameMode;
    return;
  }
  if (variant.twoTotals && totalAlreadySent()) child("btnSubmit")->setVisible(false);
  if (!variant.notesTotal) return;
  const bool total = module.gameMode == LeaderboardKey::totalMode;
  add<TextField>("info", {20, 504, width() - 40, 24},
                 {total ? "SOUČET VŠECH TVÝCH HER" : "", 16, palette::yellow})
      .setState(total ? 2 : 1);
}

void leaderboard::addNext() {
  child("bc")->setBox({0, 0, width(), height() + nextRoom});
  Button& button =
      add<Button>(state() == 1 ? "btnNext" : variant.nextOnResults, {20, height() - 10, width() - 40, 62},
                  {.label = "DALŠÍ HRA", .icon = Icon::play_arrow, .textSize = 20});
  // A resting button is dimmed and gets no handler: for module 12, in mode 3 or on the intro.
  if (variant.nextRests && (module.gameMode == variant.bestMode || module.screen() == "intro"))
    button.setAlpha(0.2);
  else
    button.onDown([this] { std::invoke(variant.next, module); });
}

void leaderboard::decorateRow(Entry& row, int index) {
  if (!variant.striped) return;
  constexpr double shades[] = {0.9, 0.55, 0.25};
  // The pattern repeats every three rows: index 4 gets 0.55 and state 2.
  row.bc.setColor(palette::quiet.faded(shades[index % 3]));
  row.bc.setState(index % 3 + 1);
}

}  // namespace verbolina::promo
