'use strict';
// The stand-in art under "res/": files of the art directory named on the command line (--art),
// e.g. the chakra pictures that tools/assetgen draws. Only files inside that directory are served.

const fs = require('fs');
const path = require('path');

const TYPES = {
  '.png': 'image/png', '.jpg': 'image/jpeg', '.xml': 'application/xml', '.wav': 'audio/wav', '.amb': 'application/octet-stream',
};
const PREFIX = '/res/';

let artDir = null;

function configure(dir) {
  artDir = dir ? path.resolve(dir) : null;
}

function notFound(ctx) {
  return { status: 404, body: { error: 404, message: `no art at ${ctx.path}` } };
}

// The answer of a file at `relative` (already decoded) inside the art directory, or null.
function fileAnswer(relative) {
  if (!artDir) return null;
  if (relative.includes('\0') || relative.split('/').some((part) => part === '..')) return null;
  const file = path.resolve(artDir, relative);
  if (!file.startsWith(artDir + path.sep)) return null;
  let bytes;
  try {
    bytes = fs.readFileSync(file);
  } catch (e) {
    return null;
  }
  return { bytes, contentType: TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream' };
}

function serve(ctx) {
  let relative;
  try {
    relative = decodeURIComponent(ctx.path.slice(PREFIX.length));
  } catch (e) {
    return notFound(ctx);
  }
  return fileAnswer(relative) || notFound(ctx);
}

const routes = [{ method: 'GET', match: (p) => p.startsWith(PREFIX), handle: serve }];

module.exports = { configure, routes, fileAnswer };
