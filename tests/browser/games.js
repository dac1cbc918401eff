// The taps that lead from each game's menu to a board, on a first visit.
export const waysToBoard = {
  g1: ['btnFast', 'btnStart'],
  g2: ['mcModes.btn4'],
  g3: ['btn15'],
  g4: ['btnStart', 'btnGo'],
  g5: ['btn30', 'btnStart'],
  g6: ['g6.btn2', 'btnStart'],
  g7: ['g7.btnStart'],
  g8: ['g8.b4', 'btnPlay', 'game.btnNew'],
  g9: ['g9.btn1'],
  g10: ['btnStart', 'btnEasy', 'mcHow.btnExit'],
  g11: ['g11.btn1', 'mod.btnPress'],
  g12: ['deska1'],
  g13: ['btnStart'],
  g14: ['g14.b4'],
  g15: ['g15.b1'],
  g16: ['g16.btnStart'],
};

const fewestLetters = 4;

// From the app's menu until the game's board shows its letters or blocks.
export async function dealBoard(phone, module) {
  await phone.openGame(module);
  for (const names of waysToBoard[module]) await phone.tap(names);
  const isPiece = (clip) => clip.text?.length === 1 || clip.path.includes('.blocks.');
  await phone.until(`the board of ${module}`,
      (tree) => ['game', 'play'].includes(tree.screen) && tree.clips.filter(isPiece).length >= fewestLetters);
}
