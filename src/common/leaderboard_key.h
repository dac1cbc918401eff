#pragma once

namespace verbolina {

// Selects one online board.
struct LeaderboardKey {
  static constexpr int overallID = 309;
  // The `gameMode` of a running total, a module's or the app's.
  static constexpr int totalMode = 100;

  int gameID;
  int gameMode;
};

}  // namespace verbolina
