/*
 * Shows a progress bar while the dictionary loads and polls the word list every 100 ms until it is
 * whole. Each poll either redraws the bar and the note or ends the polling and calls `whole`.
 */
#include "kit/words_wait.h"

#include <algorithm>

#include "ui/chrome.h"

namespace verbolina {
namespace {

constexpr double checkMs = 100;
constexpr Rect panelBox = layout::band(276, 196);
constexpr Rect track{panelBox.x + 32, panelBox.y + 92, panelBox.width - 64, 14};

}  // namespace

WordsWait::WordsWait(const WordList& words, const GameInfo& game, Action whole)
    : Clip(stageArea), words(words), whole(std::move(whole)) {
  addTileTitle(*this, "logo", layout::band(184, 56), game.title, game.accent);
  addPanel(*this, panelBox);
  add<TextField>("tf", {panelBox.x, panelBox.y + 28, panelBox.width, 40}, {"NAČÍTÁM SLOVA…", 22});
  add<Box>("", track, {palette::quiet, track.height / 2});
  bar = &add<Box>("bar", track, {game.accent, track.height / 2});
  note = &add<TextField>("tf_note", {panelBox.x + 24, panelBox.y + 122, panelBox.width - 48, 48},
                         {.size = 14, .color = palette::quietText, .font = Font::plain, .wrap = true});
  // Shows the true share at once rather than after the first interval.
  show(words.arrival());
  every(checkMs, [this] {
    // `this->` is needed because the constructor's parameters have the same names as the members.
    const WordList::Arrival arrival = this->words.arrival();
    if (!arrival.whole) return show(arrival);
    // Polling ends before the call, so `whole` is told just once; the call comes last because it
    // may leave the screen that this clip is on.
    stopTasks();
    this->whole();
  });
}

void WordsWait::show(WordList::Arrival arrival) {
  // Never narrower than its round ends.
  bar->setBox({track.x, track.y, std::max(track.height, track.width * arrival.share), track.height});
  note->setText(arrival.failing ? "SPOJENÍ SE PŘERUŠILO,\nZKOUŠÍM TO ZNOVU…" : "HRA ZAČNE, JAKMILE DORAZÍ.");
}

}  // namespace verbolina
