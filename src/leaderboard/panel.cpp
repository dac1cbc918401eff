/*
 * Runs a panel with two steps: entering a name for a score, and reading the boards. Submitting
 * goes from `submitMe` through the consent dialog, if consent is still needed, to `finalSubmit`
 * and `submitResult`, and a score that was taken leads on to `showResults`. There each tab press
 * clears the list and requests one period's board, which `onResLoad` turns into rows or a sign.
 * Both steps start with `beginStep`, which discards the children of the step before, so the stored
 * references to widgets hold only within their own step.
 */
#include "leaderboard/panel.h"

#include "common/text.h"

namespace verbolina {
namespace {

constexpr double panelWidth = 424, panelHeight = 640;

constexpr Rect band(double y, double height) { return {20, y, panelWidth - 40, height}; }

// Of the lesser texts, and of the score to send, on the panel over this ground.
constexpr Color quietInkOver(Color ground) { return palette::quietInkOn(palette::panelOn(ground)); }
constexpr Color scoreInkOver(Color ground) {
  return palette::isLight(ground) ? palette::ink : palette::yellow;
}
constexpr Color failureInkOver(Color ground) {
  // Coral is darkened halfway towards the ink to stand out on a light panel.
  return palette::isLight(ground) ? palette::coral.mixed(palette::ink, 0.5) : palette::coral;
}

}  // namespace

std::string boardName(LeaderboardKey key, const Module* game) {
  if (key.gameID == LeaderboardKey::overallID) return "BODY ZE VŠECH HER";
  // The game's own names are used only for its own boards; a missing game or another game's key
  // gets the general heading.
  if (!game || game->gameID != key.gameID) return "ŽEBŘÍČEK";
  std::string mode = game->modeName(key.gameMode);
  // The game's own name for the total mode wins. A mode without a name leaves the title alone.
  if (mode.empty() && key.gameMode == LeaderboardKey::totalMode) mode = "CELKEM";
  return mode.empty() ? game->info.title : game->info.title + std::string(" · ") + mode;
}

Entry::Entry(double rowWidth, int index, const BoardRow& row)
    : Clip({0, index * rowHeight, rowWidth, rowHeight}),
      bc(add<Box>("bc", area().inset(0, 2), {palette::quiet.faded(0.45), 12})) {
  constexpr Color medals[] = {palette::yellow, palette::white, palette::orange};
  const Color place = index < 3 ? medals[index] : palette::quietText;
  // `index` counts from 0, so index 8 shows as "09." and index 9 as "10.".
  add<TextField>("tf_id", {6, 0, 46, rowHeight},
                 {(index < 9 ? "0" : "") + std::to_string(index + 1) + ".", 18, place});
  // The nick takes what the other columns leave: it starts at 56 and stops 8 short of the score,
  // which ends 12 from the row's right edge.
  const Rect nickBox{56, 0, rowWidth - 56 - 8 - scoreWidth - 12, rowHeight};
  add<TextField>(
      "tf_nick", nickBox,
      {.text = rowNick(row.nick, nickBox.width), .size = 18, .align = Align::left, .lineHeight = 1.15});
  add<TextField>("tf_score", {nickBox.right() + 8, 0, scoreWidth, rowHeight},
                 {row.score, 18, palette::yellow, Font::bold, Align::right});
}

std::string Entry::rowNick(const std::string& nick, double width) {
  static_assert(smallestSize * LeaderboardPanel::shownScale >= 11, "the look's smallest text");
  const std::string capitals = upper(nick);
  const std::vector<std::string> letters = lettersOf(capitals);
  const int count = static_cast<int>(letters.size());
  // The worst case: how many letters fit if each is as wide as the widest at the smallest size. A
  // nick within this count needs no break, whatever its letters.
  const int oneLine = static_cast<int>(width / (widestLetter * smallestSize));
  if (count <= oneLine) return capitals;

  // Two lines, parted at the space nearest the middle that leaves both short enough, or else mid-word.
  int split = count / 2;
  // Until a fitting space is found, any such space beats the mid-word split, however far from the
  // middle it lies.
  bool atSpace = false;
  // The bounds leave out the first and last letters, so neither line can end up empty.
  for (int at = 1; at + 1 < count; ++at) {
    const bool nearer = !atSpace || std::abs(2 * at - count) < std::abs(2 * split - count);
    // With room for 10, "ANNA MARIA NOVA" has 15 letters and spaces at 4 and 10. Both fit, but 10
    // is nearer the middle (5 against 7 in doubled distance), giving "ANNA MARIA" over "NOVA".
    if (letters[at] == " " && std::max(at, count - at - 1) <= oneLine && nearer) {
      split = at;
      atSpace = true;
    }
  }
  const auto join = [&letters](int from, int to) {
    std::string line;
    for (int at = from; at < to; ++at) line += letters[at];
    return line;
  };
  // A break at a space drops that space; a break inside a word drops nothing.
  return join(0, split) + "\n" + join(split + (atSpace ? 1 : 0), count);
}

// Stands in for the rows while there are none: state 1 loading, 2 failed, 3 an empty board.
class LeaderboardPanel::Indicator : public Clip {
 public:
  static constexpr int loading = 1, failed = 2, empty = 3;

  Indicator(Rect box, Color ink)
      : Clip(box),
        glyph(add<Glyph>("", {0, 0, width(), 64}, {Icon::none, ink})),
        tf(add<TextField>("tf", {0, 76, width(), 56}, {"", 17, ink, Font::plain})) {
    // Must wait until the glyph and the text exist, because `showState` writes to both.
    setState(loading);
  }

 private:
  void showState() override {
    // The order has to match the state constants, which start at 1.
    constexpr std::pair<Icon, const char*> looks[] = {
        {Icon::hourglass_top, "NAČÍTÁM…"},
        {Icon::cloud_off, "CHYBA :(\nŽEBŘÍČEK SE NEPODAŘILO NAČÍST"},
        {Icon::emoji_events, "ZATÍM TU NIKDO NENÍ"}};
    glyph.setIcon(looks[state() - 1].first);
    tf.setText(looks[state() - 1].second);
  }

  Glyph& glyph;
  TextField& tf;
};

LeaderboardPanel::LeaderboardPanel(const Services& services, NameEntryRules rules)
    : services(services), rules(rules), request(*this, services.network) {
  // Everything inside is laid out on 424 by 640 units and scaled as a whole.
  setBox(Rect::around(stageArea.centre(), panelWidth, panelHeight)).setScale(shownScale);
}

// The ground is read anew at each step, and the later colours of that step depend on it. Without a
// game the default background stands in. The blocker is added first so that it lies beneath the
// panel.
void LeaderboardPanel::beginStep(int step, const std::string& closeName, const char* caption) {
  removeChildren();
  setState(step);
  ground = game() ? game()->ground() : palette::background;
  add<Backdrop>("blocker", palette::dimOn(ground));
  add<Box>("bc", area(), {palette::panelOn(ground), 26});
  add<Button>(closeName, {panelWidth - 66, 14, 52, 54}, {.icon = Icon::close}).onDown([this] { close(); });
  add<TextField>("", {80, 12, panelWidth - 160, 20}, {caption, 15, quietInkOver(ground), Font::plain});
  add<TextField>("tf_heading", {80, 34, panelWidth - 160, 32},
                 {boardName(key(), game()), 23, palette::inkOn(palette::panelOn(ground))});
}

void LeaderboardPanel::askName(int score) {
  scoreToSend = score;
  beginStep(1, "btnClose2", "TVOJE SKÓRE");
  add<TextField>("score", band(72, 76), {std::to_string(score), 68, scoreInkOver(ground)});
  add<TextField>("", band(170, 24), {"PŘEZDÍVKA", 15, quietInkOver(ground), Font::plain});
  add<Box>("", band(202, 64), {palette::paper});
  // Paper on a light panel needs its edge.
  if (palette::isLight(ground)) add<Box>("", band(202, 64), {palette::paperEdge, 16, 2});
  tf_name = add<NameField>("tf_name", band(202, 64).inset(12, 0), nick(), services.device, rules.restricted,
                           [this] { submitMe(); });
  addKeyboard(*this, {10, 298, panelWidth - 20, 190}, *tf_name);
  // Shares its place with the submit button; it stays empty until `finalSubmit` hides the button
  // and writes here.
  tf_info = add<TextField>(rules.infoName, band(544, 70), {"", 22, quietInkOver(ground)});
  btnSubmit = add<Button>("btnSubmit", band(544, 72),
                          {.label = "ODESLAT", .icon = Icon::send, .color = palette::green, .textSize = 21});
  btnSubmit->onDown([this] { submitMe(); });
  decorate();
  // Added last so that the dialog lies above the rest of the step, decorations included.
  addConsent();
}

void LeaderboardPanel::addConsent() {
  consent = add<Dialog>("consent", "ZVEŘEJNIT SKÓRE?", Icon::public_, palette::blue);
  consent->paragraph("TVOJI PŘEZDÍVKU A SKÓRE UVIDÍ V ŽEBŘÍČKU I OSTATNÍ HRÁČI.");
  consent->button("btnYes", {.label = "ANO, ODESLAT", .color = palette::green}).onDown([this] {
    finalSubmit();
  });
  consent->button("btnNo", {"NE"}).onDown([this] { closeConsent(); });
  consent->suit(ground);
  // The inverse scale cancels the panel's own, so the dialog appears at its normal size.
  consent->centreOn(area().centre()).setScale(1 / shownScale).setVisible(false);
}

void LeaderboardPanel::submitMe() {
  // The Enter key also leads here and works even when the button is hidden. Without this test it
  // could send the score a second time while the first is on its way.
  if (!btnSubmit->visible()) return;
  tf_name->showKeyboard(false);
  saveNick(tf_name->text());
  // The field starts with the stored nick, which did not pass through `append`, so the limit is
  // applied again before sending.
  tf_name->setText(firstLetters(tf_name->text(), maxNickLetters));
  if (tf_name->text().empty())
    tf_name->setText(rules.emptyName);
  else if (consented())
    finalSubmit();
  else
    consent->show();
}

void LeaderboardPanel::finalSubmit() {
  saveConsent();
  consent->hide();
  // Hiding the button also makes `submitMe` ignore further attempts.
  btnSubmit->setVisible(false);
  tf_info->setText("ODESÍLÁM…");
  submitResult(scoreToSend, tf_name->text());
}

void LeaderboardPanel::closeConsent() { consent->hide(); }

void LeaderboardPanel::submitResult(int score, const std::string& name) {
  request.send(submitRequest(services.settings, key(), name, score), [this, score](const auto& reply) {
    // No reply and a reply that refuses the score are treated alike: the name step stays and shows
    // the failure text.
    if (!reply || !scoreTaken(*reply)) {
      tf_info->setColor(failureInkOver(ground));
      tf_info->setState(2);
      return tf_info->setText(rules.failure);
    }
    // Runs while the name step still stands; `showResults` then removes its widgets.
    accepted(score);
    showResults();
  });
}

void LeaderboardPanel::showResults() {
  constexpr const char* tabNames[] = {"CELKOVĚ", "DNES", "VČERA"};
  beginStep(2, "btnClose", "ŽEBŘÍČEK");
  // The old entries refer to buttons that `beginStep` has just removed.
  tabs.clear();
  add<Glyph>("", {20, 22, 36, 36}, {Icon::emoji_events, palette::yellow});
  for (const Period period : {Period::allTime, Period::today, Period::yesterday}) {
    // The period's value serves as the tab's index, its label and its place, so `tabNames` must
    // follow the order of `Period`.
    const int index = static_cast<int>(period);
    Button& tab =
        add<Button>(numbered("btn", index + 1), layout::cell(band(84, 54), index, 3), {tabNames[index]});
    // The first face, in yellow, is the chosen tab and the second the others, matching states 1
    // and 2 in `selectTab`.
    tab.setFaces({{Icon::none, palette::yellow}, {Icon::none}}).onDown([this, period] {
      selectTab(period);
      load(period);
    });
    tabs.push_back(tab);
  }
  holder = add<ScrollView>("holder", band(152, 474));
  mcLoading = add<Indicator>("mcLoading", band(300, 132), quietInkOver(ground));
  // Lies on the same spot as the loading sign, so at most one of the two may be visible; `load`
  // and `onResLoad` see to that.
  mcEmpty = add<Indicator>("mcEmpty", mcLoading->box(), quietInkOver(ground))
                .setState(Indicator::empty)
                .setVisible(false);
  decorate();
  selectTab(Period::allTime);
  // For mode 0 no board is requested here, though pressing a tab still loads one.
  if (key().gameMode != 0) load(Period::allTime);
}

void LeaderboardPanel::selectTab(Period period) {
  for (int index = 0; index < std::ssize(tabs); ++index)
    tabs[index]->setState(index == static_cast<int>(period) ? 1 : 2);
}

void LeaderboardPanel::removeEntries() {
  holder->removeChildren();
  // Back to the top, so that a new list does not open at the old list's scroll position.
  holder->scrollTo(0);
}

void LeaderboardPanel::load(Period period) {
  // The old rows go before the request, so another period's scores never stand under the newly
  // chosen tab.
  removeEntries();
  mcEmpty->setVisible(false);
  mcLoading->setState(Indicator::loading).setVisible(true);
  request.send(boardRequest(services.settings, key(), period),
               [this](const auto& reply) { onResLoad(reply); });
}

void LeaderboardPanel::onResLoad(const std::optional<std::string>& reply) {
  // A reply that cannot be parsed counts as a failure just like a missing one, whereas a board
  // that parses to no rows is a success and shows `mcEmpty`.
  const auto rows = reply ? parseBoard(*reply) : std::nullopt;
  if (!rows) {
    mcLoading->setState(Indicator::failed);
    return;
  }
  mcLoading->setVisible(false);
  for (int index = 0; index < std::ssize(*rows); ++index) {
    Entry& row = holder->add<Entry>("", holder->width(), index, (*rows)[index]);
    // The rows keep their light letters on a dark slab.
    if (palette::isLight(ground)) row.bc.setColor(palette::quiet);
    // Comes after the slab's colour is set, so a decoration has the last word on the row's look.
    decorateRow(row, index);
  }
  mcEmpty->setVisible(rows->empty());
}

}  // namespace verbolina
