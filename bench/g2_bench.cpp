#include "game_bench.h"

#include "common/text.h"

namespace verbolina::g2 {
namespace {

// A full board, and a word of twelve letters flying off it.
void stir(Player& player) {
  player.wait(1000);
  const std::vector<ClipInfo> blocks = player.all("block.tf_nr");
  std::vector<std::string> letters;
  for (const ClipInfo& block : blocks) letters.push_back(*block.text);
  const auto word =
      findWord(player.words(), letters, [](const auto&, const auto& tiles) { return tiles.size() == 12; });
  for (const int tile : word.value()) player.tap(blocks[tile].box.centre());
  player.tap("g2.btnSubmit");
  player.wait(100);
}

const bool registered =
    benchGame({.number = 2, .deal = [](Player& player) { player.tap("mcModes.btn4"); }, .stir = stir});

}  // namespace
}  // namespace verbolina::g2
