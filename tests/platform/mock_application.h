/*
 * Stands in for the application behind the platform code, so that a test can state which calls it
 * expects.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/platform.h"

namespace verbolina {

class MockApplication : public Application {
 public:
  MOCK_METHOD(void, advance, (double), (override));
  // Without an action set by the test this returns an empty optional, gmock's default for a type
  // that can be default-constructed.
  MOCK_METHOD(std::optional<double>, idleFor, (), (const, override));
  MOCK_METHOD(bool, needsDrawing, (), (const, override));
  MOCK_METHOD(Color, backdrop, (), (const, override));
  MOCK_METHOD(void, draw, (Canvas&), (override));
  MOCK_METHOD(bool, handCursor, (), (const, override));
  MOCK_METHOD(void, pointer, (PointerEvent), (override));
  MOCK_METHOD(void, wheel, (Point, double), (override));
  MOCK_METHOD(void, key, (Key), (override));
  MOCK_METHOD(void, type, (std::string_view), (override));
  MOCK_METHOD(void, setActive, (bool), (override));
  MOCK_METHOD(void, close, (), (override));
};

}  // namespace verbolina
