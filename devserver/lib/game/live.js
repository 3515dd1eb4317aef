'use strict';
// The game's side of the live channel: every client is greeted with "init_id" when it connects
// and answers with "user_info"; the spin notices a player's client sends are passed on to the
// other identified clients with that player's "user_id", and the balance notice also comes back
// to the player's own client (a running tournament counts it there). Presence: when a player's
// client identifies itself the other players' clients hear "user_online" {user_id}; when his last
// connection closes, "user_offline".

// Notices passed on to the other clients, and the one that also goes back to the sender.
const NOTICES = ['zelvo_reel_win', 'big_win', 'zelvo_balance_change', 'chakra_open'];
const BACK_TO_SENDER = new Set(['zelvo_balance_change']);

// A client sends each payload as JSON text; an object is taken as it is.
function payloadOf(arg) {
  if (arg && typeof arg === 'object' && !Array.isArray(arg)) return arg;
  if (typeof arg !== 'string') return null;
  try {
    const value = JSON.parse(arg);
    return value && typeof value === 'object' && !Array.isArray(value) ? value : null;
  } catch (e) {
    return null;
  }
}

class GameLive {
  constructor() {
    this.clients = new Map();  // sid -> { socket, user_id, platform } once identified
    this.connectionListeners = [];  // called with every client's socket when it connects
    this.echoToSender = true;  // "zelvo_balance_change" goes back to its sender too
  }

  // `listener(socket)` hears every client that connects, before it is greeted.
  onConnection(listener) {
    this.connectionListeners.push(listener);
  }

  // The player the client of that socket identified himself as; 0 before he did.
  userOf(socket) {
    const client = this.clients.get(socket.id);
    return client ? client.user_id : 0;
  }

  isIdentified(userId) {
    for (const client of this.clients.values()) if (client.user_id === userId) return true;
    return false;
  }

  attach(live) {
    live.io.sockets.on('connection', (socket) => {
      socket.on('user_info', (arg) => {
        const info = payloadOf(arg);
        const userId = info ? Number(info.user_id) : NaN;
        if (!Number.isInteger(userId) || userId <= 0) return;
        const before = this.userOf(socket);
        if (before && before !== userId) this.left(socket, before);
        const cameOnline = !this.isIdentified(userId);
        this.clients.set(socket.id, { socket, user_id: userId, platform: String(info.platform || '') });
        if (cameOnline) this.emitOthers(userId, 'user_online', { user_id: userId });
      });
      for (const name of NOTICES) socket.on(name, (arg) => this.passOn(socket, name, arg));
      for (const listener of this.connectionListeners) listener(socket);
      socket.on('disconnect', () => {
        const userId = this.userOf(socket);
        if (userId) this.left(socket, userId);
      });
      socket.emit('init_id', {});
    });
  }

  // The client of that socket no longer speaks for `userId`; his last one gone, he is offline.
  left(socket, userId) {
    this.clients.delete(socket.id);
    if (!this.isIdentified(userId)) this.emitOthers(userId, 'user_offline', { user_id: userId });
  }

  // Sends the event to every identified client of a player other than `userId`.
  emitOthers(userId, name, payload) {
    for (const client of this.clients.values()) if (client.user_id !== userId) client.socket.emit(name, payload);
  }

  passOn(from, name, arg) {
    const sender = this.clients.get(from.id);
    const payload = payloadOf(arg);
    if (!sender || !payload) return;
    for (const [sid, client] of this.clients) {
      if (sid === from.id && !(this.echoToSender && BACK_TO_SENDER.has(name))) continue;
      // Another connection of the same player is no other player: his own news is not passed on.
      if (sid !== from.id && client.user_id === sender.user_id) continue;
      client.socket.emit(name, { ...payload, user_id: sender.user_id });
    }
  }

  // Sends the event to every client identified as that player; how many there were.
  emitTo(userId, name, payload) {
    let sent = 0;
    for (const client of this.clients.values()) {
      if (client.user_id !== userId) continue;
      client.socket.emit(name, payload);
      sent++;
    }
    return sent;
  }

  // Sends the event to every identified client; how many there were.
  emitAll(name, payload) {
    for (const client of this.clients.values()) client.socket.emit(name, payload);
    return this.clients.size;
  }

  // What the control API shows: the identified clients.
  identified() {
    return [...this.clients.entries()].map(([sid, c]) => ({ sid, user_id: c.user_id, platform: c.platform }));
  }
}

module.exports = { GameLive, NOTICES, payloadOf };
