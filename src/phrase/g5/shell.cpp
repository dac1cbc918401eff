/*
 * Runs the screens of one game: the menu picks a mode, the play screen builds the rules for it,
 * and the last screen hands in the score. The chosen mode travels from screen to screen in
 * gameMode, and the rules stay in an optional member so that the score can still be read after
 * play. The bank of seconds lives in the stored profile and is read anew for each game.
 */
#include "phrase/g5/shell.h"

#include "kit/results.h"
#include "phrase/g5/mode_help.h"
#include "phrase/g5/play.h"
#include "promo/link_row.h"

namespace verbolina::g5 {
namespace {

using phrase::Limit;

constexpr Sound StoneHit{"StoneHit", Tune::click};
constexpr Sound endSound{"endSound", Tune::over};

// The number identifies a row for modeOf and modeName; the order of the rows only sets their place
// in the menu. The texts repeat the amounts in the terms (90, 30, 20) and the 30 seconds of
// longestOvertime, so they have to change together.
constexpr phrase::Mode modes[] = {
    {2,
     "btnTime",
     "NA ČAS",
     "90 VTEŘIN A ČAS Z BANKY",
     Icon::timer,
     palette::pink,
     {Limit::seconds, 90},
     "MÁŠ 90 VTEŘIN. POTOM HRAJEŠ JEŠTĚ AŽ 30 VTEŘIN ZE SVÉ BANKY."},
    {1,
     "btn30",
     "30 TAHŮ",
     "TAH JE VÝMĚNA I SLOVO",
     Icon::touch_app,
     palette::orange,
     {Limit::moves, 30},
     "ČAS NEBĚŽÍ. KAŽDÁ VÝMĚNA I KAŽDÉ SLOVO TĚ STOJÍ JEDEN ZE TŘICETI TAHŮ."},
    {3,
     "btnPuzzle",
     "HLAVOLAM",
     "20 VÝMĚN, PÍSMEN UBÝVÁ",
     Icon::extension,
     palette::violet,
     {Limit::swaps, 20},
     "MÁŠ 20 VÝMĚN A NOVÁ PÍSMENA NEPADAJÍ. HRAJEŠ, DOKUD ZBÝVÁ SLOVO NEBO VÝMĚNA."},
    {4,
     "btnRelax",
     "RELAX",
     "BEZ HODIN A BEZ LIMITU",
     Icon::spa,
     palette::mint,
     {},
     "HRAJ, JAK DLOUHO CHCEŠ. BODY SI ZAPÍŠEŠ PRAPORKEM NAHOŘE."},
};

}  // namespace

G5Shell::G5Shell(const ModuleContext& context) : Shell(context, 289, "rategame", {}) {
  sopic.defaults({{"nick", "GUEST"}, {"score", 0}, {"best", 0}});
  sopic.defaults({{"score", 0}, {"best", 0}});
  // The key that savedSeconds reads and saveSeconds adds to. A bank of 180 is enough for six full
  // overtimes of 30 seconds.
  sopic.defaults({{"savedSeconds", 180}});
  gameMode = 2;

  defineScreen("menu", [this] { menu(); });
  definePlay("game", [this] { game(); });
  defineScreen("over", [this] { over(); });
  gotoScreen("menu");
}

void G5Shell::picture(Clip& frame) {
  // Rows count from 0, so row 2 is the third line of the text, and the six cells spell VÝMĚNA.
  phrase::Path word;
  for (int column = 0; column < grid.columns; ++column) word.push_back(grid.cellAt(column, 2));
  phrase::addStill(
      frame, frame.area(), grid,
      "K O Ř T A S\nL E N D O P\nV Ý M Ě N A\nT A K O L Í\nS U R E Z N\nO D Á V I T\nP Ě L Í K O", word);
}

Action G5Shell::clickButton(Action action) {
  return [this, action] {
    action();
    playSound(StoneHit, 2);
  };
}

void G5Shell::startGame() {
  // The total's button could change the mode meanwhile.
  after(20, [this, mode = gameMode] {
    // The mode was copied when startGame was called; it must be back in place before game() looks
    // up its terms.
    gameMode = mode;
    gotoScreen("game");
  });
}

void G5Shell::menu() {
  followProfile();
  stopSounds();
  setMute(*this);
  addMenuHead(80);
  promo::LinkRow(*this).linkPanel();
  // Made before the rows, because their handlers keep a reference to it. Choosing a mode only
  // opens this help, and startGame is the action handed to it.
  auto& howto = add<G5ModeHelp>("howto", [this] { startGame(); });
  int place = 0;
  for (const phrase::Mode& mode : modes) {
    // The increment takes effect before the next statement, so the first row lies at 196 and gets
    // s1, the second at 282 and s2.
    const Rect row = layout::band(196 + 86 * place++, 76);
    addMode(row, mode.button, mode.look(), numbered("s", place), mode.number)
        .onDown(clickButton([this, &howto, &mode] {
          gameMode = mode.number;
          howto.showHow(mode);
        }));
  }
  const Rect strip = layout::band(550, 60);
  addBank(*this, strip);
  addTotal("score", "s100");
  // Shares the strip with the bank bar and covers it. It shows only while exactly two games have
  // been finished in this visit, not after one or three.
  add<phrase::RatePrompt>("rateit", strip, services)
      .setVisible(gc == 2 && sopic.number("dontshow") != 1 && !services.settings.storeId.empty());
}

TextField& G5Shell::addBank(Clip& parent, Rect box) {
  addPanel(parent, box);
  parent.add<Glyph>("", Rect::around({box.x + 30, box.centre().y}, 28, 28), {Icon::savings, info.accent});
  parent.add<TextField>("", {box.x + 56, box.y, 190, box.height},
                        {.text = "VTEŘINY V BANCE", .align = Align::left});
  // The number is written once; whoever changes the bank later has to update the returned field.
  return parent.add<TextField>("tf_bank", {box.right() - 96, box.y, 80, box.height},
                               {std::to_string(savedSeconds()), 22, info.accent, Font::bold, Align::right});
}

void G5Shell::game() {
  // Destroys the rules of the previous game. G5Game keeps a reference to the new ones, so they
  // must exist before it is added and stay as long as it does.
  rules.emplace(services.words, services.random, phrase::modeOf(modes, gameMode).terms, savedSeconds());
  setMute(*this);
  add("mcScore");
  auto& lvlInfo = add<G5LimitCountdown>("lvlInfo", *this);
  add<G5Game>("game", *this, *rules, lvlInfo);
  // It had to be added before the game, which takes a reference to it, and is now brought above
  // the board.
  lvlInfo.raise();
}

// The leaderboard covers this screen, and the host leaves it when the leaderboard closes.
void G5Shell::over() {
  // Needs a game to have been played, as the rules are set up only in game().
  const int score = rules->score.value();
  playSound(endSound);
  submitSc(score);
  ++gc;
  sopic.add("score", score);
  hlavni.saveScore(score);
  addFinalScore(*this, score, info.accent);
}

std::string G5Shell::modeName(int board) const { return phrase::modeTitle(modes, board); }

}  // namespace verbolina::g5
