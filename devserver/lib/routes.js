'use strict';
// The stand-in's answers, in order of matching. Each route: { method?, match(path), handle(ctx) }
// where handle returns { status?, body } (body sent as JSON).

const { describe } = require('./request');

const exact = (p) => (path) => path === p;

const routes = [
  {
    method: 'GET',
    match: exact('/health'),
    handle: () => ({ body: { ok: true } }),
  },
  {
    // Answers with what it received, decoded and raw, so tests can check the encoding.
    match: exact('/echo'),
    handle: (ctx) => ({ body: describe(ctx) }),
  },
];

// The Graph API stand-in of the social network, under /graph/.
routes.push(...require('./graph').routes);

// The stand-in art under /res/, from the directory given with --art.
routes.push(...require('./art').routes);

// The game: environment, login, spin and log (lib/game/).
routes.push(...require('./game').routes);

module.exports = { routes };
