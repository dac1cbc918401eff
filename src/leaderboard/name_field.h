#pragma once

#include "platform/device.h"
#include "stage/text_field.h"

namespace verbolina {

// A text field that the device's keyboard types into, up to `maxNickLetters` letters.
class NameField : public TextField {
 public:
  // With `restricted` it takes only a-z, A-Z and 0-9 from that keyboard, and otherwise all that can be seen.
  // Its Enter key runs `enter`.
  NameField(Rect box, const std::string& name, Device& device, bool restricted, Action enter);
  ~NameField() override;

  // What would make the name longer than a nickname may be is left out.
  void append(std::string_view letters);
  void erase();
  void showKeyboard(bool shown);

 private:
  bool typed(std::string_view letters) override;
  bool keyed(Key key) override;

  Device& device;
  bool restricted;
  Action enter;
  bool keyboardShown = false;
};

// The on-screen keys `btn1` to `btn27` and `btnBack`, in three rows that fill `box`.
void addKeyboard(Clip& parent, Rect box, NameField& field);

}  // namespace verbolina
