#pragma once

#include "common/services.h"
#include "ui/button.h"

namespace verbolina {

// Where a friend gets the app: a page that runs in the browser is shared itself, since there the friend plays
// at once, unless it is on a loopback address, which would lead the friend to their own device; otherwise the
// store's web page. Empty where there is neither, and then nothing is shared.
std::string addressToShare(const Services& services);

// A button that hands a text, followed by the app's address, to the share sheet. Where the text goes to the
// clipboard instead, a notice on `screen` says so.
class ShareButton : public Button {
 protected:
  ShareButton(Rect box, Clip& screen, const Services& services, const std::string& text);
};

class ShareAppButton : public ShareButton {
 public:
  ShareAppButton(Rect box, Clip& screen, const Services& services);
};

class ShareScoreButton : public ShareButton {
 public:
  ShareScoreButton(Rect box, Clip& screen, const Services& services, int score);
};

}  // namespace verbolina
