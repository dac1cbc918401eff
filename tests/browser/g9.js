export const modes = {clock: 'btn1', relax: 'btn2'};

const tiles = Array.from({length: 11}, (_, i) => `L${i + 1}`);

// From the app's menu to the end of the count-down.
export async function startGame(phone, mode) {
  await phone.openGame('g9');
  await phone.tap(`g9.${mode}`);
  await phone.clip('L1', (tile) => tile.touch);
}

// Words of three and four letters in the deal, each as its tiles.
export async function findWords(phone) {
  const letters = {};
  for (const tile of tiles) letters[tile] = (await phone.clip(`${tile}.tf_letter`)).text;
  const longer = (rows) => rows.flatMap((row) => tiles.filter((t) => !row.includes(t)).map((t) => [...row, t]));
  const threes = longer(longer(longer([[]])));
  const rows = new Map([...threes, ...longer(threes)].map((row) => [row.map((t) => letters[t]).join(''), row]));
  return phone.rig.realWords([...rows.keys()]).map((word) => rows.get(word));
}

// Returns the score after the last word.
export async function playWords(phone, words) {
  for (const [index, word] of words.entries()) {
    for (const tile of word) {
      await phone.tap(tile);
      // Until it lands, since on its way it can pass over the next tile to be tapped.
      await phone.place(tile);
    }
    await phone.tap('mcTick');
    await phone.shows('tf_found', String(index + 1));
  }
  return (await phone.clip('game.tf_score')).text;
}

// Two words in a relaxed game, and then its end. Leaves the leaderboard asking for a name, and returns the score.
export async function playToTheEnd(phone) {
  await startGame(phone, modes.relax);
  const score = await playWords(phone, (await findWords(phone)).slice(0, 2));
  if (!(score > 0)) throw new Error(`a score of ${score} for two words`);
  await phone.tap('game.btnExit');
  await phone.shows('leader.score', score);
  return score;
}
