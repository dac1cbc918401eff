/*
 * Keeps a glyph and a text in step with the clip's state, with any state but loading shown as a
 * failure.
 */
#include "promo/notice.h"

namespace verbolina::promo {

LoadNotice::LoadNotice(Rect box, std::string failure)
    : Clip(box),
      failure(std::move(failure)),
      glyph(add<Glyph>("", {0, 0, width(), 56}, {Icon::none, palette::quietText})),
      tf(add<TextField>("tf", {0, 68, width(), 48}, {"", 15, palette::quietText, Font::plain})) {
  // Comes last, as showState() uses both children.
  setState(loading);
}

void LoadNotice::showState() {
  glyph.setIcon(state() == loading ? Icon::hourglass_top : Icon::cloud_off);
  tf.setText(state() == loading ? "NAČÍTÁM…" : "CHYBA :(\n" + failure);
}

}  // namespace verbolina::promo
