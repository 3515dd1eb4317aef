'use strict';
// A server that answers badly but plausibly: the list routes answer thousands of entries, with
// names of thousands of characters and numbers far beyond 32 bits, as a test asks through
// POST /_control/game/hostile (see README.md). Off after every reset.

// The routes whose `data` lists grow, and the fields made long or large in each entry (and in
// each of its `items`).
const LIST_PATHS = new Set([
  '/stores/1',
  '/stores/3',
  '/tournaments',
  '/tournaments/archive',
  '/scores/get-scores-day',
  '/scores/get-scores-weekly',
  '/scores/get-scores-all-time',
  '/scores/get-friends-scores',
]);
const TEXT_FIELDS = ['name', 'title', 'username', 'description', 'rules'];
const NUMBER_FIELDS = [
  'price', 'discount_price', 'count', 'number_your_items', 'zelvo', 'silver', 'count_user',
  'silver_jackpot', 'zelvo_jackpot', 'tournament_zelvo', 'limited_time',
];
const MAX_ROWS = 20000;
const MAX_LENGTH = 100000;

class Hostile {
  constructor() {
    this.reset();
  }

  reset() {
    this.rows = 0;         // entries every list answers (0: as the route made them)
    this.textLength = 0;   // characters of every text field (0: as made)
    this.number = null;    // the value of every number field (null: as made)
  }

  control(given) {
    const rows = given.rows === undefined ? 0 : given.rows;
    const textLength = given.text_length === undefined ? 0 : given.text_length;
    const number = given.number === undefined ? null : given.number;
    if (!(Number.isInteger(rows) && rows >= 0 && rows <= MAX_ROWS)) throw new Error(`"rows" must be 0..${MAX_ROWS}`);
    if (!(Number.isInteger(textLength) && textLength >= 0 && textLength <= MAX_LENGTH))
      throw new Error(`"text_length" must be 0..${MAX_LENGTH}`);
    if (number !== null && typeof number !== 'number') throw new Error('"number" must be a number or null');
    Object.assign(this, { rows, textLength, number });
    return { ok: true, rows, text_length: textLength, number };
  }

  active() {
    return this.rows > 0 || this.textLength > 0 || this.number !== null;
  }

  // The route's answer as the hostile server gives it.
  shape(path, answer) {
    if (!this.active() || !LIST_PATHS.has(path) || !answer || !answer.body || answer.status >= 400) return answer;
    const data = answer.body.data;
    const list = Array.isArray(data) ? data : data && typeof data === 'object' ? Object.values(data) : null;
    if (!list || list.length === 0) return answer;
    const count = this.rows > 0 ? this.rows : list.length;
    const made = [];
    for (let i = 0; i < count; i++) made.push(this.entry(list[i % list.length], Math.floor(i / list.length)));
    let shaped = made;
    if (!Array.isArray(data)) {
      // A list by id (the open tournaments) stays one, under fresh ids.
      shaped = {};
      for (const entry of made) shaped[entry.id] = entry;
    }
    return { ...answer, body: { ...answer.body, data: shaped } };
  }

  // A copy of `entry` (the `round`th copy: ids moved out of the way of the real ones).
  entry(entry, round) {
    const copy = JSON.parse(JSON.stringify(entry));
    if (round > 0) {
      if (typeof copy.id === 'number') copy.id += round * 100000;
      if (typeof copy.user_id === 'number') copy.user_id += round * 100000;
    }
    this.roughen(copy);
    if (Array.isArray(copy.items)) copy.items.forEach((item) => this.roughen(item));
    return copy;
  }

  roughen(record) {
    if (!record || typeof record !== 'object') return;
    if (this.textLength > 0)
      for (const key of TEXT_FIELDS)
        if (typeof record[key] === 'string') record[key] = longText(record[key], this.textLength);
    if (this.number !== null)
      for (const key of NUMBER_FIELDS) if (typeof record[key] === 'number') record[key] = this.number;
  }
}

// `text` repeated (with spaces between) to exactly `length` characters.
function longText(text, length) {
  const unit = `${text || 'x'} `;
  return unit.repeat(Math.ceil(length / unit.length)).slice(0, length);
}

module.exports = { Hostile };
