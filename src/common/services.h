#pragma once

#include "common/random.h"
#include "common/settings.h"
#include "common/word_list.h"
#include "platform/platform.h"
#include "ui/sound.h"

namespace verbolina {

// What the host and every module can use. All of it outlives them.
struct Services {
  Storage& storage;
  Network& network;
  Device& device;
  Speaker& speaker;
  Random& random;
  const WordList& words;
  const Settings& settings;
};

}  // namespace verbolina
