'use strict';
// The live channel alone, on 127.0.0.1, with its control API under /_control/live/: for working on
// the socket.io client without the rest of the stand-in server.
//
//   node devserver/test-peers/live-peer.js [--port N]
// prints "devserver listening on http://127.0.0.1:<port>/" once it listens.
const http = require('http');
const { attachLive, CONTROL_PREFIX } = require('../lib/live');

const HOST = '127.0.0.1';
const arg = process.argv.find((a) => a.startsWith('--port='));
const port = arg ? Number(arg.slice('--port='.length)) : 0;

const server = http.createServer((req, res) => {
  const url = new URL(req.url, `http://${HOST}`);
  const chunks = [];
  req.on('data', (c) => chunks.push(c));
  req.on('end', () => {
    if (url.pathname.startsWith(CONTROL_PREFIX)) {
      live.handleControl(req.method, url.pathname.slice(CONTROL_PREFIX.length), url,
        Buffer.concat(chunks).toString('utf8'), res);
    } else {
      res.writeHead(404, { 'Content-Type': 'text/plain' });
      res.end('not found');
    }
  });
});
const live = attachLive(server);
server.listen(port, HOST, () => {
  console.log(`devserver listening on http://${HOST}:${server.address().port}/`);
});
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
for (const sig of ['SIGINT', 'SIGTERM']) process.on(sig, () => process.exit(0));
