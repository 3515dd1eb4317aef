'use strict';
// The co-play chain on the stand-in: a relay between two identified live clients, with the
// pending invitation and the partner pair kept here, and the user-chain record
// ("user-chains/<id>"). See README.md ("Co-play chains").
//
// Each player has at most one pending invitation sent (to one invitee) and at most one partner.

const { payloadOf } = require('./live');

// What a client sends that the relay passes on.
const RELAYED = ['chain_request', 'invite_to_chain_response', 'chain_fail_waiting', 'close_chain_request',
  'close_chain', 'chain_zelvo_point', 'resume_chain', 'message'];

const STATUS_BUSY = 3;
const STATUS_OFFLINE = 4;
const STATUS_ACCEPT = 1;

const int = (value) => {
  const n = Number(value);
  return Number.isInteger(n) ? n : 0;
};

class Chains {
  constructor(players, live) {
    this.players = players;
    this.live = live;
    this.reset();
    live.onConnection((socket) => {
      for (const name of RELAYED) socket.on(name, (arg) => this.relay(socket, name, payloadOf(arg) || {}));
    });
  }

  reset() {
    this.pending = new Map();  // inviter id -> invitee id
    this.partners = new Map(); // player id -> partner id, both ways
    this.relayed = [];         // {name, from, to, payload}: what the relay sent, oldest first
  }

  send(from, to, name, payload) {
    const clients = this.live.emitTo(to, name, payload);
    this.relayed.push({ name, from, to, payload, clients });
  }

  forgetPair(id) {
    const partner = this.partners.get(id);
    this.partners.delete(id);
    if (partner !== undefined && this.partners.get(partner) === id) this.partners.delete(partner);
  }

  // The inviter whose pending invitation names `invitee`, or undefined.
  inviterOf(invitee) {
    for (const [inviter, to] of this.pending) if (to === invitee) return inviter;
    return undefined;
  }

  relay(socket, name, payload) {
    const from = this.live.userOf(socket);
    if (!from) return;
    if (name === 'chain_request') {
      const to = int(payload.to_user_id);
      if (to <= 0 || to === from) return;
      if (!this.live.isIdentified(to)) {
        this.send(0, from, 'chain_response', { status: STATUS_OFFLINE });
      } else if (this.partners.has(to)) {
        this.send(0, from, 'chain_response', { status: STATUS_BUSY });
      } else {
        this.pending.set(from, to);
        this.send(from, to, 'invite_to_chain_request', { user_id: from });
      }
    } else if (name === 'invite_to_chain_response') {
      const inviter = this.inviterOf(from);
      if (inviter === undefined) return;
      this.pending.delete(inviter);
      const status = int(payload.status);
      if (status === STATUS_ACCEPT) {
        this.forgetPair(inviter);
        this.forgetPair(from);
        this.partners.set(inviter, from);
        this.partners.set(from, inviter);
      }
      this.send(from, inviter, 'chain_response', { status });
    } else if (name === 'chain_fail_waiting' || name === 'close_chain_request') {
      const to = this.pending.get(from);
      if (to === undefined) return;
      this.pending.delete(from);
      this.send(from, to, name, name === 'close_chain_request' ? { user_id: from } : {});
    } else if (name === 'close_chain') {
      const to = this.partners.get(from);
      if (to === undefined) return;
      this.forgetPair(from);
      this.send(from, to, 'close_chain', {});
    } else if (name === 'chain_zelvo_point') {
      const to = this.partners.get(from);
      if (to === undefined) return;
      const sender = this.players.byId.get(from);
      this.send(from, to, 'chain_zelvo_point', {
        zelvo: int(payload.zelvo),
        totalWinningZelvo: sender ? sender.lastZelvoWin || 0 : 0,
      });
    } else if (name === 'message') {
      // A chat line goes to the partner as it came, without a sender: the pair names him.
      const to = this.partners.get(from);
      if (to === undefined || typeof payload.message !== 'string') return;
      this.send(from, to, 'message', { message: payload.message });
    } else if (name === 'resume_chain') {
      const to = int(payload.user_id);
      if (to <= 0) return;
      this.send(from, to, 'resume_chain', { user_id: from, zelvo: int(payload.zelvo), zelvo_gift: int(payload.zelvo_gift) });
    }
  }

  // "user-chains/<id>": the user-chain record of that player; an id that names nobody answers
  // without "user".
  record(id, userRecord, facebookId) {
    const data = { user_id: id, in_chain: this.partners.has(id) ? 1 : 0, is_online: this.live.isIdentified(id) };
    if (userRecord) {
      data.user = userRecord;
      data.facebook_id = facebookId;
    } else {
      data.facebook_id = null;
    }
    return data;
  }

  state() {
    return {
      pending: [...this.pending.entries()].map(([inviter, invitee]) => ({ inviter, invitee })),
      partners: [...this.partners.entries()].map(([id, partner]) => ({ user_id: id, partner_id: partner })),
      relayed: this.relayed,
    };
  }
}

module.exports = { Chains };
