#pragma once

#include "kit/wallpaper.h"
#include "search/board/word_columns.h"
#include "search/board/word_search_board.h"
#include "search/g16/rules.h"

namespace verbolina::g16 {

class WordSearchG16;

// One game. It holds the board and the list, and places the screen's other pieces on the shell, beneath
// itself.
class Play : public Clip {
 public:
  Play(WordSearchG16& shell, Mode mode);

 private:
  void addGround();
  void addTopRow();
  void addSettings();
  void addBoard();

  void startTimer();
  void foundWord(const std::string& word);
  void showSettings();

  WordSearchG16& shell;
  Rules rules;

  Wallpaper* bc;
  Clip *bcWhite, *mrizka, *h, *holder;
  TextField *tf_limit, *tf_res;
  search::WordSearchBoard* board;
  search::WordColumns* list;
};

}  // namespace verbolina::g16
