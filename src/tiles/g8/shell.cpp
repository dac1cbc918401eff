/*
 * Builds the screens of this tile's shell and keeps what outlasts a single game: the chosen card
 * back and difficulty, and one saved game per mode and difficulty. A press on a mode sets gameMode
 * and moves on to the play screen, with a detour to a rules dialog the first time. Difficulty is
 * read from the record whenever it is needed, and together with the mode it gives one board number
 * that addresses both the save slot and the leaderboard. The settings screen therefore writes a
 * choice to the record first and then redraws from it.
 */
#include "tiles/g8/shell.h"

#include <algorithm>

#include "tiles/g8/play.h"

namespace verbolina::g8 {
namespace {

constexpr Sound ClickSoundWS{"ClickSoundWS", Tune::click};

constexpr SoundRules soundSwitch{.reads = SoundRules::Reads::volumeOrProfile,
                                 .ownKey = SoundRules::OwnKey::mute,
                                 .pressWritesProfile = true,
                                 .gate = SoundRules::Gate::ownMute};

constexpr int modeCount = modes.size();
// Every level adds cards, so a wild stored number must not be dealt.
constexpr int highestSavedLevel = 99;

// Indexed by mode number minus one, so the order must match the mode numbers. If modeCount grew
// without a new row here, the added entry would have a null title.
constexpr Choice modeChoices[modeCount] = {
    {"NA ČAS", Icon::timer, palette::green, "150 VTEŘIN NA KAŽDÝ LEVEL"},
    {"RELAX", Icon::spa, palette::blue, "LEVELY BEZ HODIN"},
    {"SPRINT", Icon::bolt, palette::yellow, "CO NEJVÍC BODŮ ZA DVĚ MINUTY"},
    {"VĚŽ", Icon::castle, palette::pink, "156 KARET V JEDNOM ROZDÁNÍ"},
};
constexpr const char* difficulties[] = {"LEHKÁ", "STŘEDNÍ", "TĚŽKÁ"};
constexpr int difficultyCount = std::size(difficulties);

class G8SettingsButton : public Clip {
 public:
  G8SettingsButton(Rect box, Action showMenu) : Clip(box) {
    add<Button>("btnMenu", area(), {.icon = Icon::settings}).onDown(std::move(showMenu));
  }
};

TextField& addSection(Clip& parent, double y, std::string title, std::string name = "") {
  return addCaption(parent, std::move(name), layout::band(y, 22), std::move(title));
}

}  // namespace

G8Shell::G8Shell(const ModuleContext& context)
    : Shell(context, 306, "settingstumbrellinessss", soundSwitch), sopic_save(openRecord("tumbrellineSSss")) {
  // One slot per mode and difficulty, 4 × 3 = 12, numbered as board() counts them. The default
  // level 0 is what savedGame() reads as no save.
  Record::Entries slots;
  for (int slot = 1; slot <= modeCount * difficultyCount; ++slot)
    slots.emplace_back(numbered("saved", slot), Value::List{0, 0});
  sopic_save.defaults(slots);
  sopic.defaults({{"p1", 0}, {"p2", 0}, {"p3", 0}, {"p4", 0}, {"mute", 0}});
  sopic.defaults({{"styl", 1}});
  sopic.defaults({{"diff", 1}, {"nick", "GUEST"}});

  defineScreen("menu", [this] { menu(); });
  defineScreen("howto", [this] { howto(); });
  defineScreen("settings", [this] { settings(); });
  definePlay("game", [this] { add<G8CardGame>("game", *this); });
  gotoScreen("menu");
}

void G8Shell::picture(Clip& frame) {
  // The eight columns as wide apart as in play, and the whole made smaller to fit.
  const double width = layout::contentWidth, scale = frame.width() / width;
  // The table is made larger by the same factor that setScale() then takes away, so its drawn size
  // equals the frame's.
  Clip& table = frame.add("", Rect::around(frame.area().centre(), width, frame.height() / scale));
  table.setScale(scale);
  const Card tops[] = {{"S", 3}, {"K", 1}, {"L", 2}, {"Á", 4}, {"D", 1}, {"E", 3}, {"J", 2}, {"A", 4}};
  const int beneath[] = {6, 4, 5, 2, 6, 3, 5, 0};
  // Eight columns have seven steps between them, so the last card starts one card width before the
  // right edge.
  const double pitch = (width - cardArea.width) / (columnCount - 1), foot = table.height() - cardArea.height;
  for (int column = 0; column < columnCount; ++column) {
    table.add<Box>("", cardArea.moved(column * pitch, foot).inset(1), {palette::panel, 10});
    addPile(table, {column * pitch, foot}, tops[column], beneath[column], 46);
  }
}

// Falls back to 1 when the read yields no number, because callers use diff() - 1 as an array
// index.
int G8Shell::diff() const { return sopic["diff"].number(1, difficultyCount).value_or(1); }

int G8Shell::styl() const { return sopic["styl"].number(1, styleCount).value_or(1); }

const Choice& G8Shell::modeChoice() const { return modeChoices[gameMode - 1]; }

// Gives nothing for a slot that isn't a pair of numbers, for level 0 and for levels above 99, so a
// caller gets a game only from a usable slot.
std::optional<G8Shell::SavedGame> G8Shell::savedGame(int mode) const {
  const auto pair = sopic_save[numbered("saved", board(mode))].numbers();
  if (!pair || pair->size() != 2 || pair->front() == 0 || pair->front() > highestSavedLevel)
    return std::nullopt;
  return SavedGame{pair->front(), pair->back()};
}

void G8Shell::saveGame(int level, int score) {
  // The level is capped at the same limit that savedGame() checks. Level 120 is stored as 99 and
  // can still be read back, where 120 would count as no save.
  sopic_save.set(numbered("saved", board(gameMode)),
                 Value::List{std::min(level, highestSavedLevel), std::min(score, maxNumber)});
}

void G8Shell::submitScore(int score) { hlavni.submit(score, gameID, board(gameMode)); }

void G8Shell::playClickSound() { playSound(ClickSoundWS, 0.6); }

// The action is copied into the returned handler, which can thus outlive the argument. The click
// comes first, since the action may leave the screen.
Action G8Shell::clicking(Action action) {
  return [this, action] {
    playClickSound();
    action();
  };
}

void G8Shell::menu() {
  gameMode = 1;
  // Sound is on only if neither this game's own switch nor the profile mutes it.
  setAudio(sopic.number("mute") != 1 && !hlavni.muted());
  const Action showMenu = clicking(goes("settings"));
  addMenuHead(80);
  add<G8SettingsButton>("mcSettings", layout::topRight(0), showMenu);
  for (int mode = 1; mode <= modeCount; ++mode) addModeButton(mode);

  add<Button>("btnInfo", layout::band(542, 66),
              {std::string("OBTÍŽNOST: ") + difficulties[diff() - 1], Icon::view_column, palette::quiet,
               goalText(diff()), 16})
      .setState(diff())
      .onDown(showMenu);
  add<Button>("btnHelp", layout::cell(layout::bottom, 0, 2),
              {.label = "JAK HRÁT", .icon = Icon::help, .textSize = 16})
      .onDown(clicking([this] { showHelp(); }));
  add<Button>("btnMenu", layout::cell(layout::bottom, 1, 2),
              {.label = "NASTAVENÍ", .icon = Icon::tune, .textSize = 16})
      .onDown(showMenu);
}

void G8Shell::addModeButton(int mode) {
  const Choice& choice = modeChoices[mode - 1];
  // Rows start at 194, 278, 362 and 446. The last ends at 520, which leaves 22 above the
  // difficulty button at 542.
  const Rect row = layout::band(110 + 84 * mode, 74);
  add<Button>(numbered("b", mode), row, {choice.title, choice.icon, choice.color, choice.note})
      .onDown(clicking([this, mode] { clickMe(mode); }));

  // Added after the button so that it lies over its right end. It stays an empty clip when the
  // mode has no saved game.
  Clip& mark = add(numbered("m", mode), {row.right() - 112, row.y + 9, 102, 24});
  const auto saved = savedGame(mode);
  if (!saved) return;
  mark.setState(2).add<Box>("", mark.area(), {palette::ink, 12});
  mark.add<Glyph>("", {9, 4, 16, 16}, {Icon::bookmark, choice.color});
  // The save holds the last level won, so the badge names the one to play next: a saved 4 reads
  // LEVEL 5.
  mark.add<TextField>("tf", {26, 0, 68, 24}, {numbered("LEVEL ", saved->level + 1), 13});
}

void G8Shell::clickMe(int mode) {
  // Set before firstCheck(), because the dialog's way into the game relies on the mode already
  // being chosen.
  gameMode = mode;
  if (!firstCheck()) gotoScreen("game");
}

bool G8Shell::firstCheck() {
  // Tests whether a number is stored, not its value. This is why the constructor gives firstPlay
  // no default: even a 0 there would suppress the offer.
  if (sopic["firstPlay"].number()) return false;
  // Stored before the player answers, so the offer isn't repeated however the dialog is left.
  sopic.set("firstPlay", 1);
  add<G8MenuDialog>(
      "mcDialog", [this] { showHowto(1); }, clicking(goes("game")), info.accent);
  return true;
}

void G8Shell::showHelp() {
  add<G8MenuDialog>(
      "mcDialog", [this](int page) { showHowto(page); }, clicking([this] { child("mcDialog")->remove(); }));
}

// Plays the click itself, so callers pass it on without clicking(). The page must be set before
// the screen changes, as howto() builds from it.
void G8Shell::showHowto(int page) {
  playClickSound();
  helpShowed = page;
  gotoScreen("howto");
}

void G8Shell::howto() {
  Clip& types = add<HowtoPages>("types").setState(helpShowed);
  addExit(*this, "btnExit", clicking(goes("menu")));
  add<Button>("btnExit2", layout::cell(layout::bottom, 0, 2),
              {.label = "MENU", .icon = Icon::home, .textSize = 16})
      .onDown(clicking(goes("menu")));
  Button& btnMore = add<Button>("btnMore", layout::cell(layout::bottom, 1, 2),
                                {.label = "BODOVÁNÍ", .icon = Icon::bolt, .textSize = 16});
  // Each face names the page the button leads to, not the one on show: on page 1, the rules, it
  // offers the scoring.
  btnMore.setFaces({{Icon::bolt, info.accent, "BODOVÁNÍ"}, {Icon::style, info.accent, "PRAVIDLA"}})
      .setState(helpShowed)
      .onDown(clicking([this, &types, &btnMore] { showMoreInfo(types, btnMore); }));
}

void G8Shell::showMoreInfo(Clip& types, Button& btnMore) {
  // Swaps the two pages: 3 - 1 = 2 and 3 - 2 = 1.
  helpShowed = 3 - helpShowed;
  types.setState(helpShowed);
  btnMore.setState(helpShowed);
}

void G8Shell::settings() {
  addHeading(*this, "NASTAVENÍ");
  addExit(*this, "btnExit", clicking(goes("menu")));
  setMute(*this);
  addStyles();
  addDifficulties();
  addBoards();

  // Must stay a reference to the settings' own string. The button's handler captures it by
  // reference and runs after this method has returned, when a local copy would be gone.
  const std::string& storePage = services.settings.makerStorePage;
  const Rect done = storePage.empty() ? layout::bottom : layout::cell(layout::bottom, 1, 2);
  add<Button>("btnExit2", done, {"HOTOVO", Icon::check, info.accent}).onDown(clicking(goes("menu")));
  if (storePage.empty()) return;
  add<Button>("btnMore", layout::cell(layout::bottom, 0, 2), {"DALŠÍ HRY", Icon::storefront})
      .onDown([this, &storePage] { services.device.openLink(storePage); });
}

void G8Shell::addStyles() {
  // Finds the ticks by name and compares them with the stored style, so it may run only once all
  // of them exist and after setStyl().
  const auto showTicks = [this] {
    for (int style = 1; style <= styleCount; ++style)
      child(numbered("t", style))->setVisible(style == styl());
  };
  addSection(*this, 78, "RUB KARET");
  addPanel(*this, layout::band(106, 124));
  for (int style = 1; style <= styleCount; ++style) {
    const Rect place = layout::cell(layout::band(120, 88).inset(12, 0), style - 1, styleCount);
    addBack(add(numbered("c", style), place).onDown(clicking([this, style, showTicks] {
      setStyl(style);
      showTicks();
    })),
            style);
    // Centred on the lower edge of the card back, at 208, so it spans 194 to 222 and stays inside
    // the panel, which ends at 230.
    Box& tick = add<Box>(numbered("t", style), Rect::around({place.centre().x, place.bottom()}, 28, 28),
                         {info.accent, 14});
    tick.add<Glyph>("", tick.area().inset(4), {Icon::check, palette::ink});
  }
  showTicks();
}

void G8Shell::setStyl(int style) { sopic.set("styl", style); }

void G8Shell::addDifficulties() {
  addSection(*this, 250, "OBTÍŽNOST");
  Clip& mcL = add("mcL", layout::band(344, 36));
  TextField& goal = mcL.add<TextField>("tf", mcL.area(), {"", 16, palette::yellow});
  TextField& boards = addSection(*this, 404, "", "tf_boards");
  // Redraws everything that depends on the difficulty from the record. The buttons must exist
  // before the first call, and a press must store its choice before calling it.
  const auto showChoice = [this, &goal, &boards] {
    for (int each = 1; each <= difficultyCount; ++each)
      child(numbered("d", each))->setState(each == diff() ? 2 : 1);
    goal.setText(goalText(diff()));
    boards.setText(std::string("ŽEBŘÍČKY: ") + difficulties[diff() - 1] + " OBTÍŽNOST");
  };
  for (int each = 1; each <= difficultyCount; ++each) {
    add<Button>(numbered("d", each), layout::cell(layout::band(278, 60), each - 1, difficultyCount),
                {.label = difficulties[each - 1], .textSize = 16})
        .setFaces({{Icon::none}, {Icon::none, palette::yellow}})
        .onDown(clicking([this, each, showChoice, &mcL] {
          sopic.set("diff", each);
          showChoice();
          mcL.setState(2).setScale(1.25).tween({.scale = 1}, 200, Ease::out, [&mcL] { mcL.setState(1); });
        }));
  }
  showChoice();
}

void G8Shell::addBoards() {
  for (int i = 0; i < modeCount; ++i) {
    // The board number is worked out at the press, not here, so the button opens the leaderboard
    // of the difficulty chosen by then.
    add<Button>(numbered("r", i + 1), layout::cell(layout::band(i < 2 ? 432 : 504, 62), i % 2, 2),
                {.label = modeChoices[i].title, .icon = Icon::emoji_events, .textSize = 16})
        .onDown(clicking([this, i] { showRes(board(i + 1)); }));
  }
}

// Undoes board(): mode 3 at difficulty 2 is board 3 + 4 = 7, and 7 gives back index 6 % 4 = 2 and
// difficulty index 6 / 4 = 1.
std::string G8Shell::modeName(int board) const {
  const int mode = (board - 1) % modeCount, difficulty = (board - 1) / modeCount;
  // Both tests are needed before indexing. Board 13 gives difficulty index 3, past the end, while
  // board 0 gives -1 / 4 = 0, which looks valid, but a mode index of -1.
  if (board < 1 || difficulty >= difficultyCount) return {};
  return modeChoices[mode].title + std::string(" · ") + difficulties[difficulty];
}

}  // namespace verbolina::g8
