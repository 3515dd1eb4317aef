'use strict';
// The stand-in's tournaments, in memory until the control API resets them: tournaments made by
// the control API, the rounds it puts players into, and a clock of their own that the tests drive.
//
// The tournament clock is real time plus an offset (in seconds). Every time served (`time_left`,
// `left_time_round`, `end_at`) and every timed action follows it. An action runs when the clock
// passes its time: by real time (a timer to the next one) or by an advance of the control API,
// which runs the actions that fall due, in time order, before it answers. A round's end sends the
// player "round_end" {best_position, current_position}, unless round ends are held back: then the
// round still ends here (the login no longer carries it) but nothing is sent, so that only the
// client's own countdown ends it.

const MAX_FIRED = 1000;

const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

class Tournaments {
  constructor(live) {
    this.live = live;
    this.timer = null;
    this.reset();
  }

  reset() {
    if (this.timer) clearTimeout(this.timer);
    this.timer = null;
    this.offset = 0;
    this.holdRoundEnds = false;
    this.byId = new Map();
    this.rounds = new Map();  // user id -> the player's round
    this.fired = [];
    this.nextId = 1;
  }

  // Seconds on the tournament clock (unix seconds when the offset is 0).
  now() {
    return Date.now() / 1000 + this.offset;
  }

  // The tournament record as the client reads it, its times on the clock.
  record(t) {
    const now = this.now();
    return {
      id: t.id,
      name: t.title,
      title: t.title,
      description: t.description,
      rules: t.rules,
      round_time: t.round_time,
      start_at: Math.floor(t.start_at),
      end_at: Math.floor(t.end_at),
      time_left: Math.max(0, Math.floor(t.end_at - now)),
      package: { ...t.package },
      silver_jackpot: t.silver_jackpot,
      zelvo_jackpot: t.zelvo_jackpot,
      count_user: t.count_user,
      count_round: t.count_round,
      is_close: t.is_close,
      top_3: t.top_3,
    };
  }

  // The running round of a player, or none.
  running(userId) {
    const round = this.rounds.get(userId);
    return round && !round.ended && round.end_at > this.now() ? round : undefined;
  }

  // Seconds left in the player's round of that tournament (0 when none runs).
  leftTime(userId, tournamentId) {
    const round = this.running(userId);
    if (!round || (tournamentId !== undefined && round.tournament_id !== tournamentId)) return 0;
    return Math.max(0, Math.ceil(round.end_at - this.now()));
  }

  // The login record's `current_tournament`: the running round, else null.
  currentTournament(userId) {
    const round = this.running(userId);
    if (!round) return null;
    const t = this.byId.get(round.tournament_id);
    if (!t) return null;
    return {
      tournament: {
        ...this.record(t),
        current_round_count: round.round_count,
        current_position: round.current_position,
        second_count_zelvo: round.second_count_zelvo,
      },
      tournament_zelvo: round.tournament_zelvo,
      left_time_round: this.leftTime(userId),
      best_position: round.best_position,
    };
  }

  // The control request that makes a tournament; the times are on the clock.
  create(given) {
    const now = this.now();
    const int = (key, fallback) => {
      const v = given[key] === undefined ? fallback : given[key];
      if (!Number.isFinite(v)) throw new Error(`"${key}" must be a number`);
      return v;
    };
    const text = (key, fallback) => {
      const v = given[key] === undefined ? fallback : given[key];
      if (typeof v !== 'string') throw new Error(`"${key}" must be a text`);
      return v;
    };
    const id = given.id === undefined ? this.nextId : given.id;
    if (!(Number.isInteger(id) && id > 0)) throw new Error('"id" must be a positive integer');
    if (given.package !== undefined && !isObject(given.package)) throw new Error('"package" must be an object');
    if (given.top_3 !== undefined && !Array.isArray(given.top_3)) throw new Error('"top_3" must be a list');
    const t = {
      id,
      title: text('title', `Tournament ${id}`),
      description: text('description', 'Score the most Zelvo points in a round'),
      rules: text('rules', '<p>Play rounds; your best round counts.</p>'),
      round_time: int('round_time', 300),
      start_at: int('start_at', now),
      end_at: int('end_at', now + 86400),
      package: given.package === undefined ? { price: 100 } : given.package,
      silver_jackpot: int('silver_jackpot', 10000),
      zelvo_jackpot: int('zelvo_jackpot', 500),
      count_user: int('count_user', 1),
      count_round: int('count_round', 0),
      is_close: int('is_close', 0),
      top_3: given.top_3 === undefined ? [] : given.top_3,
    };
    this.byId.set(id, t);
    this.nextId = Math.max(this.nextId, id + 1);
    return t;
  }

  // The control request that puts a player into a round with `time_left` seconds.
  putInRound(player, given) {
    const t = this.byId.get(given.tournament_id);
    if (!t) throw new Error(`no tournament ${given.tournament_id}`);
    if (!(Number.isFinite(given.time_left) && given.time_left > 0)) throw new Error('"time_left" must be a number above 0');
    const num = (key, fallback) => {
      const v = given[key] === undefined ? fallback : given[key];
      if (!Number.isFinite(v)) throw new Error(`"${key}" must be a number`);
      return v;
    };
    const round = {
      tournament_id: t.id,
      user_id: player.id,
      end_at: this.now() + given.time_left,
      round_count: num('round_count', 1),
      current_position: num('current_position', 1),
      best_position: num('best_position', 1),
      tournament_zelvo: num('tournament_zelvo', 0),
      second_count_zelvo: num('second_count_zelvo', 0),
      ended: false,
    };
    this.rounds.set(player.id, round);
    this.schedule();
    return round;
  }

  // The rounds whose end has come, oldest first.
  due() {
    const now = this.now();
    return [...this.rounds.values()].filter((r) => !r.ended && r.end_at <= now).sort((a, b) => a.end_at - b.end_at);
  }

  // Runs every action that has fallen due, in time order; what ran.
  runDue() {
    const ran = [];
    for (const round of this.due()) {
      round.ended = true;
      const payload = { best_position: round.best_position, current_position: round.current_position };
      const entry = {
        at: Math.round(round.end_at * 1000) / 1000,
        name: 'round_end',
        user_id: round.user_id,
        tournament_id: round.tournament_id,
        payload,
        held: this.holdRoundEnds,
        clients: 0,
      };
      if (!this.holdRoundEnds) entry.clients = this.live.emitTo(round.user_id, 'round_end', payload);
      if (this.fired.length >= MAX_FIRED) this.fired.shift();
      this.fired.push(entry);
      ran.push(entry);
    }
    this.schedule();
    return ran;
  }

  // One timer to the next action by real time.
  schedule() {
    if (this.timer) clearTimeout(this.timer);
    this.timer = null;
    const next = [...this.rounds.values()].filter((r) => !r.ended).sort((a, b) => a.end_at - b.end_at)[0];
    if (!next) return;
    const ms = Math.max(0, (next.end_at - this.now()) * 1000);
    this.timer = setTimeout(() => {
      this.timer = null;
      this.runDue();
    }, Math.min(ms, 2 ** 31 - 1));
    this.timer.unref?.();
  }

  // The clock control: advance by `advance` seconds or `set` to a time; the actions that fall due
  // run before the answer.
  clock(given) {
    if (given.advance !== undefined) {
      if (!(Number.isFinite(given.advance) && given.advance >= 0)) throw new Error('"advance" must be a number of seconds, 0 or more');
      this.offset += given.advance;
    } else if (given.set !== undefined) {
      if (!Number.isFinite(given.set)) throw new Error('"set" must be a time in seconds');
      this.offset = given.set - Date.now() / 1000;
    }
    const ran = this.runDue();
    return { ok: true, now: this.now(), ran };
  }

  state() {
    return { now: this.now(), offset: this.offset, hold_round_ends: this.holdRoundEnds };
  }
}

module.exports = { Tournaments };
