#pragma once

#include "kit/dialogs.h"
#include "phrase/g3/art.h"

namespace verbolina::g3 {

// Rests out of view with the credits, state 1, and comes into view with the rules, state 2.
class CreditsPanel : public Page {
 public:
  CreditsPanel();

  // With `start`, the way back starts a game instead.
  void showRules(Action start = {});

 private:
  void addRules();
  void sendAway();

  Ref<> page, btnBack;
  Ref<G3PathHowto> howto;
};

// The way into a Classic game: it starts one, or asks whether to continue the saved one.
class G3StartPanel : public ResumeDialog {
 public:
  G3StartPanel(Action startGame, Action resume, Action restart);

  void start() { setState(starting); }
  void ask(const std::string& saved);

 private:
  static constexpr int starting = 2, asking = 3;

  void showState() override;

  Action startGame;
};

// Tells that the board had no word left. State 1 at rest, 2 while it shows.
class G3Popup : public Box {
 public:
  explicit G3Popup(Rect box);

 private:
  void showState() override { setVisible(state() == 2); }
};

}  // namespace verbolina::g3
