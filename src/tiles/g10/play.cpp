/*
 * Joins the player's touches to the rules and shows the result. A handler first changes `rules`,
 * then `showBoard` and `showWord` redraw from them, so the clips hold no second copy of the game
 * to keep in step. `showBoard` also decides whether a tile reacts to the press or to the lift.
 * Tiles obey only while `allowed` is set, which happens a moment after the start or after the end
 * dialog is closed.
 */
#include "tiles/g10/play.h"

#include "tiles/g10/shell.h"
#include "ui/effects.h"

namespace verbolina::g10 {
namespace {

using Use = Tlacitko10::Use;

constexpr Sound PlaceSound{"PlaceSound", Tune::success};

constexpr double boardScale = 0.93;
constexpr Rect wordPanel = layout::band(66, 38);
constexpr Point boardCentre{stageArea.centre().x, 365};
constexpr Rect helpBox{layout::margin, 630, 210, 48};
constexpr Rect submitBox{234, 630, 140, 48};

Rect cellOf(int tile) { return cellBox(columnOf(tile), rowOf(tile)); }

// Points on a pill, legible over any tile.
TextField& addPill(Clip& parent, std::string name, Color color) {
  // The dark pill shows as a rim of 2 around the coloured one.
  parent.add<Box>("", parent.area(), {palette::background, parent.height() / 2});
  parent.add<Box>("", parent.area().inset(2), {color, parent.height() / 2});
  return parent.add<TextField>(std::move(name), parent.area().inset(8, 0),
                               {"", parent.height() * 0.56, palette::ink});
}

}  // namespace

// The clips must all exist before the first `showBoard` and `showWord`, which use the frame, the
// bubble and the submit button without testing for them.
Play::Play(G10Shell& shell, Rules& rules) : shell(shell), rules(rules) {
  buildTlacitka();
  addWordRow();
  addHelp();
  addButtons();
  addPopups();
  showBoard();
  showWord();
  setAllowement();
}

void Play::buildTlacitka() {
  holder =
      &shell.add("holder", Rect::around(boardCentre, columns * pitch, rows * pitch)).setScale(boardScale);
  // A tile's index here is its number in the rules, also for a cell that is gone: its tile is
  // hidden, not left out. The press handlers come from `showBoard`.
  for (int i = 0; i < tileCount; ++i) {
    const Cell& cell = rules.arr_letters[i];
    Tlacitko10& tile = holder->add<Tlacitko10>("", cellOf(i), cell.letter);
    tile.setVisible(!cell.gone).onOver([this, i] { rollMe(i); }).onOut([this] { rollMeOut(); });
    tiles.push_back(&tile);
  }
  // Cell 0 is only a starting place; `showBoard` moves the frame to the cage.
  sablona = &holder->add<Template>("sablona", cellOf(0));
}

void Play::addWordRow() {
  tf_score = &addCounter(shell, "tf_score", layout::topMiddle, Icon::star).field;
  tf_score->setColor(palette::yellow);
  shell.add<Box>("", wordPanel, {palette::panel, 14});
  tf_res = &shell.add<TextField>("tf_res", wordPanel.inset(72, 0), {.size = 24});
  tf_tempscore =
      &shell.add<TextField>("tf_tempscore", {wordPanel.right() - 72, wordPanel.y, 58, wordPanel.height},
                            {"", 17, palette::green, Font::bold, Align::right});
}

// The box lies over a reminder of the difficulty.
void Play::addHelp() {
  const Difficulty& difficulty = shell.difficulty();
  Box& reminder = shell.add<Box>("", helpBox, {palette::panel, 12});
  reminder.add<TextField>("", {14, 5, 186, 20},
                          {difficulty.title, 14, difficulty.color, Font::bold, Align::left});
  reminder.add<TextField>("", {14, 25, 186, 18},
                          {difficulty.note, 12, palette::quietText, Font::plain, Align::left});

  help = &shell.add<Box>("help", helpBox, {palette::quiet, 12}).setVisible(!shell.helped);
  help->add<TextField>(
      "tf", {12, 0, 158, help->height()},
      {"KLEPNI A ZAMKNI KLEC,\nPAK V NÍ SLOŽ SLOVO", 12, palette::white, Font::bold, Align::left});
  // The touch area is 44 wide, twice the size of the icon drawn in it.
  Clip& btnClose = help->add("btnClose", {help->width() - 44, 0, 44, help->height()});
  btnClose.add<Glyph>("", Rect::around(btnClose.area().centre(), 22, 22), {Icon::close});
  btnClose.onUp([this] { closeHelp(); });
}

void Play::addButtons() {
  // The hints cover the word only while the pointer rests on their button.
  const auto hint = [this](Clip& button, const char* text) {
    // Only the pointer is kept, so the text must outlive the button, as a string literal does.
    button.onOver([this, text] { rollInfo(text); }).onOut([this] { eraseInfo(); });
  };
  shell.add<Button>("btnExit", layout::topLeft(0), {.icon = Icon::flag}).onUp([this] { over(); });
  Button& btnHow = shell.add<Button>("btnHow", layout::topLeft(1), {.icon = Icon::help});
  btnHow.onDown([this] { shell.howto(); });
  hint(btnHow, "SHOW HELP!");
  // It ends the game so that its score can be sent: the look of every button that sends a score, not the
  // trophy of the boards.
  Button& btnScore = shell.add<Button>("btnScore", layout::topRight(1), {.icon = Icon::upload});
  btnScore.onDown([this] { over(); });
  hint(btnScore, "SUBMIT SCORE!");
  shell.setMute(shell);
  btnSubmit = &shell.add<SubmitButton>("btnSubmit", submitBox);
  btnSubmit->onDown([this] { submit(); });
}

void Play::addPopups() {
  // A child of the board, so that it can be placed by a tile's cell and shares the board's scale.
  bonus = &holder->add("bonus", {0, 0, 62, 32}).setVisible(false);
  tf_bonus = &addPill(*bonus, "tf_bonus", palette::mint);
  mcAdd = &shell.add("mcAdd", {wordPanel.x, wordPanel.y, 78, wordPanel.height}).setVisible(false);
  tf_add = &addPill(mcAdd->add("mc", mcAdd->area()), "tf_add", palette::green);
  cage = &shell.add<Preview>("cage");
}

void Play::rollMe(int tile) {
  if (!allowed) return;
  rules.aim(tile);
  showBoard();
}

// Not held back by `allowed`: leaving a tile withdraws the aim even while the board is frozen.
void Play::rollMeOut() {
  rules.aim(std::nullopt);
  showBoard();
}

void Play::pressTlacitko(int tile) {
  if (!allowed) return;
  // The rules decide what the press means. The calls below must follow it, since they read the
  // word and the cage as it left them.
  const Rules::Tap tap = rules.press(tile);
  if (tap == Rules::Tap::locked) shell.playSound(insertSound);
  if (tap == Rules::Tap::added) writeChar(tile);
  // After a release the mouse still points at the tile.
  rollMe(tile);
  showWord();
}

// The letter is in the word already; from the fourth on, its bonus flies up from the tile.
void Play::writeChar(int tile) {
  shell.playSound(insertSound);
  // The first three letters give 0 and show nothing; by the rules on the help page the fourth
  // shows +20 and the fifth +30.
  const int points = letterBonus(rules.wordLength());
  if (points == 0) return;
  tf_bonus->setText(numbered("+", points));
  bonus->centreOn(cellOf(tile).centre()).setState(2).setVisible(true);
  pop(*bonus);
  // The 100 are board units, which at a scale of 0.93 make 93 on the stage.
  bonus->tween({.y = bonus->position().y - 100}, 1000, Ease::linear, [this] { hideBonus(); });
}

void Play::hideBonus() { bonus->setState(1).setVisible(false); }

void Play::submit() {
  // The help goes away even if the rules turn the word down, but only `closeHelp` notes in the
  // shell that it has been dealt with.
  help->setVisible(false);
  const auto scored = rules.submit();
  if (!scored) return;
  shell.playSound(PlaceSound);
  // The rules have changed the cells by now, while the tiles still show the old letters. `retire`
  // brings them in line one by one, and `showBoard` leaves letters alone.
  for (const int tile : scored->tiles) retire(tile);
  showBoard();
  showWord();
  showPoints(scored->points);
}

// A cell that is gone shrinks for good and takes no more touches. Any other gets its new letter at
// scale 0, where the swap is not seen, and is back at full size after 400 ms.
void Play::retire(int tile) {
  if (rules.arr_letters[tile].gone)
    tiles[tile]->setTouchable(false).tween({.scale = 0}, 500);
  else
    tiles[tile]->tween({.scale = 0}, 200, Ease::linear, [this, tile] { showNewLetter(tile); });
}

void Play::showNewLetter(int tile) {
  tiles[tile]->setLetter(rules.arr_letters[tile].letter);
  tiles[tile]->tween({.scale = 1}, 200);
}

void Play::showPoints(int points) {
  tf_add->setText(numbered("+", points));
  // The last fade left the alpha at 0, so it has to be set back before the next.
  mcAdd->setState(2).setVisible(true).setAlpha(1);
  mcAdd->tween({.alpha = 0}, 900, Ease::in, [this] { mcAdd->setState(1).setVisible(false); });
  pop(*mcAdd);
  pop(*tf_score);
}

void Play::showBoard() {
  for (int i = 0; i < tileCount; ++i) {
    const bool caged = rules.inCage(i);
    // Being used outranks being caged, and tiles outside are dimmed only once the cage is locked.
    tiles[i]->show(rules.used(i) ? Use::used : caged ? Use::caged : Use::free, rules.locked() && !caged);
    // Letters are typed by the press; the cage is placed by the lift, so that a finger can slide to aim.
    const TouchHandler press = [this, i] { pressTlacitko(i); }, none;
    const bool typing = rules.locked() && caged;
    // Both handlers are set every time, one of them to nothing, so that none is left over from
    // before the cage was locked or released. The lift that locks the cage cannot type a letter as
    // well, because its own press is already past.
    tiles[i]->onDown(typing ? press : none).onUp(typing ? none : press);
  }
  sablona->setVisible(rules.cage().has_value());
  cage->setVisible(rules.cage() && !rules.locked());
  // Without a cage there is no first tile to read below.
  if (!rules.cage()) return;
  sablona->moveTo(cellOf(rules.cage()->front()).origin());
  sablona->setLocked(rules.locked());
  // The bubble lies on the stage and not on the scaled board, so it needs the frame's stage box,
  // taken after the frame has moved.
  cage->show(rules, sablona->stageBox(), wordPanel.y);
}

void Play::showWord() {
  // One answer from the rules drives both the offer and the state of the button.
  const bool lit = rules.checkRes();
  tf_res->setText(rules.word());
  tf_tempscore->setText(rules.wordLength() > 0 ? numbered("+", rules.tempScore()) : "0");
  tf_score->setText(rules.score);
  btnSubmit->offer(lit).setState(lit ? 2 : 1);
}

void Play::setAllowement() {
  // The timer is kept so that `over` can stop it. Until it fires, presses on tiles do nothing.
  allowPlay = after(600, [this] { allowed = true; });
}

void Play::closeHelp() {
  help->setVisible(false);
  shell.helped = true;
}

void Play::over() {
  closeHelp();
  shell.playSound(insertSound);
  allowed = false;
  // A timer begun less than 600 ms ago would otherwise thaw the board under the dialog.
  allowPlay.stop();
  // The buttons still work below the dialog, so this can run again while it is open; that plays
  // the sound but adds no second dialog.
  if (mcOver) return;
  mcOver = shell.add<EndDialog>(
      "mcOver", [this] { closeGame(); }, [this] { closeDialog(); });
  // Only the board is frozen; the buttons keep working under the dimming.
  mcOver->child("blocker")->setTouchable(false);
}

void Play::rollInfo(const char* text) { tf_res->setText(text); }

// The word is read afresh, so it is right even if it changed while the hint was showing.
void Play::eraseInfo() { tf_res->setText(rules.word()); }

void Play::closeGame() {
  shell.playSound(insertSound);
  shell.gotoScreen("over");
}

void Play::closeDialog() {
  shell.playSound(insertSound);
  // The board comes back only after the same wait as at the start.
  setAllowement();
  mcOver->remove();
}

}  // namespace verbolina::g10
