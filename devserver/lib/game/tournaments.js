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
//
// Each tournament ranks its participants (the players put into its rounds and the scripted
// participants the control API makes) by their round's points, most first, and among equal points
// by the earlier arrival. A change of the ranking (a join, a score, a spin of a running round)
// sends "change_ranking" to each participant whose place changed and "change_top_3_tournament" to
// everybody when the top three changed; the places and points of the login record follow it.

const MAX_FIRED = 1000;

const isObject = (v) => v !== null && typeof v === 'object' && !Array.isArray(v);

class Tournaments {
  constructor(live, players) {
    this.live = live;
    this.players = players;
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
    this.sent = [];  // the ranking's, jackpots' and availability's live events, oldest first
    this.nextScripted = 900001;
    this.arrivals = 0;
    this.deferred = new Map();  // user id -> the result of a tournament that ended while he was away
    this.archivePageSize = 20;
    // One tournament is open from the start, so that a client run against a fresh stand-in lists one.
    this.create({ id: 1, title: 'Daily cup', end_at: this.now() + 30 * 86400 });
    this.announcedOpen = true;  // whether the players were last told that a tournament is open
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
      top_3: this.top3(t),
    };
  }

  // The jackpot shares of places 1, 2 and 3.
  static get SHARES() {
    return [0.5, 0.3, 0.2];
  }

  // The share post of a tournament win; the client writes the place's word for "{place}".
  static shareObject(t) {
    return {
      title: `I won in ${t.title}!`,
      description: 'I took {place} place in a Zelvo tournament',
      url: `http://127.0.0.1/zelvo-stand-in/tournament/${t.id}`,
      image: '',
    };
  }

  // The control request that locks (or opens again) a tournament: a locked one refuses joins.
  lock(given) {
    const t = this.byId.get(given.tournament_id);
    if (!t) throw new Error(`no tournament ${given.tournament_id}`);
    if (given.locked !== undefined && typeof given.locked !== 'boolean') throw new Error('"locked" must be true or false');
    t.locked = given.locked === undefined ? true : given.locked;
    return { ok: true, tournament_id: t.id, locked: t.locked };
  }

  // "tournaments/to-participate": the player pays the package's price and starts a new round of
  // `round_time` in the tournament, his round count one more. A locked or ended tournament answers
  // {error: 402}, too little silver {error: 403}, an unknown one {error: 404}, all without data.
  participate(player, tournamentId) {
    const t = this.byId.get(tournamentId);
    if (!t) return { error: 404, message: `no tournament ${tournamentId}` };
    if (t.locked || t.ended || t.end_at <= this.now()) return { error: 402, message: 'the tournament is locked' };
    const price = isObject(t.package) && Number.isFinite(t.package.price) ? t.package.price : 0;
    if (player.silver < price) return { error: 403, message: 'not enough silver' };
    player.silver -= price;
    const before = this.rounds.get(player.id);
    const again = before && before.tournament_id === t.id;
    const p = t.participants.get(player.id);
    const startBest = p && p.best_position > 0 ? p.best_position : 0;
    const round = {
      tournament_id: t.id,
      user_id: player.id,
      end_at: this.now() + t.round_time,
      round_count: again ? before.round_count + 1 : 1,
      current_position: p ? p.current_position : 0,
      best_position: startBest,
      start_round_best_position: startBest,
      tournament_zelvo: again ? before.tournament_zelvo : 0,
      second_count_zelvo: 0,
      ended: false,
    };
    this.rounds.set(player.id, round);
    t.count_round += 1;
    // A new round counts its own points from 0.
    this.join(t, { user_id: player.id, username: player.username, avatar: '', facebook_id: player.facebookId || '', amulet: null,
      points: 0 });
    this.schedule();
    return {
      data: {
        tournament: {
          ...this.record(t),
          current_round_count: round.round_count,
          current_position: round.current_position,
          second_count_zelvo: 0,
          start_round_best_position: round.start_round_best_position,
        },
        tournament_zelvo: round.tournament_zelvo,
        second_count_zelvo: 0,
        left_time_round: t.round_time,
        best_position: round.best_position,
      },
    };
  }

  // The control request that sets a participant's points and places at once (no ranking again):
  // his round follows, and he hears his new places.
  standing(given) {
    const t = this.byId.get(given.tournament_id);
    if (!t) throw new Error(`no tournament ${given.tournament_id}`);
    const userId = Number(given.user_id);
    const p = t.participants.get(userId);
    if (!p) throw new Error(`no participant ${given.user_id} in tournament ${given.tournament_id}`);
    for (const key of ['points', 'current_position', 'best_position']) {
      if (given[key] !== undefined && !Number.isFinite(given[key])) throw new Error(`"${key}" must be a number`);
    }
    if (given.points !== undefined) p.points = given.points;
    if (given.current_position !== undefined) p.current_position = given.current_position;
    if (given.best_position !== undefined) p.best_position = given.best_position;
    const round = this.rounds.get(userId);
    if (round && round.tournament_id === t.id) {
      if (given.points !== undefined) {
        round.tournament_zelvo += given.points - round.second_count_zelvo;
        round.second_count_zelvo = given.points;
      }
      round.current_position = p.current_position;
      round.best_position = p.best_position;
    }
    t.ranked = true;
    t.pinned = true;
    if (given.current_position !== undefined || given.best_position !== undefined) {
      this.send(userId, 'change_ranking', {
        tournament_id: t.id,
        user_id: userId,
        rank: { current_position: p.current_position, best_position: p.best_position },
      });
    }
    return { ok: true, user_id: userId, points: p.points, current_position: p.current_position, best_position: p.best_position };
  }

  // The final order of a tournament: by the places as they stand, then by the ranking.
  finalOrder(t) {
    const ranking = this.ranking(t);
    if (!t.pinned) return ranking;
    const at = new Map(ranking.map((p, i) => [p, i]));
    const place = (p) => (p.current_position > 0 ? p.current_position : Infinity);
    return ranking.slice().sort((a, b) => place(a) - place(b) || at.get(a) - at.get(b));
  }

  // A tournament's end: the top three win their shares of the jackpots (credited here), the
  // rounds still running end without a word, every connected participant gets "tournament_end"
  // and every other player among them finds the result at his next login.
  endTournament(t) {
    t.ended = true;
    const order = this.finalOrder(t);
    const top = order.slice(0, 3).map((p, i) => ({
      p,
      silver_win: Math.floor(t.silver_jackpot * Tournaments.SHARES[i]),
      zelvo_win: Math.floor(t.zelvo_jackpot * Tournaments.SHARES[i]),
    }));
    const top3 = top.map(({ p, silver_win, zelvo_win }) => ({
      user: { username: p.username, user_id: p.user_id, avatar: p.avatar, facebook_id: p.facebook_id, amulet: p.amulet },
      tournament_zelvo: p.points,
      best_position: p.best_position,
      silver_win,
      zelvo_win,
    }));
    const share_object = Tournaments.shareObject(t);
    const results = [];
    // What the archive shows of it: the winners with their places and what they won, and every
    // participant's final place and points.
    t.archiveTop3 = top3.map((row, i) => ({ ...row, position: i + 1 }));
    t.results = new Map(order.map((p, i) => [p.user_id, { best_position: i + 1, tournament_zelvo: p.points }]));
    order.forEach((p, i) => {
      const place = i + 1;
      const win = top[i] || { silver_win: 0, zelvo_win: 0 };
      const round = this.rounds.get(p.user_id);
      if (round && round.tournament_id === t.id) round.ended = true;
      if (p.scripted) return;
      const player = this.players ? this.players.byId.get(p.user_id) : undefined;
      if (player) {
        player.silver += win.silver_win;
        player.zelvo += win.zelvo_win;
      }
      const payload = {
        place,
        zelvo: p.points,
        silver_win: win.silver_win,
        tournament: { tournament_id: t.id, end_at: Math.floor(t.end_at), top_3: top3, share_object },
      };
      const clients = this.send(p.user_id, 'tournament_end', payload);
      if (!clients) {
        this.deferred.set(p.user_id, {
          best_position: place,
          tournament_zelvo: p.points,
          end_at: Math.floor(t.end_at),
          share_object,
          top_3: top3,
          tournament_id: t.id,
          zelvo_win: win.zelvo_win,
          silver_win: win.silver_win,
        });
      }
      results.push({ user_id: p.user_id, place, silver_win: win.silver_win, zelvo_win: win.zelvo_win, clients });
    });
    return results;
  }

  // The result a player missed, once: his next login carries it.
  takeDeferred(userId) {
    const result = this.deferred.get(userId);
    this.deferred.delete(userId);
    return result || null;
  }

  // Sends a live event to one player (a user id) or to every connected one ('all'), and keeps it.
  send(to, name, payload) {
    const clients = to === 'all' ? this.live.emitAll(name, payload) : this.live.emitTo(to, name, payload);
    if (this.sent.length >= MAX_FIRED) this.sent.shift();
    this.sent.push({ name, to, payload, clients });
    return clients;
  }

  // The top three as the record and the live event carry them: given at creation until the
  // tournament has a ranking of its own.
  top3(t) {
    if (!t.ranked) return t.top_3;
    return this.ranking(t).slice(0, 3).map((p) => ({
      user: { username: p.username, user_id: p.user_id, avatar: p.avatar, facebook_id: p.facebook_id, amulet: p.amulet },
      tournament_zelvo: p.points,
      best_position: p.best_position,
    }));
  }

  // The participants of a tournament in ranking order: the round's points, most first, then the
  // earlier arrival.
  ranking(t) {
    return [...t.participants.values()].sort((a, b) => b.points - a.points || a.arrival - b.arrival);
  }

  // The top three as they stand, to compare with after a change.
  snapshot(t) {
    return JSON.stringify(this.top3(t));
  }

  // Places the participants again and tells the connected players what changed since `before`
  // (the snapshot taken ahead of the change).
  rerank(t, before) {
    t.ranked = true;
    this.ranking(t).forEach((p, i) => {
      const place = i + 1;
      const changed = p.current_position !== place || !(p.best_position <= place);
      p.current_position = place;
      p.best_position = p.best_position > 0 ? Math.min(p.best_position, place) : place;
      const round = this.rounds.get(p.user_id);
      if (round && round.tournament_id === t.id) {
        round.current_position = p.current_position;
        round.best_position = p.best_position;
      }
      if (changed) {
        this.send(p.user_id, 'change_ranking', {
          tournament_id: t.id,
          user_id: p.user_id,
          rank: { current_position: p.current_position, best_position: p.best_position },
        });
      }
    });
    const top3 = this.top3(t);
    if (JSON.stringify(top3) !== before) this.send('all', 'change_top_3_tournament', { tournament_id: t.id, top3 });
  }

  // Adds a participant (or finds him again) and announces the arrival.
  join(t, who) {
    const before = this.snapshot(t);
    let p = t.participants.get(who.user_id);
    if (!p) {
      p = { current_position: 0, best_position: 0, points: 0, arrival: ++this.arrivals, ...who };
      t.participants.set(who.user_id, p);
    } else {
      Object.assign(p, who);
    }
    this.rerank(t, before);
    this.send('all', 'user_joined_tournament', {
      tournament_id: t.id,
      user_id: p.user_id,
      position: p.current_position,
      best_position: p.best_position,
    });
    return p;
  }

  // The control request that makes a scripted participant (a player without a client).
  addParticipant(given) {
    const t = this.byId.get(given.tournament_id);
    if (!t) throw new Error(`no tournament ${given.tournament_id}`);
    const points = given.points === undefined ? 0 : given.points;
    if (!Number.isFinite(points)) throw new Error('"points" must be a number');
    if (given.amulet !== undefined && given.amulet !== null && !isObject(given.amulet)) throw new Error('"amulet" must be an object or null');
    const userId = given.user_id === undefined ? this.nextScripted++ : given.user_id;
    if (!(Number.isInteger(userId) && userId > 0)) throw new Error('"user_id" must be a positive integer');
    const p = this.join(t, {
      user_id: userId,
      username: typeof given.username === 'string' ? given.username : `Player ${userId}`,
      avatar: typeof given.avatar === 'string' ? given.avatar : '',
      facebook_id: typeof given.facebook_id === 'string' ? given.facebook_id : '',
      amulet: given.amulet === undefined ? null : given.amulet,
      points,
      scripted: true,
    });
    return p;
  }

  // A participant scores n points in his round now.
  score(tournamentId, userId, points) {
    const t = this.byId.get(tournamentId);
    if (!t) throw new Error(`no tournament ${tournamentId}`);
    const p = t.participants.get(userId);
    if (!p) throw new Error(`no participant ${userId} in tournament ${tournamentId}`);
    if (!Number.isFinite(points)) throw new Error('"points" must be a number');
    const before = this.snapshot(t);
    p.points += points;
    const round = this.rounds.get(userId);
    if (round && round.tournament_id === t.id) {
      round.second_count_zelvo += points;
      round.tournament_zelvo += points;
    }
    this.rerank(t, before);
    return p;
  }

  // A spin's points count for the player's running round of the tournament it names.
  spun(userId, tournamentId, points) {
    const round = this.running(userId);
    if (!round || round.tournament_id !== tournamentId || !(points > 0)) return false;
    this.score(tournamentId, userId, points);
    return true;
  }

  // The control request that changes a jackpot; sent to every connected player.
  jackpot(given) {
    const t = this.byId.get(given.tournament_id);
    if (!t) throw new Error(`no tournament ${given.tournament_id}`);
    const sent = [];
    for (const key of ['silver_jackpot', 'zelvo_jackpot']) {
      if (given[key] === undefined) continue;
      if (!Number.isFinite(given[key])) throw new Error(`"${key}" must be a number`);
      t[key] = given[key];
      this.send('all', `change_${key}`, { tournament_id: t.id, [key]: t[key] });
      sent.push(key);
    }
    return { ok: true, sent };
  }

  // What the control API shows of a ranking.
  rankingOf(tournamentId) {
    const t = this.byId.get(tournamentId);
    if (!t) throw new Error(`no tournament ${tournamentId}`);
    return this.ranking(t).map((p) => ({
      user_id: p.user_id,
      username: p.username,
      points: p.points,
      current_position: p.current_position,
      best_position: p.best_position,
      scripted: Boolean(p.scripted),
    }));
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
      // A tournament may come without a notice text (null).
      description: given.description === null ? null : text('description', 'Score the most Zelvo points in a round'),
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
      participants: new Map(),  // user id -> participant
      ranked: false,
      closedBy: new Set(),  // the players who closed its notice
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
    // The player takes part with his round's points; places given here stand until the ranking
    // next changes, places not given come from the ranking now.
    const placed = given.current_position !== undefined || given.best_position !== undefined;
    const p = t.participants.get(player.id);
    if (placed) {
      const who = { user_id: player.id, username: player.username, avatar: '', facebook_id: player.facebookId || '', amulet: null };
      if (!p) t.participants.set(player.id, { ...who, points: round.second_count_zelvo, arrival: ++this.arrivals,
        current_position: round.current_position, best_position: round.best_position });
      else Object.assign(p, who, { points: round.second_count_zelvo, current_position: round.current_position, best_position: round.best_position });
    } else {
      this.join(t, { user_id: player.id, username: player.username, avatar: '', facebook_id: player.facebookId || '', amulet: null,
        points: round.second_count_zelvo });
    }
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
    const now = this.now();
    const ends = [...this.byId.values()].filter((t) => !t.ended && t.end_at <= now).sort((a, b) => a.end_at - b.end_at);
    for (const round of this.due()) {
      // A tournament that ended before this round's end takes the round with it.
      const first = ends.find((t) => !t.ended && t.end_at <= round.end_at);
      if (first) ran.push(...this.runEnds(ends, round.end_at));
      if (round.ended) continue;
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
    ran.push(...this.runEnds(ends, Infinity));
    this.announceAvailability();
    this.schedule();
    return ran;
  }

  // Ends the tournaments of `ends` whose end is at or before `until`; their entries.
  runEnds(ends, until) {
    const ran = [];
    for (const t of ends) {
      if (t.ended || t.end_at > until) continue;
      const results = this.endTournament(t);
      const entry = {
        at: Math.round(t.end_at * 1000) / 1000,
        name: 'tournament_end',
        user_id: null,
        tournament_id: t.id,
        payload: { results },
        held: false,
        clients: results.reduce((n, r) => n + r.clients, 0),
      };
      if (this.fired.length >= MAX_FIRED) this.fired.shift();
      this.fired.push(entry);
      ran.push(entry);
    }
    return ran;
  }

  // One timer to the next action by real time.
  schedule() {
    if (this.timer) clearTimeout(this.timer);
    this.timer = null;
    const times = [...this.rounds.values()].filter((r) => !r.ended).map((r) => r.end_at);
    // Only a tournament with participants has an end to announce.
    for (const t of this.byId.values()) if (!t.ended && t.participants.size) times.push(t.end_at);
    if (!times.length) return;
    const next = { end_at: Math.min(...times) };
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

  // --- Availability: which tournaments are open, and the players told when that changes ---

  // A tournament is open from its making until it ends or the control API closes it.
  isOpen(t) {
    return !t.ended && !t.closed && t.end_at > this.now();
  }

  anyOpen() {
    return [...this.byId.values()].some((t) => this.isOpen(t));
  }

  // "tournaments/status": the player's best place in an open tournament (0 when he has none) and
  // whether one is open.
  status(userId) {
    let best = 0;
    for (const t of this.byId.values()) {
      if (!this.isOpen(t)) continue;
      const p = t.participants.get(userId);
      if (p && p.best_position > 0 && (best === 0 || p.best_position < best)) best = p.best_position;
    }
    return { best_position: best, is_available: this.anyOpen() };
  }

  // A tournament made by the control API opens: every connected player gets "tournament_start".
  opened(t) {
    if (!this.isOpen(t)) return;
    this.send('all', 'tournament_start', { tournament_id: t.id });
    this.announcedOpen = true;
  }

  // The control request that closes a tournament before its end: it is no longer open (joins are
  // refused as for an ended one).
  close(given) {
    const t = this.byId.get(given.tournament_id);
    if (!t) throw new Error(`no tournament ${given.tournament_id}`);
    t.closed = true;
    t.locked = true;
    const sent = this.announceAvailability();
    return { ok: true, tournament_id: t.id, unavailable_sent: sent };
  }

  // Once no tournament is open any more, every connected player gets "tournament_unavailable";
  // whether it was sent now.
  announceAvailability() {
    const open = this.anyOpen();
    const sent = this.announcedOpen && !open;
    if (sent) this.send('all', 'tournament_unavailable', {});
    this.announcedOpen = open;
    return sent;
  }

  // "tournaments": the open tournaments, by id, each the record with the asking player's own
  // fields: his places, his running round of it and whether he closed its notice.
  liveList(userId) {
    return [...this.byId.values()]
      .filter((t) => this.isOpen(t))
      .sort((a, b) => a.id - b.id)
      .map((t) => {
        const p = t.participants.get(userId);
        const round = this.rounds.get(userId);
        const own = round && round.tournament_id === t.id ? round : undefined;
        const running = own && this.running(userId) === own;
        return {
          ...this.record(t),
          best_position: p ? p.best_position : 0,
          current_position: p ? p.current_position : 0,
          left_time_round: running ? this.leftTime(userId, t.id) : 0,
          second_count_zelvo: own ? own.second_count_zelvo : null,
          current_round_count: own ? own.round_count : null,
          tournament_zelvo: own ? own.tournament_zelvo : 0,
          view_description: t.closedBy.has(userId) ? 1 : 0,
        };
      });
  }

  // A player's place in the first open tournament (by id) that ranks him, else 0.
  placeOf(userId) {
    const open = [...this.byId.values()].filter((t) => this.isOpen(t)).sort((a, b) => a.id - b.id);
    for (const t of open) {
      const p = t.participants.get(userId);
      if (p && p.current_position > 0) return p.current_position;
    }
    return 0;
  }

  // "tournaments/close-description": the player has closed the tournament's notice for good.
  closeDescription(userId, tournamentId) {
    const t = this.byId.get(tournamentId);
    if (!t) return { error: 404, message: `no tournament ${tournamentId}` };
    t.closedBy.add(userId);
    return { data: { tournament_id: t.id, view_description: 1 } };
  }

  // "tournaments/archive": the ended tournaments, newest end first, `my` keeping those the player
  // took part in, a page of `archivePageSize` at a time (`page` from 1).
  archive(userId, my, page) {
    const ended = [...this.byId.values()]
      .filter((t) => t.ended)
      .filter((t) => !my || (t.results && t.results.has(userId)))
      .sort((a, b) => b.end_at - a.end_at || b.id - a.id);
    const size = this.archivePageSize;
    const pageCount = Math.ceil(ended.length / size);
    const from = (page - 1) * size;
    const data = ended.slice(from, from + size).map((t) => {
      const own = t.results ? t.results.get(userId) : undefined;
      return {
        id: t.id,
        title: t.title,
        round_time: t.round_time,
        count_user: t.count_user,
        end_at: Math.floor(t.end_at),
        top_3: t.archiveTop3 || [],
        best_position: own ? own.best_position : 0,
        tournament_zelvo: own ? own.tournament_zelvo : 0,
      };
    });
    return { data, _meta: { pageCount, currentPage: page, perPage: size, totalCount: ended.length } };
  }

  // The control request that makes an ended tournament with its results: `top_3` (rows of `user`,
  // `tournament_zelvo`, `silver_win`, `zelvo_win`; their places are their order) and `results`, the
  // final places and points of players ({user_id, best_position, tournament_zelvo}).
  past(given, players) {
    const t = this.create({ end_at: this.now() - 3600, start_at: this.now() - 90000, ...given, top_3: [] });
    const top3 = given.top_3 === undefined ? [] : given.top_3;
    if (!Array.isArray(top3)) throw new Error('"top_3" must be a list');
    const results = given.results === undefined ? [] : given.results;
    if (!Array.isArray(results)) throw new Error('"results" must be a list');
    t.ended = true;
    t.archiveTop3 = top3.map((row, i) => {
      if (!isObject(row)) throw new Error('each row of "top_3" must be an object');
      return { silver_win: 0, zelvo_win: 0, tournament_zelvo: 0, ...row, position: i + 1 };
    });
    t.results = new Map();
    for (const r of results) {
      if (!isObject(r)) throw new Error('each result must be an object');
      const userId = r.device_id !== undefined ? players(r.device_id) : Number(r.user_id);
      if (!(Number.isInteger(userId) && userId > 0)) throw new Error('a result names its player by "user_id" or "device_id"');
      for (const key of ['best_position', 'tournament_zelvo']) {
        if (r[key] !== undefined && !Number.isFinite(r[key])) throw new Error(`"${key}" must be a number`);
      }
      t.results.set(userId, { best_position: r.best_position || 0, tournament_zelvo: r.tournament_zelvo || 0 });
    }
    return t;
  }
}

module.exports = { Tournaments };
