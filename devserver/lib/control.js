'use strict';
// The control API through which tests script the stand-in server and read what it received.
// See README.md for the requests it takes.

const { describe } = require('./request');
const graph = require('./graph');
const { game, CONTROL_PREFIX: GAME_PREFIX } = require('./game');

const ACTIONS = new Set(['hold', 'stall', 'drop', 'lose', 'answer']);

class Control {
  constructor() {
    this.reset();
  }

  reset() {
    for (const held of this.held || []) {
      if (!held.res.destroyed) held.res.socket?.destroy();
    }
    for (const waiter of this.waiters || []) waiter.finish();
    this.rules = [];
    this.requests = [];
    this.held = [];
    this.waiters = [];
    this.nextId = 1;
    graph.reset();
    game.reset();
  }

  setState(entry, state) {
    entry.state = state;
    this.notify();
  }

  matching(path, state) {
    return this.requests.filter((r) => (!path || r.path === path) && (!state || r.state === state));
  }

  // Wakes the waiters whose count is reached.
  notify() {
    for (const waiter of [...this.waiters]) {
      if (this.matching(waiter.path, waiter.state).length >= waiter.count) waiter.finish();
    }
  }

  // Answers once `count` requests of `path` (in `state`, when given) were received, or after the
  // time-out with ok = false.
  wait(url, res, sendJson) {
    const path = url.searchParams.get('path') || '';
    const state = url.searchParams.get('state') || '';
    const count = Number(url.searchParams.get('count') || 1);
    const timeoutMs = Math.min(Number(url.searchParams.get('timeoutMs') || 5000), 60000);
    const waiter = {
      path, state, count,
      finish: () => {
        clearTimeout(waiter.timer);
        this.waiters = this.waiters.filter((w) => w !== waiter);
        const found = this.matching(path, state);
        sendJson(res, 200, { ok: found.length >= count, requests: found });
      },
    };
    waiter.timer = setTimeout(waiter.finish, timeoutMs);
    this.waiters.push(waiter);
    this.notify();
  }

  record(ctx) {
    const entry = { id: this.nextId++, ...describe(ctx), state: 'received' };
    this.requests.push(entry);
    this.notify();
    return entry;
  }

  // The first rule that matches the request, used up once.
  takeRule(ctx) {
    const index = this.rules.findIndex(
      (r) => r.path === ctx.path && (!r.method || r.method === ctx.method));
    if (index < 0) return null;
    const rule = this.rules[index];
    if (rule.times !== undefined && --rule.times <= 0) this.rules.splice(index, 1);
    return rule;
  }

  hold(entry, res, answer) {
    const held = { entry, res, answer };
    this.held.push(held);
    res.on('close', () => {
      this.held = this.held.filter((h) => h !== held);
      if (entry.state === 'held') this.setState(entry, 'abandoned');
    });
  }

  release(path) {
    const released = this.held.filter((h) => !path || h.entry.path === path);
    this.held = this.held.filter((h) => !released.includes(h));
    for (const h of released) {
      this.setState(h.entry, 'answered');
      h.answer();
    }
    return released.length;
  }

  addRule(given) {
    if (!given || typeof given.path !== 'string' || !given.path.startsWith('/')) {
      throw new Error('a rule needs a "path" starting with "/"');
    }
    if (!ACTIONS.has(given.action)) {
      throw new Error(`"action" must be one of ${[...ACTIONS].join(', ')}`);
    }
    if (given.times !== undefined && !(Number.isInteger(given.times) && given.times > 0)) {
      throw new Error('"times" must be a positive integer');
    }
    if (given.status !== undefined && !(Number.isInteger(given.status) && given.status >= 100 && given.status < 600)) {
      throw new Error('"status" must be an HTTP status');
    }
    if (given.headers !== undefined && (typeof given.headers !== 'object' || given.headers === null ||
        Array.isArray(given.headers) || !Object.values(given.headers).every((v) => typeof v === 'string'))) {
      throw new Error('"headers" must be an object of texts');
    }
    if (given.bodyBase64 !== undefined && typeof given.bodyBase64 !== 'string') {
      throw new Error('"bodyBase64" must be a text');
    }
    const rule = {
      path: given.path,
      method: given.method ? String(given.method).toUpperCase() : undefined,
      action: given.action,
      status: given.status,
      body: given.body,
      contentType: given.contentType,
      headers: given.headers,
      bodyBase64: given.bodyBase64,
      times: given.times,
    };
    this.rules.push(rule);
  }

  handle(method, name, url, body, res, sendJson) {
    let given = {};
    if (method === 'POST' && body.trim() !== '') {
      try {
        given = JSON.parse(body);
      } catch (e) {
        sendJson(res, 400, { error: 400, message: `control body is not JSON: ${e.message}` });
        return;
      }
    }
    try {
      if (method === 'POST' && name === 'reset') {
        this.reset();
        sendJson(res, 200, { ok: true });
      } else if (method === 'POST' && name === 'rules') {
        for (const r of Array.isArray(given) ? given : [given]) this.addRule(r);
        sendJson(res, 200, { ok: true, rules: this.rules.length });
      } else if (method === 'POST' && name === 'release') {
        sendJson(res, 200, { ok: true, released: this.release(given.path) });
      } else if (method === 'GET' && name === 'requests') {
        const path = url.searchParams.get('path');
        sendJson(res, 200, this.matching(path, url.searchParams.get('state')));
      } else if (method === 'POST' && name === 'graph/users') {
        // A social-network user the Graph stand-in knows by token: {token, user: {id, name, ...}}.
        if (!given.token || !given.user || given.user.id === undefined) throw new Error('graph/users needs token and user.id');
        graph.addUser(given.token, given.user);
        sendJson(res, 200, { ok: true });
      } else if (method === 'GET' && name === 'graph/posts') {
        sendJson(res, 200, { posts: graph.state.posts, activities: graph.state.activities, requests: graph.state.requests });
      } else if (method === 'GET' && name === 'graph/invitable-requests') {
        // The pages of invitable friends asked for, oldest first: {user, limit, after}.
        sendJson(res, 200, { requests: graph.state.invitableRequests });
      } else if (method === 'GET' && name === 'wait') {
        this.wait(url, res, sendJson);
      } else if (name.startsWith(GAME_PREFIX)) {
        const answer = game.handleControl(method, name.slice(GAME_PREFIX.length), given, url);
        if (answer === undefined) sendJson(res, 404, { error: 404, message: `no control request ${method} ${name}` });
        else sendJson(res, 200, answer);
      } else {
        sendJson(res, 404, { error: 404, message: `no control request ${method} ${name}` });
      }
    } catch (e) {
      sendJson(res, 400, { error: 400, message: e.message });
    }
  }
}

module.exports = { Control };
