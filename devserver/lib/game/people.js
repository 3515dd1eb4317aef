'use strict';
// The stand-in's people around a player: his friends ("friends"), the other players, 20 a page
// ("strangers"), and a player's co-play partner ("opponents/<id>").
//
// Friends come from the friend relation of the control API (`friends` of a player, ids of real or
// generated players, as for the friends board). What the game knows of a player's presence is
// kept here by player id, set by the control API: `is_online` (true, false or the number 1, sent
// as given), `in_chain` and the chain partner `partner_id`. A real player without a set
// `is_online` is online while identified on the live channel; a generated one is offline. The
// score boards' crowd (ids 6001 on, while the control API has one) are players here too.

const { amuletRecord } = require('./store');
const { Players } = require('./players');
const { generated } = require('./scores');

const PAGE_SIZE = 20;

class People {
  constructor(players, live, scores) {
    this.players = players;
    this.live = live;
    this.scores = scores;
    this.reset();
  }

  reset() {
    this.presence = new Map();  // player id -> { is_online?, in_chain?, partner_id? }
  }

  // A real or generated player by id: { real, player | made }, or undefined.
  find(id) {
    const player = this.players.byId.get(id);
    if (player) return { id, real: true, player };
    const made = generated.find((g) => g.id === id);
    if (made) return { id, real: false, made };
    const crowd = this.crowd().find((c) => c.id === id);
    return crowd ? { id, real: false, made: crowd } : undefined;
  }

  // The score boards' crowd in the shape of the generated players.
  crowd() {
    if (!this.scores) return [];
    return this.scores.crowdEntrants().map((c) => ({
      id: c.id, username: c.username, facebookId: c.facebookId, points: { all: c.zelvo }, amulet: c.amulet,
    }));
  }

  record(who, base) {
    if (who.real) return Players.record(who.player, null, base);
    const g = who.made;
    return {
      id: g.id, user_id: g.id, username: g.username, name: g.username, avatar: '', facebook_id: g.facebookId,
      in_game: true, is_friend: false, silver: 0, zelvo: g.points.all, amulet: g.amulet ? amuletRecord(g.amulet, base) : null,
    };
  }

  isOnline(who) {
    const set = this.presence.get(who.id) || {};
    if ('is_online' in set) return set.is_online;
    return who.real ? this.live.identified().some((c) => c.user_id === who.id) : false;
  }

  inChain(who) {
    const set = this.presence.get(who.id) || {};
    return set.in_chain === undefined ? 0 : set.in_chain;
  }

  facebookId(who) {
    return who.real ? who.player.facebookId : who.made.facebookId;
  }

  entry(who, base, withPlace) {
    const out = {
      user: this.record(who, base),
      user_id: who.id,
      in_chain: this.inChain(who),
      is_online: this.isOnline(who),
      facebook_id: this.facebookId(who),
    };
    if (withPlace) {
      // A place the control API set for the player, else his place in an open tournament.
      const set = (this.presence.get(who.id) || {}).tournament_place;
      out.tournament_place = set || (this.tournamentPlace ? this.tournamentPlace(who.id) : 0);
    }
    return out;
  }

  // GET friends: the viewer's friends, in the order the control API gave them.
  friends(viewer, base) {
    const data = [...(viewer.friends || new Set())].map((id) => this.find(id)).filter(Boolean)
      .map((who) => this.entry(who, base, true));
    return { body: { data } };
  }

  // GET strangers with `page` (from 1; absent: 1): the online players other than the viewer and
  // his friends, in a stable order: the real ones as they came, then the generated ones and the
  // crowd by id.
  strangers(viewer, page, base) {
    const friends = viewer.friends || new Set();
    const ids = [...this.players.byId.keys(), ...generated.map((g) => g.id), ...this.crowd().map((c) => c.id)]
      .filter((id) => id !== viewer.id && !friends.has(id) && this.isOnline(this.find(id)));
    const at = Math.max(1, page);
    const data = ids.slice((at - 1) * PAGE_SIZE, at * PAGE_SIZE).map((id) => this.entry(this.find(id), base, false));
    return { body: { data } };
  }

  // GET opponents/<id>: the chain partner of that player two levels below `data`, or no user.
  opponents(id, base) {
    const partnerId = (this.presence.get(id) || {}).partner_id;
    const partner = partnerId === undefined || partnerId === null ? undefined : this.find(partnerId);
    if (!partner) return { body: { data: { data: { user: null } } } };
    const user = { ...this.record(partner, base), in_chain: this.inChain(partner), is_online: this.isOnline(partner),
      facebook_id: this.facebookId(partner) };
    return { body: { data: { data: { user } } } };
  }

  // POST /_control/game/presence {"user_id", "is_online"?, "in_chain"?, "partner_id"?, "tournament_place"?}
  control(given) {
    const id = Number(given.user_id);
    if (!Number.isInteger(id) || !this.find(id)) throw new Error('"user_id" must name a player or a generated player');
    const set = { ...(this.presence.get(id) || {}) };
    const wasOnline = Boolean(this.isOnline(this.find(id)));
    if ('is_online' in given) {
      if (![true, false, 1].includes(given.is_online)) throw new Error('"is_online" must be true, false or 1');
      set.is_online = given.is_online;
    }
    if ('tournament_place' in given) {
      if (!Number.isInteger(given.tournament_place)) throw new Error('"tournament_place" must be a whole number');
      set.tournament_place = given.tournament_place;
    }
    if ('in_chain' in given) {
      if (![0, 1].includes(given.in_chain)) throw new Error('"in_chain" must be 0 or 1');
      set.in_chain = given.in_chain;
    }
    if ('partner_id' in given) {
      if (given.partner_id !== null && !this.find(Number(given.partner_id))) throw new Error('"partner_id" must name a player or be null');
      set.partner_id = given.partner_id === null ? null : Number(given.partner_id);
    }
    this.presence.set(id, set);
    // The live clients hear the change as they hear a player's own coming and going.
    const online = Boolean(this.isOnline(this.find(id)));
    if (this.live && online !== wasOnline) this.live.emitOthers(id, online ? 'user_online' : 'user_offline', { user_id: id });
    return { ok: true, id, presence: set };
  }
}

module.exports = { People, PAGE_SIZE };
