'use strict';
// Stand-in game server for the Zelvo client: listens on 127.0.0.1 only.
//
//   node devserver/server.js [--port N] [--art DIR] [--exit-with-stdin]
//
// The port comes from --port or PORT; 0 or nothing picks a free one. With --exit-with-stdin the
// server ends when its standard input closes, so a test harness that dies takes it along. --art
// names the directory of the stand-in art, served under /res/.
//
// Once it listens it prints one line on stdout, which tests read to find the port:
//   devserver listening on http://127.0.0.1:<port>/
const { createServer } = require('./lib/app');
const art = require('./lib/art');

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

// The value of --art DIR or --art=DIR, or undefined.
function parseArt(argv) {
  let value;
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--art' && i + 1 < argv.length) value = argv[++i];
    else if (argv[i].startsWith('--art=')) value = argv[i].slice('--art='.length);
  }
  return value;
}

function start(port) {
  return new Promise((resolve, reject) => {
    const server = createServer();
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
  art.configure(parseArt(process.argv.slice(2)));
  start(port).then(
    (server) => {
      console.log(`devserver listening on http://${HOST}:${server.address().port}/`);
    },
    (e) => {
      console.error(`devserver: cannot listen on ${HOST}:${port}: ${e.message}`);
      process.exit(1);
    });
  if (process.argv.includes('--exit-with-stdin')) {
    process.stdin.on('end', () => process.exit(0));
    process.stdin.on('error', () => process.exit(0));
    process.stdin.resume();
  }
  for (const sig of ['SIGINT', 'SIGTERM']) process.on(sig, () => process.exit(0));
}

module.exports = { start, HOST };
