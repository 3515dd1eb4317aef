'use strict';
// The stand-in server's HTTP side: records every request it is sent (apart from the control API),
// lets tests script answers through the control API, and otherwise answers from the route table.
const http = require('http');
const { routes } = require('./routes');
const { Control } = require('./control');
const { makeContext } = require('./request');
const { attachLive, CONTROL_PREFIX: LIVE_CONTROL_PREFIX } = require('./live');
const { game } = require('./game');

const CONTROL_PREFIX = '/_control/';
const MAX_BODY_BYTES = 4 * 1024 * 1024;

function sendJson(res, status, value) {
  const text = JSON.stringify(value);
  res.writeHead(status, {
    'Content-Type': 'application/json; charset=utf-8',
    'Content-Length': Buffer.byteLength(text),
  });
  res.end(text);
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY_BYTES) {
        reject(new Error('request body too large'));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

// What the routes answer to a request: { status?, body } or { bytes, contentType }.
function routeAnswer(ctx) {
  const route = routes.find((r) => (!r.method || r.method === ctx.method) && r.match(ctx.path));
  if (!route) return { status: 404, body: { error: 404, message: `no route for ${ctx.method} ${ctx.path}` } };
  return route.handle(ctx);
}

function answerFromRoutes(ctx, res) {
  const answer = routeAnswer(ctx);
  if (answer.bytes) {
    res.writeHead(answer.status || 200, { 'Content-Type': answer.contentType, 'Content-Length': answer.bytes.length });
    res.end(answer.bytes);
    return;
  }
  sendJson(res, answer.status || 200, answer.body === undefined ? {} : answer.body);
}

function createServer() {
  const control = new Control();

  const server = http.createServer(async (req, res) => {
    let url;
    let body;
    try {
      url = new URL(req.url, `http://127.0.0.1:${req.socket.localPort}`);
      body = await readBody(req);
    } catch (e) {
      if (!res.headersSent && !res.destroyed) sendJson(res, 400, { error: 400, message: e.message });
      return;
    }

    if (url.pathname.startsWith(LIVE_CONTROL_PREFIX)) {
      live.handleControl(req.method, url.pathname.slice(LIVE_CONTROL_PREFIX.length), url, body, res, sendJson);
      return;
    }
    if (url.pathname.startsWith(CONTROL_PREFIX)) {
      control.handle(req.method, url.pathname.slice(CONTROL_PREFIX.length), url, body, res, sendJson);
      return;
    }

    const ctx = makeContext(req, url, body);
    const entry = control.record(ctx);
    const rule = control.takeRule(ctx);
    if (!rule) {
      control.setState(entry, 'answered');
      answerFromRoutes(ctx, res);
      return;
    }
    switch (rule.action) {
      case 'hold':
        control.setState(entry, 'held');
        control.hold(entry, res, () => answerFromRoutes(ctx, res));
        break;
      case 'stall': {
        // The status, the headers and the start of the body go out; the rest waits for release.
        control.setState(entry, 'held');
        res.writeHead(rule.status || 200, { 'Content-Type': rule.contentType || 'application/json; charset=utf-8' });
        res.write(typeof rule.body === 'string' ? rule.body : '');
        control.hold(entry, res, () => res.end());
        break;
      }
      case 'drop':
        control.setState(entry, 'dropped');
        req.socket.destroy();
        break;
      case 'lose':
        // The route runs (what it does, such as a grant, happens), then the answer is lost on
        // the way: the connection closes without it.
        control.setState(entry, 'lost');
        routeAnswer(ctx);
        req.socket.destroy();
        break;
      case 'answer': {
        control.setState(entry, 'answered');
        const status = rule.status || 200;
        const headers = rule.headers || {};
        if (rule.bodyBase64 !== undefined) {
          res.writeHead(status, { 'Content-Type': rule.contentType || 'application/octet-stream', ...headers });
          res.end(Buffer.from(rule.bodyBase64, 'base64'));
        } else if (typeof rule.body === 'string') {
          res.writeHead(status, { 'Content-Type': rule.contentType || 'text/plain; charset=utf-8', ...headers });
          res.end(rule.body);
        } else if (rule.headers) {
          res.writeHead(status, { 'Content-Type': 'application/json; charset=utf-8', ...headers });
          res.end(JSON.stringify(rule.body === undefined ? {} : rule.body));
        } else {
          sendJson(res, status, rule.body === undefined ? {} : rule.body);
        }
        break;
      }
      default:
        control.setState(entry, 'answered');
        sendJson(res, 500, { error: 500, message: `unknown scripted action ${rule.action}` });
    }
  });
  // The live channel (socket.io 0.9) shares the server: it takes the "/socket.io/" requests and
  // the WebSocket upgrades and passes every other request to the handler above.
  const live = attachLive(server);
  game.attachLive(live);
  server.control = control;
  server.live = live;
  return server;
}

module.exports = { createServer, sendJson };
