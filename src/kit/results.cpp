/*
 * Lays out the parts of a results screen on any parent, at fixed heights that fit together, so a
 * game can leave out the badge or the stats without moving the rest. Nothing is kept between
 * calls; the parent holds what they add.
 */
#include "kit/results.h"

#include "ui/effects.h"

namespace verbolina {

TextField& addFinalScore(Clip& parent, int score, Color accent, std::string title) {
  addTileTitle(parent, "title", layout::band(84, 56), std::move(title), accent);
  addPanel(parent, layout::band(164, 154));
  addCaption(parent, "", layout::band(180, 22), "TVOJE SKÓRE");
  auto& tf_score = parent.add<TextField>("tf_score", layout::band(204, 88).inset(16, 0),
                                         {std::to_string(score), 68, palette::yellow});
  pop(tf_score);
  return tf_score;
}

Clip& addRecordBadge(Clip& parent, std::string name) {
  // Centred on y 316 and 36 high, it runs from 298 to 334 and so straddles the panel's edge at
  // 318.
  Box& badge = parent.add<Box>(std::move(name), Rect::around({stageArea.centre().x, 316}, 196, 36),
                               {palette::green, 18});
  badge.add<Glyph>("", {14, 7, 22, 22}, {Icon::star, palette::ink});
  // Ends at 182 of 196, which leaves the same 14 on the right as before the star.
  badge.add<TextField>("tf", {40, 0, 142, 36}, {"NOVÝ REKORD!", 16, palette::ink});
  return badge;
}

void addStats(Clip& parent, const std::vector<Stat>& stats, Rect row) {
  int index = 0;
  for (const Stat& stat : stats) {
    const Rect cell = layout::cell(row, index++, static_cast<int>(stats.size()));
    // A line of no height through the middle of the cell, from which caption and value are placed.
    // In a cell from 346 to 430 the middle is 388, the caption starts at 359 and the value at 382.
    const Rect middle{cell.x + 8, cell.centre().y, cell.width - 16, 0};
    addPanel(parent, cell);
    addCaption(parent, "", {middle.x, middle.y - 29, middle.width, 20}, stat.caption);
    parent.add<TextField>(stat.name, {middle.x, middle.y - 6, middle.width, 34},
                          {stat.value, 24, stat.color});
  }
}

void addAgainAndMenu(Clip& parent, Action again, Action menu) {
  parent.add<Button>("btnAgain", layout::band(548, 60), {"HRÁT ZNOVU", Icon::replay, palette::green})
      .onDown(std::move(again));
  parent.add<Button>("btnExit2", layout::bottom, {"MENU", Icon::home}).onDown(std::move(menu));
}

}  // namespace verbolina
