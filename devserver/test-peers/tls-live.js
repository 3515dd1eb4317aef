'use strict';
// The live channel over TLS, for the tests of the client's "wss" scheme: an https server on
// 127.0.0.1 with the given certificate, the socket.io 0.9 server attached, and its control API
// under /_control/live/ (over https too).
//
//   node devserver/test-peers/tls-live.js --port=0 [--exit-with-stdin] --cert=FILE --key=FILE
// prints "devserver listening on https://127.0.0.1:<port>/" once it listens.
const fs = require('fs');
const https = require('https');
const { attachLive, CONTROL_PREFIX } = require('../lib/live');
const { sendJson } = require('../lib/app');

const HOST = '127.0.0.1';
const option = (name) => {
  const arg = process.argv.find((a) => a.startsWith(`--${name}=`));
  return arg ? arg.slice(name.length + 3) : undefined;
};

const server = https.createServer({ cert: fs.readFileSync(option('cert')), key: fs.readFileSync(option('key')) },
  (req, res) => {
    const url = new URL(req.url, `https://${HOST}`);
    const chunks = [];
    req.on('data', (c) => chunks.push(c));
    req.on('end', () => {
      if (!url.pathname.startsWith(CONTROL_PREFIX)) {
        sendJson(res, 404, { error: 404, message: `no route for ${req.method} ${url.pathname}` });
        return;
      }
      live.handleControl(req.method, url.pathname.slice(CONTROL_PREFIX.length), url,
        Buffer.concat(chunks).toString('utf8'), res, sendJson);
    });
  });
// A client that refuses the certificate ends the TLS handshake; that is no reason to stop.
server.on('tlsClientError', () => {});
const live = attachLive(server);
server.listen(Number(option('port') || 0), HOST, () => {
  console.log(`devserver listening on https://${HOST}:${server.address().port}/`);
});
if (process.argv.includes('--exit-with-stdin')) {
  process.stdin.on('end', () => process.exit(0));
  process.stdin.on('error', () => process.exit(0));
  process.stdin.resume();
}
for (const sig of ['SIGINT', 'SIGTERM']) process.on(sig, () => process.exit(0));
