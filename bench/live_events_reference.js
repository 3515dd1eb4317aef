'use strict';
// The reference client of the live-events bench: socket.io-client 0.9 for Node, over WebSocket.
//   node bench/live_events_reference.js <port> <events per round>
// Says "bench_ready" once connected, counts "bench_event" and says "bench_done" after each full
// round. Ends when its standard input closes.
const path = require('path');
const io = require(path.join(__dirname, '../devserver/node_modules/socket.io-client'));

const port = Number(process.argv[2]);
const perRound = Number(process.argv[3]);
const socket = io.connect(`http://127.0.0.1:${port}`, { transports: ['websocket'], 'force new connection': true });
let received = 0;
socket.on('connect', () => socket.emit('bench_ready', ''));
socket.on('bench_event', () => {
  if (++received === perRound) {
    received = 0;
    socket.emit('bench_done', '');
  }
});
socket.on('error', (e) => {
  console.error(`reference client: ${e}`);
  process.exit(1);
});
process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
