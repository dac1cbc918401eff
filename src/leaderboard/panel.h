#pragma once

#include "common/module.h"
#include "common/services.h"
#include "common/web_request.h"
#include "leaderboard/name_field.h"
#include "leaderboard/protocol.h"
#include "ui/column.h"
#include "ui/scroll_view.h"

namespace verbolina {

// A row of a board.
class Entry : public Clip {
 public:
  static constexpr double rowHeight = 46, scoreWidth = 100;

  Entry(double rowWidth, int index, const BoardRow& row);

  // In the panel's units, the smallest size of its text; and the width of Inter's widest capital, W, in ems.
  static constexpr double smallestSize = 13, widestLetter = 1.07;

  // The nickname in capitals, on two lines where a line of `width` would shrink it below `smallestSize`.
  static std::string rowNick(const std::string& nick, double width);

  Box& bc;
};

// The heading of a board: the game and what its menu calls the board's mode, or that the board counts all
// games. `game` is the loaded module, if any.
std::string boardName(LeaderboardKey key, const Module* game);

// How name entry differs from panel to panel.
struct NameEntryRules {
  bool restricted = true;  // see NameField
  const char* emptyName = "GUEST";
  // The text that tells how the sending goes; it is in state 2 once that has failed.
  const char* infoName = "tf_info";
  const char* failure = "CHYBA :(";
};

// The two steps of a leaderboard: name entry (state 1) and results (state 2). Whose name, consent and board
// it deals with is left to the subclass. It is laid out to be shown at `shownScale`.
class LeaderboardPanel : public Clip {
 public:
  static constexpr double shownScale = 0.85;

  explicit LeaderboardPanel(const Services& services, NameEntryRules rules = {});

  void askName(int score);
  void showResults();

 protected:
  virtual LeaderboardKey key() const = 0;
  // The module whose boards these are, if one is loaded.
  virtual const Module* game() const = 0;
  virtual std::string nick() const = 0;
  virtual void saveNick(const std::string& name) = 0;
  virtual bool consented() const = 0;
  virtual void saveConsent() = 0;
  // The service has taken the score.
  virtual void accepted(int score) = 0;
  virtual void close() = 0;
  // Adds the subclass's own pieces to the step just built.
  virtual void decorate() {}
  virtual void decorateRow(Entry&, int /*index*/) {}

  int score() const { return scoreToSend; }

  const Services& services;

 private:
  class Indicator;

  void beginStep(int step, const std::string& closeName, const char* caption);
  void addConsent();
  void submitMe();
  void finalSubmit();
  void closeConsent();
  // The send.
  void submitResult(int score, const std::string& name);

  void selectTab(Period period);
  void removeEntries();
  void load(Period period);
  void onResLoad(const std::optional<std::string>& reply);

  NameEntryRules rules;
  // Of the screen beneath, whose theme the panel follows.
  Color ground = palette::background;
  int scoreToSend = 0;
  WebRequest request;

  // The pieces of the step on screen; each step removes the last one's.
  Ref<NameField> tf_name;
  Ref<TextField> tf_info;
  Ref<Button> btnSubmit;
  Ref<Dialog> consent;

  std::vector<Ref<Button>> tabs;
  Ref<ScrollView> holder;
  Ref<> mcEmpty;
  Ref<Indicator> mcLoading;
};

}  // namespace verbolina
