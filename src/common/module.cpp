/*
 * Sets up what all games share: their services, catalog row, main record and background.
 */
#include "common/module.h"

namespace verbolina {

// `info` and `sopic` are built from `number` and `services`, so those members must stay declared
// before them.
Module::Module(const ModuleContext& context, int gameID, const std::string& recordName)
    : hlavni(context.hlavni),
      services(context.services),
      number(context.number),
      info(gameInfo(number)),
      gameID(gameID),
      sopic(openRecord(recordName)) {}

void Module::setGround(Color color) {
  // Kept as well as applied, because the next screen's backdrop starts from it.
  groundColor = color;
  if (backdrop) backdrop->setColor(color);
}

void Module::prepareScreen() { backdrop = &add<Backdrop>("ground", groundColor); }

}  // namespace verbolina
