'use strict';
// The stand-in art under "res/": files of the art directory named on the command line (--art),
// e.g. the chakra pictures that tools/assetgen draws. Only files inside that directory are served.

const fs = require('fs');
const path = require('path');

const TYPES = { '.png': 'image/png', '.jpg': 'image/jpeg', '.xml': 'application/xml', '.wav': 'audio/wav' };
const PREFIX = '/res/';

let artDir = null;

function configure(dir) {
  artDir = dir ? path.resolve(dir) : null;
}

function notFound(ctx) {
  return { status: 404, body: { error: 404, message: `no art at ${ctx.path}` } };
}

function serve(ctx) {
  if (!artDir) return notFound(ctx);
  let relative;
  try {
    relative = decodeURIComponent(ctx.path.slice(PREFIX.length));
  } catch (e) {
    return notFound(ctx);
  }
  if (relative.includes('\0') || relative.split('/').some((part) => part === '..')) return notFound(ctx);
  const file = path.resolve(artDir, relative);
  if (!file.startsWith(artDir + path.sep)) return notFound(ctx);
  let bytes;
  try {
    bytes = fs.readFileSync(file);
  } catch (e) {
    return notFound(ctx);
  }
  return { bytes, contentType: TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream' };
}

const routes = [{ method: 'GET', match: (p) => p.startsWith(PREFIX), handle: serve }];

module.exports = { configure, routes };
