'use strict';
// Graph API stand-in of the social network, under /graph/: the calls the client's SDK makes.
// Every request is recorded by the server's request log like any other; tokens are never printed.
//
// Users are known by access token. The stand-in issues the token its SDK stand-in hands out at
// login by default ("stand-in-social-token"); tests add users through `graph.addUser`.

const art = require('./art');

const PREFIX = '/graph/';

function defaultState() {
  return {
    users: new Map([
      ['stand-in-social-token', {
        id: '100001',
        name: 'Stand-in Player',
        permissions: { public_profile: 'granted', email: 'granted', user_friends: 'granted' },
        likes: [],
        invitable: Array.from({ length: 45 }, (_, i) => ({
          id: `invite-token-${i + 1}`,
          name: `Friend ${i + 1}`,
          picture: { data: { url: `http://127.0.0.1/pictures/friend-${i + 1}.png` } },
        })),
      }],
    ]),
    posts: [],
    activities: [],
    payments: [],  // {id, product, user}: the pay dialog's completed payments
    requests: [],  // the game-request dialogs the SDK stand-in showed
    nextPaymentId: 9001,
    invitableRequests: [],  // {user, limit, after}: each request of a page of invitable friends
  };
}

const state = defaultState();

function addUser(token, user) {
  state.users.set(token, {
    id: String(user.id),
    name: user.name || 'Player',
    permissions: user.permissions || { public_profile: 'granted' },
    likes: user.likes || [],
    invitable: user.invitable || [],
  });
}

function reset() {
  const fresh = defaultState();
  state.users = fresh.users;
  state.posts = fresh.posts;
  state.activities = fresh.activities;
  state.payments = fresh.payments;
  state.requests = fresh.requests;
  state.nextPaymentId = fresh.nextPaymentId;
  state.invitableRequests = fresh.invitableRequests;
}

// A token the stand-in issued: login with it on the game server names this user.
function userByToken(token) {
  return token ? state.users.get(token) : undefined;
}

const graphError = (code, message) => ({ status: 400, body: { error: { message, type: 'OAuthException', code } } });

function invitablePage(user, ctx) {
  state.invitableRequests.push({ user: user.id, limit: ctx.param('limit') || '', after: ctx.param('after') || '' });
  const limit = Math.max(1, Math.min(500, Number(ctx.param('limit')) || 25));
  const exclude = new Set((ctx.param('exclude_ids') || '').split(',').filter(Boolean));
  const list = user.invitable.filter((f) => !exclude.has(f.id));
  const after = ctx.param('after') || '';
  // A cursor is the base64 of the id of the last entry of the page before.
  let start = 0;
  if (after) {
    const lastId = Buffer.from(after, 'base64').toString('utf8');
    const at = list.findIndex((f) => f.id === lastId);
    start = at < 0 ? list.length : at + 1;
  }
  const data = list.slice(start, start + limit);
  const body = { data };
  if (data.length) {
    const cursor = (f) => Buffer.from(f.id, 'utf8').toString('base64');
    body.paging = { cursors: { before: cursor(data[0]), after: cursor(data[data.length - 1]) } };
    if (start + limit < list.length) body.paging.next = `${PREFIX}me/invitable_friends?after=${body.paging.cursors.after}`;
  }
  return { body };
}

// The profile-picture service is public: "<id>/picture" answers the stand-in art's 80 x 80
// picture for any id, without a token.
const PICTURE_FILE = 'graph/profile_picture.png';

function handle(ctx) {
  const path0 = ctx.path.slice(PREFIX.length).replace(/^\/+/, '');
  if (ctx.method === 'GET' && /^[^/]+\/picture$/.test(path0)) {
    return art.fileAnswer(PICTURE_FILE) || { status: 404, body: { error: 404, message: 'no profile picture art' } };
  }
  const user = userByToken(ctx.param('access_token'));
  if (!user) return graphError(190, 'Invalid OAuth access token.');
  const path = ctx.path.slice(PREFIX.length).replace(/^\/+/, '');
  const parts = path.split('/');

  if (ctx.method === 'GET' && path === 'me') {
    const fields = (ctx.param('fields') || 'id,name').split(',');
    const body = { id: user.id };
    if (fields.includes('name')) body.name = user.name;
    return { body };
  }
  if (ctx.method === 'GET' && path === 'me/permissions') {
    return { body: { data: Object.entries(user.permissions).map(([permission, status]) => ({ permission, status })) } };
  }
  if (ctx.method === 'POST' && path === 'me/permissions') {
    // The SDK stand-in tells the Graph stand-in what a permission request granted or refused.
    const permission = ctx.param('permission') || '';
    if (permission) user.permissions[permission] = ctx.param('status') === 'granted' ? 'granted' : 'declined';
    return { body: { success: Boolean(permission) } };
  }
  if (ctx.method === 'GET' && parts[0] === 'me' && parts[1] === 'likes') {
    const page = parts[2] || '';
    return { body: { data: user.likes.includes(page) ? [{ id: page, name: 'Zelvo' }] : [] } };
  }
  if (ctx.method === 'GET' && path === 'me/invitable_friends') return invitablePage(user, ctx);
  if (ctx.method === 'POST' && path === 'me/payments') {
    // The SDK stand-in records a completed pay dialog: the product object and the payment id (a
    // fresh one unless it names its own).
    const id = ctx.param('payment_id') || String(state.nextPaymentId++);
    state.payments.push({ id, product: ctx.param('product') || '', user: user.id });
    return { body: { id } };
  }
  if (ctx.method === 'POST' && path === 'me/apprequests') {
    // The SDK stand-in tells of each game-request dialog it showed: what the player was asked to
    // send, to whom, and how the dialog ended.
    const id = `request_${state.requests.length + 1}`;
    state.requests.push({
      id,
      user: user.id,
      message: ctx.param('message') || '',
      title: ctx.param('title') || '',
      data: ctx.param('data') || '',
      to: (ctx.param('to') || '').split(',').filter(Boolean),
      action_type: ctx.param('action_type') || '',
      object_id: ctx.param('object_id') || '',
      outcome: ctx.param('outcome') || '',
    });
    return { body: { id } };
  }
  if (ctx.method === 'POST' && parts.length === 2 && parts[1] === 'activities') {
    state.activities.push({ app: parts[0], user: user.id, form: ctx.form.filter(([k]) => k !== 'access_token') });
    return { body: { success: true } };
  }
  if (ctx.method === 'POST' && parts[0] === 'me' && parts.length === 2 && parts[1].includes(':')) {
    const id = `${user.id}_${state.posts.length + 1}`;
    state.posts.push({ id, action: parts[1], user: user.id, form: ctx.form.filter(([k]) => k !== 'access_token') });
    return { body: { id } };
  }
  return graphError(2500, `Unknown path components: /${path}`);
}

const routes = [{ match: (path) => path.startsWith(PREFIX), handle }];

module.exports = { routes, addUser, reset, userByToken, state, PREFIX };
