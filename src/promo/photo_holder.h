#pragma once

#include "common/services.h"
#include "common/web_request.h"
#include "stage/shapes.h"
#include "ui/button.h"

namespace verbolina::promo {

// How one module's tile differs from the others'.
struct TileCopy {
  int module;
  double iconSide = 60;
  bool wholeTile = true;  // takes the press; otherwise only the icon does
  bool bindsGet = false;
  bool hidesPlaceholder = true;
  bool lines = true;  // `tf` and `tfd`
};

inline constexpr TileCopy tileCopies[] = {
    {.module = 1},
    {.module = 2, .wholeTile = false, .bindsGet = true},
    {.module = 10, .bindsGet = true},
    {.module = 11, .bindsGet = true, .hidesPlaceholder = false},
    {.module = 12, .bindsGet = true},
    {.module = 16, .iconSide = 50, .hidesPlaceholder = false},
};
// The small tile of the more-games grid.
inline constexpr TileCopy PhotoHolder___loading{.module = 10, .lines = false};

// A tile that shows an app's icon from the web and opens its link. It is measured on a screen 480 wide.
class PhotoHolder : public Box {
 public:
  PhotoHolder(const Services& services, const TileCopy& copy);

  // The tile hides when the icon cannot be loaded, or the link is not fit to be opened; then `lost` runs.
  void loadImage(const std::string& url, const std::string& link);
  PhotoHolder& whenLost(Action lost) {
    this->lost = std::move(lost);
    return *this;
  }
  void setLines(const std::string& first, const std::string& second);

  // State 1 for a free app, 2 for a paid one.
  Button& btnGet;

 private:
  void showIcon(std::shared_ptr<const Image> icon);
  void openLink();

  Device& device;
  const TileCopy& copy;
  Clip& bc;
  TextField *tf = nullptr, *tfd = nullptr;
  std::string market;
  Action lost;
  WebRequest request;
};

}  // namespace verbolina::promo
