#pragma once

#include <memory>
#include <string_view>

#include "platform/canvas.h"

namespace verbolina {

// Null unless the bytes are a sound PNG or JPEG with no side over `Network::maxImageSide`.
std::shared_ptr<const Image> decodeImage(std::string_view bytes);

}  // namespace verbolina
