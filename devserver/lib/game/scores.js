'use strict';
// The stand-in's score boards: the day's, the week's, all time and the friends board, ranked by
// Zelvo points from the real players and a few dozen generated ones, 20 rows a page.
//
// What a player holds here: `friends` (a Set of player ids, generated or real, set by the control
// API), `unranked` (true: the boards leave him out and answer no position for him) and
// `boardPoints` ({day, week, all}: his points on those boards in place of his balance).
//
// A crowd (set by the control API) adds that many more generated players to the day's, the
// week's and the all-time board, ranked below the usual generated ones and above a player with
// no points: with a crowd of 104 a new player stands 150th.

const chakras = require('./chakras');
const { amuletRecord } = require('./store');

const PAGE_SIZE = 20;
const GENERATED = 45;
const GOOD_ZELVO_AMULET = 33;

// The generated players: ids 5001 on, each board in an order of its own; every third one wears
// an amulet, and they come with an avatar address or with the social network's picture record.
const generated = Array.from({ length: GENERATED }, (_, i) => ({
  id: 5001 + i,
  username: `Ranked ${i + 1}`,
  facebookId: `fb-ranked-${i + 1}`,
  points: {
    day: 2000 - ((i * 37) % GENERATED) * 40,
    week: 8000 - ((i * 11) % GENERATED) * 150,
    all: 20000 - i * 400,
  },
  amulet: i % 3 === 0 ? 41 : null,
}));

const BOARDS = {
  '/scores/get-scores-day': 'day',
  '/scores/get-scores-weekly': 'week',
  '/scores/get-scores-all-time': 'all',
  '/scores/get-friends-scores': 'friends',
};

class Scores {
  constructor(players) {
    this.players = players;
    this.reset();
  }

  reset() {
    this.linkBase = null;  // the base of the next-page links; null: this server's own
    this.crowd = 0;
  }

  // A real player's points on a board: his balance, unless the control API set that board's.
  static pointsOf(p, kind) {
    const own = p.boardPoints && kind !== 'friends' ? p.boardPoints[kind] : undefined;
    return Number.isInteger(own) ? own : p.zelvo;
  }

  // The crowd's players on a ranked board: ids 6001 on, points from 100 + count down to 101.
  crowdEntrants() {
    return Array.from({ length: this.crowd }, (_, i) => ({
      id: 6001 + i,
      username: `Crowd ${i + 1}`,
      facebookId: `fb-crowd-${i + 1}`,
      zelvo: 100 + this.crowd - i,
      amulet: i % 3 === 0 ? 41 : null,
    }));
  }

  // A board's entrants: {id, username, facebookId, zelvo, amulet, avatarStyle}.
  entrants(kind, viewer) {
    const real = (p) => ({ id: p.id, username: p.username, facebookId: p.facebookId, zelvo: Scores.pointsOf(p, kind), amulet: p.amulet || null, real: true });
    const made = (g) => ({ ...g, zelvo: g.points[kind === 'friends' ? 'all' : kind] });
    let list;
    if (kind === 'friends') {
      const friends = viewer.friends || new Set();
      list = [...friends].map((id) => {
        const p = this.players.byId.get(id);
        if (p) return real(p);
        const g = generated.find((x) => x.id === id);
        return g ? made(g) : null;
      }).filter(Boolean);
      if (!viewer.unranked) list.push(real(viewer));
    } else {
      list = [...generated.map(made), ...this.crowdEntrants(), ...[...this.players.byId.values()].filter((p) => !p.unranked).map(real)];
    }
    return list.sort((a, b) => b.zelvo - a.zelvo || a.id - b.id);
  }

  row(e, base) {
    const out = {
      user_id: e.id,
      username: e.username,
      zelvo: e.zelvo,
      facebook_id: e.facebookId,
      amulet: e.amulet ? amuletRecord(e.amulet, base) : null,
      chakras: chakras.opened(e.zelvo).map((c) => chakras.record(c, base)),
    };
    // Half of the rows bring the social network's picture record instead of an address.
    const picture = `${base}res/chakras/chakra_${(e.id % 7) + 1}_icon.png`;
    if (e.real) out.avatar = '';
    else if (e.id % 2) out.picture = { data: { url: picture } };
    else out.avatar = picture;
    return out;
  }

  // GET scores/get-scores-day, -weekly, -all-time, get-friends-scores with `page` (from 1).
  board(ctx, viewer, base) {
    const kind = BOARDS[ctx.path];
    const list = this.entrants(kind, viewer);
    const pageCount = Math.max(1, Math.ceil(list.length / PAGE_SIZE));
    const page = Math.min(Math.max(1, Math.trunc(Number(ctx.param('page'))) || 1), pageCount);
    const data = list.slice((page - 1) * PAGE_SIZE, page * PAGE_SIZE).map((e) => this.row(e, base));
    const body = {
      data,
      _meta: { currentPage: page, pageCount, totalCount: list.length },
      _links: { self: { href: `${base}${ctx.path.slice(1)}?page=${page}` } },
      current_user_zelvo: String(Scores.pointsOf(viewer, kind)),
    };
    if (page < pageCount) body._links.next = { href: `${this.linkBase || base}${ctx.path.slice(1)}?page=${page + 1}` };
    const position = list.findIndex((e) => e.real && e.id === viewer.id);
    if (position >= 0) body.current_user_position = position + 1;
    if (kind === 'day') body.good_zelvo_amulet = amuletRecord(GOOD_ZELVO_AMULET, base);
    return { body };
  }
}

module.exports = { Scores, BOARDS, GENERATED, PAGE_SIZE, generated };
