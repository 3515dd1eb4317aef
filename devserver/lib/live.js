'use strict';
// The live channel of the stand-in server: the real socket.io 0.9 server attached to an http
// server that the caller made (and bound to 127.0.0.1: the package's own listen(port, host) would
// bind every interface), and a control API for tests under /_control/live/.
//
//   const live = attachLive(httpServer);
//   live.handleControl(method, name, url, body, res, sendJson)  // name: what follows "/_control/live/"
//
// See README.md ("Live channel") for the control requests.
const sio = require('socket.io');

const DEFAULT_HEARTBEAT_INTERVAL_S = 25;
const DEFAULT_HEARTBEAT_TIMEOUT_S = 60;
const MAX_WAIT_MS = 60000;

function positiveSeconds(value, what) {
  const n = Number(value);
  if (!(Number.isFinite(n) && n > 0)) throw new Error(`"${what}" must be a positive number of seconds`);
  return n;
}

// The arguments of the `i`th event of a flood: with `vary` {key, from, span?} the first argument
// (a record) gets key = from + i (or from + i % span), e.g. a new unknown player each time.
function varied(args, vary, i) {
  if (!vary || !args.length || !args[0] || typeof args[0] !== 'object') return args;
  const offset = Number.isInteger(vary.span) && vary.span > 0 ? i % vary.span : i;
  return [{ ...args[0], [vary.key]: vary.from + offset }, ...args.slice(1)];
}

class Live {
  constructor(server) {
    // socket.io 0.9 takes its error listener off a connection once its session ended; a reset
    // that comes after that (a client that quits without reading its last packets) would then
    // end the whole process. Every connection keeps a listener of its own.
    server.on('connection', (socket) => socket.on('error', () => {}));
    this.io = sio.listen(server, { log: false });
    this.io.set('authorization', (handshake, callback) => {
      if (this.refusals > 0) {
        this.refusals--;
        callback(null, false);  // the server answers 403 "handshake unauthorized"
      } else {
        callback(null, true);
      }
    });
    this.sockets = new Map();  // sid -> socket, while connected
    this.reset();

    // Every event a client sends, recorded with its raw argument list before any listener runs.
    const manager = this.io;
    const original = manager.onClientMessage;
    manager.onClientMessage = (sid, packet) => {
      if (packet && packet.type === 'event') this.record(sid, packet.name, packet.args || []);
      return original.call(manager, sid, packet);
    };

    this.io.sockets.on('connection', (socket) => {
      this.sockets.set(socket.id, socket);
      this.connections++;
      this.countHeartbeats(socket.id);
      this.notify();
      socket.on('disconnect', (reason) => {
        this.sockets.delete(socket.id);
        // "booted" when the session ended with "0::" (from either side), otherwise how the
        // connection went ("socket end", "heartbeat timeout", ...).
        this.ended.push({ sid: socket.id, reason: reason === undefined ? '' : String(reason) });
        this.notify();
      });
    });
  }

  reset() {
    for (const waiter of this.waiters || []) waiter.finish();
    this.events = [];
    this.heartbeats = new Map();  // sid -> heartbeats the client answered
    this.ended = [];
    this.waiters = [];
    this.nextId = 1;
    this.refusals = 0;
    this.connections = 0;
    this.setHeartbeat(DEFAULT_HEARTBEAT_INTERVAL_S, DEFAULT_HEARTBEAT_TIMEOUT_S);
  }

  setHeartbeat(intervalS, timeoutS) {
    this.io.set('heartbeat interval', intervalS);
    this.io.set('heartbeat timeout', timeoutS);
  }

  // Counts the heartbeats the client of `sid` answers: the transport clears its time-out on each.
  countHeartbeats(sid) {
    const transport = this.io.transports[sid];
    if (!transport || typeof transport.onHeartbeatClear !== 'function') return;
    const clear = transport.onHeartbeatClear;
    transport.onHeartbeatClear = (...args) => {
      this.heartbeats.set(sid, (this.heartbeats.get(sid) || 0) + 1);
      return clear.apply(transport, args);
    };
  }

  record(sid, name, args) {
    this.events.push({ id: this.nextId++, sid, name, args, at: Date.now() });
    this.notify();
  }

  // The connected clients to act on: the one named, or all.
  targets(sid) {
    if (sid === undefined || sid === null || sid === '') return [...this.sockets.values()];
    const socket = this.sockets.get(String(sid));
    if (!socket) throw new Error(`no connected client ${sid}`);
    return [socket];
  }

  matching(name, sid) {
    return this.events.filter((e) => (!name || e.name === name) && (!sid || e.sid === sid));
  }

  clients() {
    return [...this.sockets.keys()].map((sid) => ({ sid, heartbeats: this.heartbeats.get(sid) || 0 }));
  }

  notify() {
    for (const waiter of [...this.waiters]) {
      if (waiter.done()) waiter.finish();
    }
  }

  // Answers `answer()` once `done()` holds, or after the time-out with ok = false.
  wait(url, res, send, done, answer) {
    const timeoutMs = Math.min(Number(url.searchParams.get('timeoutMs') || 5000), MAX_WAIT_MS);
    const waiter = {
      done,
      finish: () => {
        clearTimeout(waiter.timer);
        this.waiters = this.waiters.filter((w) => w !== waiter);
        send(res, 200, { ok: done(), ...answer() });
      },
    };
    waiter.timer = setTimeout(waiter.finish, timeoutMs);
    this.waiters.push(waiter);
    this.notify();
  }

  emit(given) {
    if (typeof given.name !== 'string' || given.name === '') throw new Error('"name" must be an event name');
    if (given.vary !== undefined && !(given.vary && typeof given.vary.key === 'string' && Number.isInteger(given.vary.from)))
      throw new Error('"vary" must be {"key", "from", "span"?}');
    const args = given.args === undefined ? [] : given.args;
    if (!Array.isArray(args)) throw new Error('"args" must be a list');
    const count = given.count === undefined ? 1 : given.count;
    if (!(Number.isInteger(count) && count > 0 && count <= 1000000)) throw new Error('"count" must be 1..1000000');
    const sockets = this.targets(given.sid);
    for (const socket of sockets) {
      const transport = this.io.transports[socket.id];
      if (given.burst && transport && typeof transport.frame === 'function' && transport.socket) {
        // The same frames the server would write one by one, encoded once and written in one go,
        // so that a client's reading, not the server's writing, sets the pace.
        const packet = sio.parser.encodePacket({ type: 'event', name: given.name, args, endpoint: '' });
        const frame = transport.frame(0x81, packet);
        transport.socket.write(Buffer.concat(new Array(count).fill(frame)));
      } else {
        for (let i = 0; i < count; i++) socket.emit(given.name, ...varied(args, given.vary, i));
      }
    }
    return sockets.length;
  }

  drop(given) {
    const sockets = this.targets(given.sid);
    for (const socket of sockets) {
      if (given.how === 'cut') {
        // The connection is lost without a word: no "0::", the stream just breaks.
        const transport = this.io.transports[socket.id];
        if (transport && transport.socket) transport.socket.destroy();
      } else {
        socket.disconnect();  // "0::", then the stream ends
      }
    }
    return sockets.length;
  }

  // `send(res, status, value)` answers JSON.
  handleControl(method, name, url, body, res, send) {
    let given = {};
    if (method === 'POST' && body && body.trim() !== '') {
      try {
        given = JSON.parse(body);
      } catch (e) {
        send(res, 400, { error: 400, message: `control body is not JSON: ${e.message}` });
        return;
      }
    }
    try {
      const route = `${method} ${name}`;
      if (route === 'POST reset') {
        for (const socket of this.sockets.values()) socket.disconnect();
        this.reset();
        send(res, 200, { ok: true });
      } else if (route === 'POST emit') {
        send(res, 200, { ok: true, clients: this.emit(given) });
      } else if (route === 'POST drop') {
        send(res, 200, { ok: true, clients: this.drop(given) });
      } else if (route === 'POST refuse') {
        const count = given.count === undefined ? 1 : given.count;
        if (!(Number.isInteger(count) && count >= 0)) throw new Error('"count" must be a whole number');
        this.refusals = count;
        send(res, 200, { ok: true, refusals: this.refusals });
      } else if (route === 'POST heartbeat') {
        const interval = positiveSeconds(given.interval, 'interval');
        const timeout = given.timeout === undefined ? DEFAULT_HEARTBEAT_TIMEOUT_S : positiveSeconds(given.timeout, 'timeout');
        this.setHeartbeat(interval, timeout);
        send(res, 200, { ok: true, interval, timeout });
      } else if (route === 'GET clients') {
        send(res, 200, { clients: this.clients(), connections: this.connections, ended: this.ended });
      } else if (route === 'GET events') {
        send(res, 200, this.matching(url.searchParams.get('name'), url.searchParams.get('sid')));
      } else if (route === 'GET wait') {
        const eventName = url.searchParams.get('name') || '';
        const sid = url.searchParams.get('sid') || '';
        const count = Number(url.searchParams.get('count') || 1);
        this.wait(url, res, send, () => this.matching(eventName, sid).length >= count,
          () => ({ events: this.matching(eventName, sid) }));
      } else if (route === 'GET wait-clients') {
        const count = Number(url.searchParams.get('count') || 1);
        this.wait(url, res, send, () => this.sockets.size === count,
          () => ({ clients: this.clients(), ended: this.ended }));
      } else {
        send(res, 404, { error: 404, message: `no control request ${method} live/${name}` });
      }
    } catch (e) {
      send(res, 400, { error: 400, message: e.message });
    }
  }
}

function attachLive(server) {
  return new Live(server);
}

module.exports = { attachLive, CONTROL_PREFIX: '/_control/live/' };
