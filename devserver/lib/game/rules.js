'use strict';
// The stand-in's slot machine: a reel window of five drums, the 17 win lines, the scatters, the
// bonus wheel, free spins and the storm. Pure functions of the window and a random source, so the
// control API can force a window and get the wins that window pays.

const SYMBOLS = 11;          // ids 0..10
const BLUE_SCATTER = 0;      // collected on a spin to the left (direction 0) or in a storm
const RED_SCATTER = 1;       // collected on a spin to the right (direction 1) or in a storm
const BONUS = 10;            // anywhere in the window: the bonus wheel
const DRUMS = 5;

// Win line n gives, for drums 0..4, the position 0..2 of the face on the line. Position 0 is the
// "thirdLine" of the answer, 1 the "secondLine", 2 the "fistLine".
const LINES = {
  1: [1, 1, 1, 1, 1], 2: [0, 0, 0, 0, 0], 3: [2, 2, 2, 2, 2], 4: [2, 1, 0, 1, 2],
  5: [0, 1, 2, 1, 0], 6: [1, 2, 2, 2, 1], 7: [1, 0, 0, 0, 1], 8: [2, 2, 1, 0, 0],
  9: [0, 0, 1, 2, 2], 10: [0, 1, 0, 1, 0], 11: [2, 1, 2, 1, 2], 12: [1, 1, 2, 1, 1],
  13: [1, 1, 0, 1, 1], 14: [1, 0, 1, 2, 1], 15: [1, 2, 1, 0, 1], 16: [0, 1, 1, 1, 0],
  17: [2, 1, 1, 1, 2],
};

// Silver per line win, as a multiple of the bet, by symbol (2..9) and number of drums (3..5).
const PAYS = {
  2: [5, 20, 100], 3: [4, 15, 60], 4: [3, 10, 40],
  5: [2, 5, 20], 6: [2, 5, 20], 7: [1, 4, 15], 8: [1, 4, 15], 9: [1, 3, 10],
};
const FREE_SPINS_FOR_FIVE = 5;   // a spin with a line of five drums grants free spins, once
const STORM_CHANCE = 0.05;
const BONUS_CHANCE = 0.08;       // a window without a forced layout holds a bonus symbol this often

const randomInt = (random, n) => Math.floor(random() * n);

// A random window: the three lines of five symbols each.
function randomWindow(random) {
  // Symbols 0..9 at random; the bonus symbol is rarer and placed at most once, below.
  const line = () => Array.from({ length: DRUMS }, () => randomInt(random, SYMBOLS - 1));
  const window = { fistLine: line(), secondLine: line(), thirdLine: line() };
  if (random() < BONUS_CHANCE) {
    const names = ['fistLine', 'secondLine', 'thirdLine'];
    window[names[randomInt(random, 3)]][randomInt(random, DRUMS)] = BONUS;
  }
  return window;
}

// The symbol at drum d, position p (0 = thirdLine, 1 = secondLine, 2 = fistLine).
function symbolAt(window, d, p) {
  return [window.thirdLine, window.secondLine, window.fistLine][p][d];
}

function isWindow(value) {
  return value && ['fistLine', 'secondLine', 'thirdLine'].every((k) => Array.isArray(value[k]) &&
    value[k].length === DRUMS && value[k].every((s) => Number.isInteger(s) && s >= 0 && s < SYMBOLS));
}

// What a window pays for a bet in a direction (0 left, 1 right), with or without the storm.
function evaluate(window, { bet, direction, storm, random }) {
  const winningCombinations = [];
  let freeSpins = 0;
  for (const [number, positions] of Object.entries(LINES)) {
    const first = symbolAt(window, 0, positions[0]);
    if (!PAYS[first]) continue;
    let count = 1;
    while (count < DRUMS && symbolAt(window, count, positions[count]) === first) count++;
    if (count < 3) continue;
    winningCombinations.push({
      line: Number(number), silver: bet * PAYS[first][count - 3], slot: first, slot_count: count, zelvo: count - 2,
    });
    if (count === DRUMS) freeSpins = FREE_SPINS_FOR_FIVE;
  }
  let scatterZelvo = 0;
  let bonus = false;
  for (const line of [window.fistLine, window.secondLine, window.thirdLine]) {
    for (const s of line) {
      if (s === BLUE_SCATTER && (storm || direction === 0)) scatterZelvo++;
      if (s === RED_SCATTER && (storm || direction === 1)) scatterZelvo++;
      if (s === BONUS) bonus = true;
    }
  }
  const zelvoReal = bonus ? {
    firstReal: 1 + randomInt(random, 9),
    secondReal: 1 + randomInt(random, 9) * 5,
    author: 'Stand-in sage',
    quote: 'The wheel turns for the patient.',
  } : null;
  const lineSilver = winningCombinations.reduce((sum, w) => sum + w.silver, 0);
  const lineZelvo = winningCombinations.reduce((sum, w) => sum + w.zelvo, 0);
  return {
    winningCombinations,
    totalWinningSilver: lineSilver,
    totalWinningZelvo: lineZelvo + scatterZelvo + (zelvoReal ? zelvoReal.firstReal + zelvoReal.secondReal : 0),
    freeSpinsWon: freeSpins,
    zelvoReal,
  };
}

module.exports = {
  LINES, PAYS, SYMBOLS, BONUS, BLUE_SCATTER, RED_SCATTER, STORM_CHANCE,
  randomWindow, evaluate, isWindow, symbolAt,
};
