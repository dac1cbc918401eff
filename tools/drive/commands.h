#pragma once

#include "drive/driver.h"

namespace verbolina {

// Carries out one line of the driver's language and gives the reply, one line of JSON.
std::string runCommand(Driver& driver, const std::string& line);

}  // namespace verbolina
