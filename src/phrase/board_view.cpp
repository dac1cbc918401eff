/*
 * Draws a board as one clip per cell and turns points under a finger into cells. It keeps a copy
 * of the board in `shown`; show copies the new state in and dresses each clip again, and the
 * movements then only animate clips that already have their final look. The trail is kept in `lit`
 * and `litColor`, which showTile reads, so a change of trail also means showing the tiles again.
 */
#include "phrase/board_view.h"

#include <algorithm>
#include <numbers>

namespace verbolina::phrase {
namespace {

constexpr double gapShare = 0.085, reachShare = 0.42, lineShare = 0.24;
constexpr double ringTileShare = 0.235, ringRadiusShare = 0.335;
// A stroke across the ring passes close by the tile that it skips.
constexpr double ringReachShare = 0.36;
constexpr double litScale = 0.86, whiteLitScale = 0.8;
constexpr double moveMs = 240;

Point pitchOf(Rect box, const Grid& grid) {
  // Tiles on a ring have no columns to share the width, so their size is a fixed part of the box.
  if (grid.connection == Connection::ring) return Point{box.width, box.height} * ringTileShare;
  return {box.width / grid.columns, box.height / grid.rows};
}

}  // namespace

BoardView::BoardView(Rect box, const Board& board, Dress dress)
    : Clip(box),
      shown(board),
      dress(std::move(dress)),
      pitch(pitchOf(box, board)),
      line(add<Drawing>("line", area())),
      halos(add("halos")) {
  mask();
  // showTile finds a clip by its cell number, so all of them must exist before the first show.
  for (int cell = 0; cell < board.cells(); ++cell)
    clips.push_back(&add<TileClip>(numbered("L", cell + 1), tileBox(cell), {}));
  show(board);
}

Point BoardView::centreOf(int column, int row) const {
  if (shown.connection != Connection::ring) return {(column + 0.5) * pitch.x, (row + 0.5) * pitch.y};
  // Column 0 is at the top and the rest follow clockwise, since y grows downwards. With seven
  // tiles they stand about 51 degrees apart. The row plays no part.
  const double angle = 2 * std::numbers::pi * column / shown.columns;
  return area().centre() + Point{std::sin(angle), -std::cos(angle)} * (width() * ringRadiusShare);
}

Rect BoardView::tileBox(int cell) const {
  return Rect::around(centreOf(shown.columnOf(cell), shown.rowOf(cell)), pitch.x, pitch.y)
      .inset(pitch.x * gapShare / 2);
}

std::optional<int> BoardView::cellUnder(Point at) const {
  // Tests the full pitch around a tile, not its smaller box, so that a press in the gap between
  // two tiles still finds one. Holes are passed over.
  for (int cell = 0; cell < shown.cells(); ++cell)
    if (shown.hasTile(cell) && Rect::around(tileBox(cell).centre(), pitch.x, pitch.y).contains(at))
      return cell;
  return std::nullopt;
}

std::optional<int> BoardView::cellNear(Point at) const {
  const auto cell = cellUnder(at);
  const double share = shown.connection == Connection::ring ? ringReachShare : reachShare;
  // With a square pitch of 60 the reach is 25.2, while a diagonal from centre to centre passes
  // about 42 from the centres of the tiles beside it.
  const double reach = share * std::min(pitch.x, pitch.y);
  return cell && distance(at, tileBox(*cell).centre()) <= reach ? cell : std::nullopt;
}

void BoardView::show(const Board& board) {
  shown = board;
  for (int cell = 0; cell < shown.cells(); ++cell) showTile(cell);
}

void BoardView::showTile(int cell) {
  TileClip& clip = *clips[cell];
  const Tile& tile = shown.tiles[cell];
  const bool isLit = std::find(lit.begin(), lit.end(), cell) != lit.end();
  const double shrunk = whiteTrail ? whiteLitScale : litScale;
  clip.setVisible(shown.hasTile(cell)).setScale(isLit ? shrunk : 1);
  clip.setLetter(tile.letter);
  clip.setValue(getPointsen(tile.letter));
  // The clip still has the colour of its last showing. It must be paper again before the dress,
  // because the test at the end takes paper to mean that the dress chose no colour.
  clip.setColor(palette::paper);
  if (dress) dress(clip, tile);
  // A tile with a colour of its own keeps it, since that colour scores.
  if (isLit && clip.bc.color() == palette::paper) clip.setColor(litColor.mixed(palette::white, 0.5));
}

void BoardView::showTrail(const Path& path, Color color, std::optional<Point> finger) {
  if (whiteTrail) color = palette::white;
  // Halos and tiles are renewed only when the path or colour changes; while the finger merely
  // moves, just the line is drawn again.
  if (path != lit || color != litColor) {
    lit = path;
    litColor = color;
    halos.removeChildren();
    for (const int cell : lit)
      halos.add<Box>("", tileBox(cell).inset(-1), {color, std::min(pitch.x * 0.27, 21.0)});
    // All the tiles, not just those of the path, so that one that has left the trail returns to
    // full size.
    show(shown);
  }
  showLine(finger);
}

void BoardView::showLine(std::optional<Point> finger) {
  line.clear();
  // Without a lit tile there is no line, even if a finger is given.
  if (lit.empty()) return;
  std::vector<Point> points;
  for (const int cell : lit) points.push_back(tileBox(cell).centre());
  if (finger) points.push_back(*finger);
  line.draw({points, std::min(pitch.x * lineShare, 14.0), litColor});
}

void BoardView::dissolve(const Path& path) {
  for (const int cell : path) {
    // The cell's own clip already shows the changed board, so a separate slab shrinks in its place
    // and removes itself at the end.
    Slab& ghost = add<Slab>("", tileBox(cell), palette::green);
    ghost.tween({.scale = 0.2, .alpha = 0}, moveMs, Ease::out, [&ghost] { ghost.remove(); });
  }
}

// The clip of the landing cell jumps to where its tile came from and glides home. A new tile from
// row -1 starts half a pitch above the top edge.
void BoardView::drop(const std::vector<Fall>& falls) {
  for (const Fall& fall : falls)
    clips[fall.cell]
        ->centreOn(centreOf(shown.columnOf(fall.cell), fall.fromRow))
        .glideTo(tileBox(fall.cell).origin(), moveMs, Ease::in);
}

void BoardView::slide(int cell, int from) {
  clips[cell]->moveTo(tileBox(from).origin()).glideTo(tileBox(cell).origin(), moveMs * 0.75, Ease::inOut);
}

void BoardView::deal() {
  for (TileClip* clip : clips) clip->setScale(0.3).tween({.scale = 1}, moveMs, Ease::overshoot);
}

}  // namespace verbolina::phrase
