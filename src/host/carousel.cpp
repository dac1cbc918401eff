/*
 * Shows either one button or one page of a game, and the state number alone decides which. Each
 * showing clears the children and builds them anew from that number, so nothing else has to be
 * kept in step. Opening and turning change the state, while playing goes to the shell, which
 * stores the state so that the menu can come back to the same page.
 */
#include "host/carousel.h"

#include "host/host_shell.h"
#include "host/widgets.h"

namespace verbolina {
namespace {

// The page order, as module numbers. The index is the state less 2, so state 3 shows module 5.
constexpr std::array pageModules{2, 5, 4, 8, 9, 1, 6, 7, 3, 10, 11, 12, 13, 14, 15, 16};
constexpr int pageCount = pageModules.size();
constexpr int firstPage = 2;

}  // namespace

GameCarousel::GameCarousel(HostShell& host, bool besideShare) : host(host), openButton(menuRow.inset(56, 0)) {
  if (!besideShare) openButton.width = menuRow.right() - openButton.x;
  setState(1);
}

// Needs an open carousel: state 1 gives the index −1, for which at() throws.
int GameCarousel::gm() const { return pageModules.at(state() - firstPage); }

// Raised because a page has to cover the menu pieces that were added after the carousel.
void GameCarousel::reopen(int storedState) {
  if (storedState >= firstPage && storedState < firstPage + pageCount) setState(storedState).raise();
}

// The stored 0 is no page's state, so the next menu starts with the carousel closed.
void GameCarousel::exit() {
  host.sopic.set("screensOpened", 0);
  setState(1);
}

// Adding the page count first keeps the remainder from going negative: back from the first page is
// (0 − 1 + 16) % 16 = 15, which is state 17.
void GameCarousel::turn(int pages) {
  setState(firstPage + (state() - firstPage + pages + pageCount) % pageCount);
}

void GameCarousel::showState() {
  removeChildren();
  if (open()) return addPage();
  add<Button>("btnOpen", openButton,
              {.label = "PROHLÉDNOUT HRY", .icon = Icon::view_carousel, .textSize = 15})
      .onDown([this] { openScreens(); });
}

void GameCarousel::openScreens() {
  host.markHelped();
  reopen(firstPage);
}

void GameCarousel::addPage() {
  const GameInfo& game = gameInfo(gm());
  add<Backdrop>("blocker", palette::background);
  add<Button>("btnQuit", layout::topLeft(0), {.icon = Icon::arrow_back}).onUp([this] { exit(); });
  addCaption(*this, "tf_page", layout::topMiddle,
             numbered("HRA ", state() - firstPage + 1) + numbered(" Z ", pageCount));
  add<Glyph>("", layout::topRight(0).inset(6), {game.icon, game.accent});
  addTileTitle(*this, "title", layout::band(88, 58), game.title, game.accent);
  addCaption(*this, "tf_line", layout::band(160, 22), game.line);

  Box& frame = addPanel(*this, layout::band(200, ModuleEntry::pictureArea.height + 32));
  Clip& picture = frame.add("picture", ModuleEntry::pictureArea.moved(16, 16)).setTouchable(false);
  // Without an entry the frame stays empty, and playing leads back to the menu, reopened at this
  // page.
  if (const ModuleEntry* entry = host.entry(gm())) entry->picture(picture);
  addDots();

  const Rect row = layout::bottom;
  add<Button>("btnPrev", {row.x, row.y, 64, row.height}, {.icon = Icon::chevron_left}).onDown([this] {
    goPrev();
  });
  add<Button>("btnPlay", row.inset(72, 0), {"HRÁT", Icon::play_arrow, game.accent}).onUp([this] {
    host.playScreen();
  });
  add<Button>("btnNext", {row.right() - 64, row.y, 64, row.height}, {.icon = Icon::chevron_right})
      .onDown([this] { goNext(); });
}

// The centres run from 59 to 59 + 15 · 16 = 299 for sixteen pages; more pages would extend the row
// to the right.
void GameCarousel::addDots() {
  add<Art>("dots", layout::band(584, 22), [current = state() - firstPage](const Painter& painter) {
    for (int page = 0; page < pageCount; ++page)
      painter.fillCircle({59 + page * 16.0, 11}, page == current ? 5 : 3.5,
                         page == current ? palette::white : palette::quiet);
  });
}

}  // namespace verbolina
