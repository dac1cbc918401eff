/*
 * Builds the views around a deal: the goal line, the intro's fan of cards, the end panel, the
 * menu's dialogs and the pages of rules. They hold no game logic and report choices through the
 * actions they are given. The intro moves its cards by calling fan for each frame, while the help
 * dialog passes on a page number that matches the states of HowtoPages.
 */
#include "tiles/g8/panels.h"

#include <algorithm>

namespace verbolina::g8 {
namespace {

constexpr int introFrames = 53;
constexpr double restingSpread = 0.6;

// The figures in these texts are typed by hand. The one, three or four columns, the two jokers and
// the two extra cards a level must follow columnsToEmpty, `jokers` and `depthPerLevel`.
void addPlayRules(Page& page) {
  page.point(Icon::touch_app, palette::green,
             "KLEPEJ NA VRCHNÍ KARTY A SLOŽ SLOVO ASPOŇ ZE TŘÍ PÍSMEN. DRUHÉ KLEPNUTÍ KARTU VRÁTÍ.");
  page.point(Icon::style, palette::blue, "KARTY POTVRZENÉHO SLOVA ODLETÍ A POD NIMI SE OTOČÍ DALŠÍ.");
  page.point(Icon::view_column, palette::yellow,
             "VYHRÁVÁŠ, KDYŽ PODLE OBTÍŽNOSTI VYPRÁZDNÍŠ JEDEN, TŘI NEBO ČTYŘI SLOUPCE.");
  page.point(Icon::autorenew, palette::violet,
             "ŽOLÍK VYMĚNÍ VŠECHNY VRCHNÍ KARTY. NA KAŽDÉ ROZDÁNÍ MÁŠ DVA.");
  page.point(Icon::bookmark, palette::orange,
             "V REŽIMECH NA ČAS A RELAX SE HRA ULOŽÍ PO KAŽDÉM VYHRANÉM LEVELU. DALŠÍ LEVEL MÁ VE SLOUPCÍCH "
             "O DVĚ KARTY VÍC.");

  Box& panel = addPanel(page, page.next(146));
  const Card tops[] = {{"S", 3}, {"L", 1}, {"O", 4}, {"V", 2}, {"A", 1}};
  const int beneath[] = {2, 1, 2, 0, 1};
  // A pile with 2 cards beneath has its top card 2 × 27 = 54 above the foot, so the feet line up
  // and the heights differ.
  for (int i = 0; i < 5; ++i) addPile(panel, {58 + 50.0 * i, 68}, tops[i], beneath[i], 27);
}

void addScoringRules(Page& page) {
  page.point(Icon::close, palette::green, "SOUČET HODNOT PÍSMEN SE NÁSOBÍ DÉLKOU SLOVA.");
  page.point(Icon::bolt, palette::yellow, "KOMBO: BODY SE JEŠTĚ NÁSOBÍ POČTEM KARET V BARVĚ TÉ PRVNÍ.");

  Box& panel = addPanel(page, page.next(168, 18));
  // The text below works out this very word: K, L and the second O share colour 2 with the first
  // card, hence the factor 3. Change a letter or colour here and the sum must change too.
  const Card word[] = {{"K", 2}, {"O", 1}, {"L", 2}, {"O", 2}};
  for (int i = 0; i < 4; ++i) addPile(panel, {83 + 50.0 * i, 16}, word[i]);
  panel.add<TextField>("", {12, 90, panel.width() - 24, 66},
                       {"PÍSMENA: 3 + 1 + 3 + 1 = 8\nČTYŘI KARTY, Z TOHO TŘI ZELENÉ\n8 × 4 × 3 = 96 BODŮ", 14,
                        palette::yellow});

  // The 15 points and 5 seconds in these two points repeat `bonusStep` and `secondsPerBonus`.
  page.point(Icon::style, palette::blue,
             "KARETNÍ BONUS: PO VÝHŘE DOSTANEŠ 15 BODŮ ZA KAŽDOU KARTU, KTERÁ ZBYLA NA STOLE.");
  page.point(
      Icon::timer, palette::orange,
      "ČASOVÝ BONUS: V REŽIMU NA ČAS DOSTANEŠ 15 BODŮ ZA KAŽDÝCH ZAPOČATÝCH 5 VTEŘIN, KTERÉ TI ZBYLY.");
  page.point(Icon::emoji_events, palette::pink,
             "KAŽDÝ REŽIM A OBTÍŽNOST MÁ SVŮJ ŽEBŘÍČEK. NAJDEŠ JE V NASTAVENÍ.");
}

}  // namespace

std::string goalText(int difficulty) {
  const int columns = columnsToEmpty(difficulty);
  // The plural SLOUPCE fits 2 to 4 only, which is enough for the 1, 3 or 4 that columnsToEmpty
  // gives.
  return numbered("VYPRÁZDNI ", columns) + (columns == 1 ? " SLOUPEC" : " SLOUPCE");
}

G8IntroAnimation::G8IntroAnimation(Rect box, int style) : Clip(box) {
  for (int i = 0; i < 5; ++i) {
    cards.push_back(&add<LetterStack>("", cardArea, style));
    cards.back()->setScale(1.5);
  }
  fan(restingSpread);
}

// Lays the cards on a shallow arc, with `place` running from -2 to 2. At spread 1 the outer cards
// sit 138 to the side, 20 lower than the middle one and turned by 14; at 0.6 they are 82.8 out and
// turned by 8.4.
void G8IntroAnimation::fan(double spread) {
  double place = -2;
  for (LetterStack* card : cards) {
    const double turn = place++ * spread;
    card->centreOn(area().centre() + Point{turn * 69, turn * turn * 5 - 10}).setRotation(turn * 7);
  }
}

void G8IntroAnimation::play(Action done) {
  constexpr double playMs = (introFrames - 2) * stepMs;
  const Card title[] = {{"K", 2}, {"A", 3}, {"R", 1}, {"T", 4}, {"Y", 2}};
  // The cards turn up one by one, at 250 to 650 ms. Each task copies its card, since `title` is
  // gone once play returns.
  for (int i = 0; i < 5; ++i) after(250 + 100 * i, [this, i, card = title[i]] { cards[i]->showCard(card); });
  const auto showFrame = [this](double share) {
    // Share 0 gives frame 2 and share 1 gives 2 + 51 = 53, the last. The fan is fully open after a
    // third of that time.
    setState(2 + static_cast<int>(share * (introFrames - 2)));
    fan(std::lerp(restingSpread, 1.0, eased(Ease::out, std::min(share * 3, 1.0))));
  };
  animate(playMs, showFrame, std::move(done));
}

G8LevelEndPanel::G8LevelEndPanel(const Outcome& outcome, Action goNext, Action submit, Action exit)
    : LevelEndPanel(outcome.won) {
  add<TextField>("tf_level", next(32, 0), {outcome.level, 26});
  add<TextField>("tf2", next(32, 14), {outcome.verdict, 26});
  addScore(outcome.score);
  // The order must match Next, whose values from 1 pick the button's face.
  addNext({{Icon::play_arrow, palette::green, "DALŠÍ LEVEL"},
           {Icon::replay, palette::green, "ZKUSIT ZNOVU"},
           {Icon::replay, palette::green, "NOVÁ HRA"}},
          outcome.next, std::move(goNext));
  addSubmit(std::move(submit));
  addMenu(std::move(exit));
}

G8MenuDialog::G8MenuDialog(const std::function<void(int)>& showHowto, Action hideHelp)
    : Dialog("JAK HRÁT", Icon::help) {
  // The handlers copy `showHowto`, as the caller's function may not outlive the constructor.
  button("h1", {"PRAVIDLA", Icon::style, palette::green, "KARTY, SLOUPCE A ŽOLÍCI"}).onDown([showHowto] {
    showHowto(1);
  });
  button("h2", {"BODOVÁNÍ", Icon::bolt, palette::yellow, "KOMBO A BONUSY"}).onDown([showHowto] {
    showHowto(2);
  });
  button("btnExit", {"ZAVŘÍT", Icon::close}).onDown(std::move(hideHelp));
}

G8MenuDialog::G8MenuDialog(Action showHowto, Action jumpToGame, Color accent)
    : Dialog("HRAJEŠ POPRVÉ?", Icon::style, accent) {
  setState(2);
  paragraph("PRAVIDLA SI PŘEČTEŠ ZA CHVILKU. NAJDEŠ JE I POZDĚJI V MENU.");
  button("btnHow", {"JAK HRÁT", Icon::help, accent}).onDown(std::move(showHowto));
  button("btnPlay", {"ROVNOU HRÁT", Icon::play_arrow}).onDown(std::move(jumpToGame));
}

void HowtoPages::showState() {
  // Without this, each change of state would lay a new page over the old one.
  removeChildren();
  if (state() == 1)
    addPlayRules(add<Page>("", "PRAVIDLA"));
  else
    addScoringRules(add<Page>("", "BODOVÁNÍ"));
}

}  // namespace verbolina::g8
