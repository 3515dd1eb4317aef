'use strict';
// Stand-in game server for the Zelvo client: listens on 127.0.0.1 only.
//
//   node devserver/server.js [--port N]     (or PORT=N; 0 or nothing = a free port)
//
// Once it listens it prints one line on stdout, which tests read to find the port:
//   devserver listening on http://127.0.0.1:<port>/
const http = require('http');

const HOST = '127.0.0.1';

function parsePort(argv, env) {
  let value = env.PORT;
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--port' && i + 1 < argv.length) value = argv[++i];
    else if (argv[i].startsWith('--port=')) value = argv[i].slice('--port='.length);
  }
  if (value === undefined || value === '') return 0;
  const port = Number(value);
  if (!Number.isInteger(port) || port < 0 || port > 65535) {
    throw new Error(`invalid port: ${value}`);
  }
  return port;
}

function handle(req, res) {
  const url = new URL(req.url, `http://${HOST}`);
  if (req.method === 'GET' && url.pathname === '/health') {
    res.writeHead(200, { 'Content-Type': 'application/json' });
    res.end(JSON.stringify({ ok: true }));
    return;
  }
  res.writeHead(404, { 'Content-Type': 'application/json' });
  res.end(JSON.stringify({ error: 'not_found', path: url.pathname }));
}

function start(port) {
  return new Promise((resolve, reject) => {
    const server = http.createServer(handle);
    server.once('error', reject);
    server.listen(port, HOST, () => resolve(server));
  });
}

if (require.main === module) {
  let port;
  try {
    port = parsePort(process.argv.slice(2), process.env);
  } catch (e) {
    console.error(`devserver: ${e.message}`);
    process.exit(2);
  }
  start(port).then(
    (server) => {
      console.log(`devserver listening on http://${HOST}:${server.address().port}/`);
    },
    (e) => {
      console.error(`devserver: cannot listen on ${HOST}:${port}: ${e.message}`);
      process.exit(1);
    });
  for (const sig of ['SIGINT', 'SIGTERM']) process.on(sig, () => process.exit(0));
}

module.exports = { start, HOST };
