#pragma once

#include <stdexcept>

#include "common/module.h"

namespace verbolina::promo {

// The row of a piece's table that belongs to this module. Placing a piece in any other is a bug.
template <class Copy, std::size_t count>
const Copy& copyOf(const Copy (&copies)[count], const Module& module) {
  for (const Copy& copy : copies)
    if (copy.module == module.number) return copy;
  throw std::logic_error(module.moduleName() + " has no copy of this piece");
}

// A module's entry in one of the settings' tables; empty when it has none.
template <class T>
T settingOf(const std::map<int, T>& table, const Module& module) {
  const auto found = table.find(module.number);
  return found == table.end() ? T{} : found->second;
}

}  // namespace verbolina::promo
