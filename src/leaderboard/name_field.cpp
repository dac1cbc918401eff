/*
 * Edits a nickname from two sources, the device's keyboard and a set of on-screen keys. Both end
 * in `append`, which enforces the length limit, but only input from the device passes through the
 * filter in `typed`. The on-screen keys hold a reference to the field, so it must live as long as
 * they can be pressed.
 */
#include "leaderboard/name_field.h"

#include <cctype>

#include "common/text.h"
#include "leaderboard/protocol.h"
#include "platform/glyphs.h"
#include "platform/utf8.h"
#include "ui/button.h"

namespace verbolina {

NameField::NameField(Rect box, const std::string& name, Device& device, bool restricted, Action enter)
    : TextField(box, {name, 24, palette::ink}),
      device(device),
      restricted(restricted),
      enter(std::move(enter)) {
  onTap([this] { showKeyboard(true); });
}

NameField::~NameField() { showKeyboard(false); }

void NameField::append(std::string_view letters) {
  // Room is counted in letters, not bytes, so an accented letter takes one place.
  const int room = maxNickLetters - letterCount(text());
  if (room > 0) setText(text() + firstLetters(letters, room));
}

void NameField::erase() { setText(firstLetters(text(), letterCount(text()) - 1)); }

void NameField::showKeyboard(bool shown) {
  // A wish to show is passed on every time, but a wish to hide only after this field has shown the
  // keyboard. Destroying a field that was never tapped therefore leaves the device alone.
  if (shown || keyboardShown) device.showKeyboard(shown);
  keyboardShown = shown;
}

bool NameField::typed(std::string_view letters) {
  for (const char32_t letter : decodeUtf8(letters)) {
    // The test below 0x80 must come first, since `isalnum` is defined only for values of an
    // unsigned char and EOF. Restricted, "Žá1" adds just "1".
    if (restricted ? letter < 0x80 && std::isalnum(static_cast<int>(letter)) : !invisible(letter))
      append(encodeUtf8(letter));
  }
  return true;
}

bool NameField::keyed(Key key) {
  if (key == Key::erase) erase();
  if (key == Key::enter) enter();
  return true;
}

void addKeyboard(Clip& parent, Rect box, NameField& field) {
  constexpr std::string_view rows[] = {"QWERTYUIOP", "ASDFGHJKL", "MNBVCXZ"};
  constexpr double gap = 4, rowGap = 8;
  // Ten keys and nine gaps fill the width: at 404 the pitch is 40.8, a key is 36.8 wide, and the
  // tenth ends at 9 * 40.8 + 36.8 = 404.
  const double pitch = (box.width + gap) / 10, height = (box.height - 2 * rowGap) / 3;
  const auto place = [&](int row, double column, double keys = 1) {
    return Rect{box.x + column * pitch, box.y + row * (height + rowGap), keys * pitch - gap, height};
  };
  int number = 0;
  const auto addKey = [&](Rect at, const std::string& letter) -> Clip& {
    Button& key = parent.add<Button>(numbered("btn", ++number), at, {});
    key.add<TextField>("key", key.area().moved(0, -1), {letter, 18});
    return key.onDown([&field, letter] { field.append(letter); });
  };

  // The blank key only keeps the last row in step with the two above it.
  addKey(place(2, 0), "").setAlpha(0);
  for (int row = 0; row < 3; ++row) {
    // The rows start at columns 0, 0.5 and 1. The last has seven letters and so ends at column 8,
    // where the backspace key begins; at 1.5 keys wide it ends level with the row above.
    double column = row * 0.5;
    for (const char letter : rows[row]) addKey(place(row, column++), {letter});
  }
  parent.add<Button>("btnBack", place(2, 8, 1.5), {.icon = Icon::backspace}).onDown([&field] {
    field.erase();
  });
}

}  // namespace verbolina
