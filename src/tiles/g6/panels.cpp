/*
 * Builds the panel that slides over the menu and the statistics dialog of a finished game.
 * showRules() and showSettings() both go through open(), which empties the panel, adds heading and
 * exit and slides it up; the caller then adds the content of its page. Settings are not kept here:
 * the buttons change them through the shell and read them back for display. The dialog copies its
 * figures from Rules into text when it is built, so later changes to Rules do not show.
 */
#include "tiles/g6/panels.h"

#include "tiles/g6/shell.h"

namespace verbolina::g6 {
namespace {

// Stands in the order of `modes`, since both are read with the same mode number less 1. The texts
// repeat the amounts there, 25 words and 180 seconds, and have to change with them.
constexpr Choice choices[modes.size()] = {
    {"25 SLOV", "VYTĚŽ Z NICH CO NEJVÍC", Icon::spellcheck, palette::orange,
     "HRA KONČÍ PO 25. SLOVĚ. ČAS NEBĚŽÍ, TAK HLEDEJ TA NEJDELŠÍ."},
    {"NA ČAS", "TŘI MINUTY NA VŠE", Icon::timer, palette::green,
     "MÁŠ TŘI MINUTY. SLOVO, KTERÉ NESTIHNEŠ POTVRDIT, SE NEPOČÍTÁ."},
    {"RELAX", "BEZ OMEZENÍ", Icon::spa, palette::blue,
     "HRAJ, JAK DLOUHO CHCEŠ. HRU UKONČÍŠ PRAPORKEM VLEVO NAHOŘE."},
};

constexpr double outOfView = 800;
// Four words and the caption line make five lines of 17 × 1.55 = 26.35, about 132 together, which
// is what showWords() has left of its 164 after the insets.
constexpr std::size_t bestWordRows = 4;

}  // namespace

const Choice& modeChoice(int mode) { return choices[mode - 1]; }

help_42::help_42(G6Shell& shell) : Box(stageArea.moved(0, outOfView), {shell.ground(), 0}), shell(shell) {
  // The empty handler keeps touches on the panel from reaching the menu beneath.
  onDown([] {});
}

void help_42::open(int page, std::string title) {
  shell.playSound(clickSound);
  removeChildren();
  setState(page).glideTo({0, 0}, 500);
  addHeading(*this, std::move(title));
  addExit(*this, "btnExit", [this] { closeHelp(); });
}

void help_42::closeHelp() {
  shell.playSound(clickSound);
  // The page's children stay while the panel slides away; the next open() removes them, and
  // references to its buttons end there.
  setState(1).glideTo({0, outOfView}, 200);
}

void help_42::showRules(Action start) {
  // gameMode has to be set before this call, as the menu's buttons do.
  const Choice& mode = modeChoice(shell.gameMode);
  open(1, mode.title);
  auto& mod = add<Column>("mod", Rect{}, layout::band(76, 0), Align::left);
  mod.setState(shell.gameMode);
  mod.point(mode.icon, mode.color, mode.rule);
  mod.point(Icon::touch_app, palette::pink,
            "KLEPNI NA SKUPINU ASPOŇ TŘÍ KOSTEK JEDNÉ BARVY. ZMĚNÍ SE V PÍSMENA.");

  Box& sample = addPanel(mod, mod.next(118, 14));
  // The three touching blocks of colour 3 become S, P and E in the same places of the second
  // picture, worth 3 × 3 = 9 as in Rules::take().
  addBlocks(sample, {40, 10, 114, 76}, {"331", "234"});
  sample.add<Glyph>("", Rect::around({sample.width() / 2, 48}, 26, 26),
                    {Icon::arrow_forward, palette::quietText});
  addBlocks(sample, {sample.width() - 154, 10, 114, 76}, {"SP1", "2E4"});
  sample.add<TextField>("", {12, 90, sample.width() - 24, 20},
                        {"TŘI KOSTKY: 3 × 3 = 9 BODŮ", 14, palette::yellow});

  mod.point(Icon::abc, palette::violet,
            "SKLÁDEJ SLOVA Z PÍSMEN KDEKOLI NA DESCE. HODNOTA PÍSMENE SE NÁSOBÍ JEHO POŘADÍM VE SLOVĚ.");
  // The letter values are written out here, not read from getPointsen(); the sum follows
  // Rules::wordScore(), value times place in the word.
  mod.example({.text = "PES", .values = {3, 1, 2}}, "3 × 1 + 1 × 2 + 2 × 3 = 11 BODŮ");
  mod.point(Icon::auto_fix_high, palette::yellow,
            "KDYŽ NEZBUDE SKUPINA TŘÍ KOSTEK, POMOHOU TI TŘI ŽOLÍCI. KAŽDÝ VEZME JAKOUKOLI SKUPINU, "
            "I JEDNU KOSTKU.");
  add<Button>("btnStart", layout::bottom, {"HRÁT", Icon::play_arrow, mode.color}).onDown(std::move(start));
}

void help_42::showSettings() {
  open(2, "NASTAVENÍ");
  addPreview();
  Button& btnPoints =
      add<Button>("btnPoints", layout::band(512, 72),
                  {"LÉTAJÍCÍ BODY", Icon::toggle_off, palette::quiet, "ZISK VYLETÍ NAD DESKU"});
  btnPoints
      .setFaces({{Icon::toggle_off, palette::quiet, "LÉTAJÍCÍ BODY: NE"},
                 {Icon::toggle_on, palette::green, "LÉTAJÍCÍ BODY: ANO"}})
      .setState(shell.scoringEffect() ? 2 : 1)
      .onDown([this, &btnPoints] {
        // The shell turns the setting over first, then the button takes its face from the stored
        // value: 2 for on, 1 for off.
        shell.showPoints();
        btnPoints.setState(shell.scoringEffect() ? 2 : 1);
      });
  add<Button>("btnStart", layout::bottom, {"HOTOVO", Icon::check, shell.info.accent}).onDown([this] {
    closeHelp();
  });
}

void help_42::addPreview() {
  constexpr Rect frame = layout::band(80, 328);
  auto& bc = add<G6Background>("bc", frame, shell.bckind());
  add<Box>("", frame.inset(1), {palette::quiet, 16, 2});
  addBlocks(*this, frame.inset(84, 82), {"1132", "4HRA", "2243"});

  const auto note = [this] { return numbered("POZADÍ ", shell.bckind()) + numbered(" Z ", backgroundCount); };
  Button& btnBc =
      add<Button>("btnBc", layout::band(428, 72), {"DALŠÍ POZADÍ", Icon::wallpaper, palette::quiet, note()});
  btnBc.onDown([this, &bc, &btnBc, note] {
    // setBc() moves the menu's own background on and stores its number, so it comes first; the
    // panel colour, the preview and the note then follow from that number.
    shell.setBc();
    setColor(shell.ground());
    bc.setState(shell.bckind());
    btnBc.setNote(note());
  });
}

G6StatsPanel::G6StatsPanel(G6Shell& shell, const Rules& rules)
    : Dialog("STATISTIKA", Icon::bar_chart, shell.info.accent) {
  const auto addFigure = [this](const char* name, const char* caption, int value) {
    const Rect row = next(30, 0);
    addCaption(*this, "", row, caption, Align::left);
    add<TextField>(name, row, {.text = std::to_string(value), .size = 19, .align = Align::right});
  };
  addFigure("tf_words", "BODY ZA SLOVA", rules.pointsLetters);
  addFigure("tf_puzzle", "BODY ZA KOSTKY", rules.pointsBlocks);
  addFigure("tf_total", "SLOV CELKEM", rules.totalWords);
  addFigure("tf_unique", "RŮZNÝCH SLOV", rules.foundWords.count());
  showWords(rules.foundWords);
  button("btnExit", {"ZAVŘÍT", Icon::close, shell.info.accent}).onUp([this, &shell] {
    shell.playSound(clickSound);
    setState(1);
  });
  setState(1);
}

void G6StatsPanel::showWords(const FoundWords& found) {
  std::vector<FoundWord> rows = found.newSort();
  // The minimum keeps a shorter list as it is, where a plain resize to four would add empty rows.
  rows.resize(std::min(rows.size(), bestWordRows));
  std::string words, points;
  for (const FoundWord& row : rows) {
    words += "\n" + row.word;
    points += numbered("\n", row.points);
  }

  // The lists begin with an empty line, in which their caption stands.
  const Rect panel = next(rows.empty() ? 56 : 164, 8).inset(0, 8), lists = panel.inset(14, 8);
  add<Box>("", panel, {palette::background});
  addCaption(*this, "", {lists.x, lists.y, lists.width, 24},
             rows.empty() ? "TENTOKRÁT ŽÁDNÉ SLOVO" : "NEJLEPŠÍ SLOVA");
  add<TextField>("tf_best", lists,
                 {.text = words, .size = 17, .align = Align::left, .fromTop = true, .lineHeight = 1.55});
  // Same box, size and line height as the word list, so that each score stands level with its
  // word.
  add<TextField>("tf_bestscore", lists,
                 {.text = points,
                  .size = 17,
                  .color = palette::yellow,
                  .align = Align::right,
                  .fromTop = true,
                  .lineHeight = 1.55});
}

void G6StatsPanel::showState() { state() == 2 ? show() : hide(); }

}  // namespace verbolina::g6
