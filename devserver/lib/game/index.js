'use strict';
// The stand-in game server: the application environment ("users/flash-vars"), guest and
// social-network login ("users/login"), the player lookup ("users/<id>"), the spin ("vadar") and
// the log ("logs"), the round time left ("tournaments/left-time/<id>"), with every player's state
// and the tournaments (lib/game/tournaments.js) kept in memory, and the control API under
// /_control/game/ (see README.md).
//
// Answers are the API's envelope: { data: ... } on success, application errors inside it.

const graph = require('../graph');
const { Players, BET } = require('./players');
const chakras = require('./chakras');
const bonus = require('./bonus');
const rules = require('./rules');
const products = require('./products');
const { Payments } = require('./payments');
const { GameLive } = require('./live');
const { Tournaments } = require('./tournaments');
const { Store, amuletRecord } = require('./store');
const { Scores, BOARDS, generated } = require('./scores');
const { People } = require('./people');
const { Chains } = require('./chains');
const { Sales } = require('./sales');
const { Hostile } = require('./hostile');

const HOST = '127.0.0.1';
const BALANCE_BONUS_SPINS = 10;
const MAX_LOGS = 1000;
// The silver of a gift between players ("silvers/send"), taken from the sender.
const SILVER_GIFT = 50;
// The silver of the like-and-share widget's steps: 1 the fan-page like, 2 the share.
const VIRAL_BONUS = { 1: 300, 2: 500 };

const SHARE_OBJECT = {
  title: 'Play Zelvo with me',
  description: 'Spin the drums and reach the crown chakra',
  url: 'http://127.0.0.1/zelvo-stand-in/invite',
  image: 'img/invite.png',
};

// The free-spin offer every spin answer carries: the spins product.
const FREE_SPIN_OFFER = {
  id: 501,
  name: 'Free spins',
  description: '10 free spins',
  price: 0.99,
  currency: 'USD',
  ...products.storeIds(products.byId(501)),
  items: [{ id: 601, name: 'Free spins', type: 3, count: 10, description: '10 free spins' }],
};

const WINDOW_KEYS = ['fistLine', 'secondLine', 'thirdLine'];

// The launch parameters that point the client at this server (HTTP API and live channel alike).
function environment(port) {
  const base = `http://${HOST}:${port}/`;
  return {
    serverPath: base,
    serverNodJSHost: HOST,
    serverNodJSPort: port,
    resourceUrl: `${base}res/`,
    facebookClientID: 'stand-in-app',
    objectPath: `${base}objects/`,
    appUrl: `${base}zelvo-stand-in/`,
    build: '1',
    goodZelvoId: 33,
  };
}

// The server's own address ("http://127.0.0.1:<port>/"), under which its pictures are.
const serverBase = (ctx) => `http://${HOST}:${ctx.localPort}/`;

// The share post of a bonus-wheel win, naming that win.
// The points of a bonus wheel record: its two values (0 for none or a value that is no number).
function wheelSum(reel) {
  if (!reel || typeof reel !== 'object') return 0;
  return (finiteInt(reel.firstReal) || 0) + (finiteInt(reel.secondReal) || 0);
}

function wheelShareObject(reel, base) {
  const sum = wheelSum(reel);
  return {
    title: `I won ${sum} Zelvo points on the bonus wheel`,
    description: `The wheels stopped at ${reel.firstReal} and ${reel.secondReal}`,
    url: `${base}zelvo-stand-in/wheel/${sum}`,
    image: `${base}res/chakras/zelvo_wheel_share.png`,
  };
}

const finiteInt = (value) => (typeof value === 'number' && Number.isFinite(value) ? Math.trunc(value) : undefined);

class Game {
  constructor() {
    this.players = new Players();
    this.live = new GameLive();
    this.payments = new Payments();
    this.tournaments = new Tournaments(this.live, this.players);
    this.store = new Store(this.players, this.live);
    this.scores = new Scores(this.players);
    this.people = new People(this.players, this.live, this.scores);
    // A friend's entry carries his place in an open tournament.
    this.people.tournamentPlace = (id) => this.tournaments.placeOf(id);
    this.chains = new Chains(this.players, this.live);
    this.sales = new Sales();
    this.hostile = new Hostile();
    this.random = Math.random;
    this.reset();
  }

  // Plays the game on a live channel too (the server's `attachLive` result).
  attachLive(live) {
    this.live.attach(live);
  }

  reset() {
    this.players.reset();
    this.tournaments.reset();
    if (this.store) this.store.reset();
    if (this.scores) this.scores.reset();
    if (this.people) this.people.reset();
    if (this.chains) this.chains.reset();
    if (this.sales) this.sales.reset();
    if (this.hostile) this.hostile.reset();
    if (this.live) this.live.echoToSender = true;
    this.loginErrors = [];   // {errors, times} for the logins to come
    this.forced = [];        // {userId, answer, times} for the spins to come
    this.bonuses = [];       // {kind, fields, times} for the logins to come
    this.socialBonuses = []; // {amount, times}: the social-login bonus of the social-network logins to come
    this.logs = [];
    this.comments = []; // {user_id, message}: the feedback texts received, oldest first
    this.silverSent = []; // {to, payload}: the "take_silver" events "silvers/send" sent, oldest first
    this.payments.reset();
  }

  flashVars(ctx) {
    return { body: { data: environment(ctx.localPort) } };
  }

  login(ctx) {
    const refusal = this.loginErrors[0];
    if (refusal) {
      if (--refusal.times <= 0) this.loginErrors.shift();
      return { body: { data: { share_object: SHARE_OBJECT, errors: refusal.errors } } };
    }
    const deviceId = ctx.param('device_id') || '';
    const fbToken = ctx.param('fb_token') || '';
    const username = ctx.param('username');
    let player;
    if (fbToken) {
      const user = graph.userByToken(fbToken);
      if (!user) return { body: { data: { share_object: SHARE_OBJECT, errors: { fb_token: 'unknown social-network token' } } } };
      player = this.players.social(user, deviceId);
      if (deviceId) this.players.deviceAccounts.set(deviceId, player);
    } else {
      if (!deviceId) return { body: { data: { share_object: SHARE_OBJECT, errors: { device_id: 'a guest needs a device id' } } } };
      // A device remembers the social-network player last logged in on it, until a named guest
      // logs in there.
      const account = username === undefined ? this.players.deviceAccounts.get(deviceId) : undefined;
      if (account) {
        player = account;
      } else {
        player = this.players.guest(deviceId);
        this.players.deviceAccounts.delete(deviceId);
        const name = (username || '').trim();
        if (name) player.username = name.slice(0, 64);
      }
    }
    player.logins++;
    player.platform = ctx.param('platform') || '';
    // The first login brings the welcome bonus, a later one the daily bonus (or what the control
    // API chose); the player collects it in the client, and the balance here holds it from now on.
    const base = serverBase(ctx);
    const forced = this.bonuses[0];
    if (forced && --forced.times <= 0) this.bonuses.shift();
    const start = bonus.forLogin(player, base, forced);
    // The x5 offer of this login's bonus grants what its record names (lib/game/payments.js).
    player.x5Value = start ? finiteInt(start.x5_button_value) : undefined;
    // A social-network login may bring the social-login bonus (chosen through the control API),
    // granted here; the record carries it as "facebook_bonus".
    let facebookBonus = 0;
    if (fbToken && this.socialBonuses.length) {
      const next = this.socialBonuses[0];
      if (--next.times <= 0) this.socialBonuses.shift();
      facebookBonus = next.amount;
      player.silver += facebookBonus;
    }
    const user = Players.record(player, start, base);
    user.facebook_bonus = facebookBonus;
    user.current_tournament = this.tournaments.currentTournament(player.id);
    user.deferred_tournament_popup = this.tournaments.takeDeferred(player.id);
    if (start && finiteInt(start.total) !== undefined) player.silver += finiteInt(start.total);
    return {
      body: {
        data: {
          share_object: SHARE_OBJECT,
          flash_vars: { auth_key: player.token, user_id: player.id, ...environment(ctx.localPort) },
          user,
        },
      },
    };
  }

  takeForced(player) {
    const index = this.forced.findIndex((f) => f.userId === undefined || f.userId === player.id);
    if (index < 0) return {};
    const entry = this.forced[index];
    if (--entry.times <= 0) this.forced.splice(index, 1);
    return entry.answer;
  }

  spin(ctx) {
    const player = this.players.byAccessToken(ctx.param('access_token'));
    if (!player) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    const direction = ctx.param('direction');
    if (direction !== '0' && direction !== '1') {
      return { status: 400, body: { error: 400, message: 'direction must be 0 or 1' } };
    }
    const chainUserId = Number(ctx.param('chain_user_id') || 0);

    let freeSpins = player.freeSpins;
    let silver = player.silver;
    if (freeSpins > 0) freeSpins--;
    else if (silver >= BET) silver -= BET;
    else return { body: { data: null, errors: { silver: 'not enough silver for the bet' } } };

    const forced = this.takeForced(player);
    const window = rules.isWindow(forced) ? { fistLine: forced.fistLine, secondLine: forced.secondLine, thirdLine: forced.thirdLine }
      : rules.randomWindow(this.random);
    // A forced window plays as forced: without a storm unless the answer asks for one.
    let storm;
    if ('isZelvoStorm' in forced) storm = Boolean(forced.isZelvoStorm);
    else storm = !rules.isWindow(forced) && this.random() < rules.STORM_CHANCE;
    const result = rules.evaluate(window, { bet: BET, direction: Number(direction), storm, random: this.random });
    // A forced bonus wheel replaces the drawn one in the points won, so that the totals count it.
    if ('zelvoReal' in forced) {
      result.totalWinningZelvo += wheelSum(forced.zelvoReal) - wheelSum(result.zelvoReal);
    }

    silver += result.totalWinningSilver;
    freeSpins += result.freeSpinsWon;
    // The balancing bonus follows the silver the answer leaves (a forced one among them), unless
    // the answer forces the free spins or the bonus itself.
    if (finiteInt(forced.totalSilver) !== undefined) silver = finiteInt(forced.totalSilver);
    let balanceBonus = 0;
    if (freeSpins === 0 && silver < BET && !('freeSpins' in forced) && !('balance_bonus' in forced)) {
      balanceBonus = BALANCE_BONUS_SPINS;
      freeSpins += balanceBonus;
    }
    const data = {
      zelvoReal: result.zelvoReal,
      ...window,
      winningCombinations: result.winningCombinations,
      isZelvoStorm: storm,
      bankrupt_bonus: 0,
      balance_bonus: balanceBonus,
      free_spin_button: FREE_SPIN_OFFER,
      totalSilver: silver,
      totalZelvo: player.zelvo + result.totalWinningZelvo,
      totalWinningZelvo: result.totalWinningZelvo,
      totalWinningSilver: result.totalWinningSilver,
      freeSpins,
      chainZelvo: chainUserId ? result.totalWinningZelvo : null,
      ...forced,
    };

    // The server holds what it answered: a forced total is the new balance.
    player.spins++;
    if (finiteInt(data.totalSilver) !== undefined) player.silver = finiteInt(data.totalSilver);
    if (finiteInt(data.totalZelvo) !== undefined) player.zelvo = finiteInt(data.totalZelvo);
    if (finiteInt(data.freeSpins) !== undefined) player.freeSpins = Math.max(0, finiteInt(data.freeSpins));
    player.lastSilverWin = finiteInt(data.totalWinningSilver) || 0;
    player.lastZelvoWin = finiteInt(data.totalWinningZelvo) || 0;
    if (rules.isWindow(data)) player.lastVadar = Object.fromEntries(WINDOW_KEYS.map((k) => [k, data[k]]));

    if (data.zelvoReal && typeof data.zelvoReal === 'object' && !('zelvoWheelShareObject' in data.zelvoReal)) {
      data.zelvoReal = { ...data.zelvoReal, zelvoWheelShareObject: wheelShareObject(data.zelvoReal, serverBase(ctx)) };
    }
    if (!('chakraId' in forced)) data.chakraId = Players.chakraId(player);
    const place = this.players.place(player);
    for (const key of ['positionByAllTime', 'positionByWeek', 'positionByDay']) {
      if (!(key in forced)) data[key] = place;
    }
    // A spin of the player's running round counts its points there (and may move the ranking).
    const tournamentId = Number(ctx.param('tournament_id') || 0);
    if (tournamentId > 0) this.tournaments.spun(player.id, tournamentId, finiteInt(data.totalWinningZelvo) || 0);
    return { body: { data } };
  }

  // The seconds left in the player's round of that tournament (0 when none runs).
  leftTime(ctx, tournamentId) {
    return this.authorised(ctx, (player) => ({ body: { data: { left_time_round: this.tournaments.leftTime(player.id, tournamentId) } } }));
  }

  // "tournaments/status": the player's best place in an open tournament and whether one is open.
  tournamentStatus(ctx) {
    return this.authorised(ctx, (player) => ({ body: { data: this.tournaments.status(player.id) } }));
  }

  // "tournaments/to-participate": a new round of the tournament for its entry fee.
  participate(ctx) {
    return this.authorised(ctx, (player) => ({ body: this.tournaments.participate(player, Number(ctx.param('tournament_id') || 0)) }));
  }

  // "tournaments": the open tournaments with the player's own fields.
  liveTournaments(ctx) {
    return this.authorised(ctx, (player) => ({ body: { data: this.tournaments.liveList(player.id) } }));
  }

  // "tournaments/archive": a page of the ended tournaments (`my` 1: those the player took part in).
  archiveTournaments(ctx) {
    return this.authorised(ctx, (player) => {
      const page = Number(ctx.param('page') || 1);
      if (!(Number.isInteger(page) && page >= 1)) return { status: 400, body: { error: 400, message: '"page" must be a whole number from 1' } };
      return { body: this.tournaments.archive(player.id, String(ctx.param('my') || '0') === '1', page) };
    });
  }

  // "tournaments/close-description": the player's notice of that tournament stays closed.
  closeDescription(ctx) {
    return this.authorised(ctx, (player) => ({ body: this.tournaments.closeDescription(player.id, Number(ctx.param('tournament_id') || 0)) }));
  }

  // The sound and music switches ("sounds/off", "sounds/on", "musics/off", "musics/on"): kept
  // as the player's "is_sound" and "is_music", which the next login's record carries.
  switchSound(ctx, key, on) {
    const player = this.players.byAccessToken(ctx.param('access_token'));
    if (!player) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    player[key === 'is_sound' ? 'isSound' : 'isMusic'] = on;
    return { body: { data: { [key]: on } } };
  }

  // "users/is-tutorial": the tutorial step the player has reached (0 to 2), which the next
  // login's record carries as "tutorial_step".
  tutorial(ctx) {
    const player = this.players.byAccessToken(ctx.param('access_token'));
    if (!player) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    const text = ctx.param('tutorial_step');
    const step = Number(text);
    if (!/^[0-2]$/.test(String(text))) {
      return { status: 400, body: { error: 400, message: 'tutorial_step must be 0, 1 or 2' } };
    }
    player.tutorialStep = step;
    return { body: { data: { tutorial_step: step } } };
  }

  // "viral-bonuses": the like (step 1) or the share (step 2) of the like-and-share widget. Each
  // step pays once per player ({data: {silver}}, 0 when paid before) and raises the player's
  // viral bonus step, which the next login's record carries.
  viralBonus(ctx) {
    const player = this.players.byAccessToken(ctx.param('access_token'));
    if (!player) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    const step = Number(ctx.param('step'));
    if (step !== 1 && step !== 2) return { status: 400, body: { error: 400, message: 'step must be 1 or 2' } };
    player.viralPaid = player.viralPaid || new Set();
    let silver = 0;
    if (!player.viralPaid.has(step)) {
      player.viralPaid.add(step);
      silver = VIRAL_BONUS[step];
      player.silver += silver;
    }
    player.viralStep = Math.max(player.viralStep || 0, step);
    return { body: { data: { silver, step: player.viralStep } } };
  }

  // The player lookup: another player's record, with whether that player is in a co-play chain
  // (never, here) and online (identified on the live channel). An id that names nobody answers
  // without a player.
  userById(ctx, id) {
    if (!this.players.byAccessToken(ctx.param('access_token'))) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    const player = this.players.byId.get(id);
    if (!player) return { body: { data: { in_chain: 0, is_online: false, facebook_id: null } } };
    const online = this.live.isIdentified(player.id);
    const inChain = this.chains.partners.has(player.id) ? 1 : 0;
    return { body: { data: { user: Players.record(player, null, serverBase(ctx)), in_chain: inChain, is_online: online, facebook_id: player.facebookId } } };
  }

  // "user-chains/<id>": the user-chain record of a co-play chain's other player.
  userChains(ctx, id) {
    if (!this.players.byAccessToken(ctx.param('access_token'))) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    const player = this.players.byId.get(id);
    return { body: { data: this.chains.record(id, player ? Players.record(player, null, serverBase(ctx)) : null, player ? player.facebookId : null) } };
  }

  // The chakra routes: the catalogue for anyone, the rest from the points of the player of the
  // access token.
  chakras(ctx) {
    const base = serverBase(ctx);
    if (ctx.path === '/chakras') return { body: { data: chakras.CHAKRAS.map((c) => chakras.record(c, base)) } };
    const player = this.players.byAccessToken(ctx.param('access_token'));
    if (!player) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    const name = ctx.path.slice('/chakras/'.length);
    if (name === 'current') return { body: { data: chakras.next(player.zelvo, base) } };
    if (name === 'opened-chakras') return { body: { data: chakras.opened(player.zelvo).map((c) => chakras.record(c, base)) } };
    const chakra = chakras.byId(Number(name));
    if (!chakra) return { status: 404, body: { error: 404, message: `no chakra ${name}` } };
    return { body: { data: chakras.record(chakra, base) } };
  }

  // The purchase verifications (lib/game/payments.js), for the player of the access token.
  payment(ctx, route, id) {
    const player = this.players.byAccessToken(ctx.param('access_token'));
    if (!player) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    if (route === 'apple') return { body: this.payments.apple(ctx, player) };
    if (route === 'google') return { body: this.payments.google(ctx, player) };
    return this.payments.checkStatus(ctx, player, id);
  }

  // The player of the access token, or the 401 answer.
  authorised(ctx, then) {
    const player = this.players.byAccessToken(ctx.param('access_token'));
    if (!player) return { status: 401, body: { error: 401, message: 'unknown access token' } };
    return then(player);
  }

  // A gift's sender as the player record shows him: a player of this server, or else the first
  // generated player (who wears an amulet).
  senderRecord(player, base) {
    if (player) return Players.record(player, null, base);
    const g = generated[0];
    return {
      id: g.id, user_id: g.id, username: g.username, name: g.username, avatar: '', facebook_id: g.facebookId,
      in_game: true, is_friend: true, amulet: amuletRecord(g.amulet, base),
    };
  }

  store_(ctx) {
    const base = serverBase(ctx);
    const [, what, action, id] = ctx.path.split('/');
    return this.authorised(ctx, (player) => {
      if (what === 'stores' && action === 'buy-package') return this.store.buyPackage(player, Number(id), base);
      if (what === 'stores') return this.store.catalogue(ctx, player, Number(action), chakras, base);
      if (what === 'transactions') return this.store.accept(player, Number(id));
      if (action === 'activate') return this.store.activate(player, Number(id), base);
      if (action === 'deactivate') return this.store.deactivate(player, Number(id));
      return this.store.giftAmulet(ctx, player, base, this.senderRecord(player, base));
    });
  }

  // "silvers/request" and "silvers/send" {to_user_id, silver}: the target player hears
  // "request_silver" {user_id: the asker, silver}; or, for a send, the sender pays SILVER_GIFT
  // (50, whatever `silver` says), the target finds a "silver" gift of 50 among his "gifts" and
  // hears "take_silver" {user_id: the giver, transaction_id, silver: 50}. Both answer {}; a target
  // who is no player, or the asker himself, gets nothing. A sender with less than 50 silver gets
  // the error answer {error: 403} and nothing else happens.
  silvers(ctx, action) {
    return this.authorised(ctx, (player) => {
      const to = this.players.byId.get(Number(ctx.param('to_user_id')));
      const silver = Math.trunc(Number(ctx.param('silver'))) || 0;
      if (!to || to === player) return { body: { data: {} } };
      if (action === 'request') {
        this.live.emitTo(to.id, 'request_silver', { user_id: player.id, silver });
        return { body: { data: {} } };
      }
      if (player.silver < SILVER_GIFT) return { body: { error: 403, message: 'not enough silver' } };
      player.silver -= SILVER_GIFT;
      const base = serverBase(ctx);
      const gift = this.store.give(to, { type: 'silver', amount: SILVER_GIFT, from: this.senderRecord(player, base), base });
      const payload = { user_id: player.id, transaction_id: gift.transaction_id, silver: SILVER_GIFT };
      this.silverSent.push({ to: to.id, payload });
      this.live.emitTo(to.id, 'take_silver', payload);
      return { body: { data: {} } };
    });
  }

  // POST /_control/game/silver-again {"user_id"?, "transaction_id"?}: sends a "take_silver" that
  // "silvers/send" sent before once more, to the same player, unchanged: the last one, or the
  // last one to that player, or the one of that transaction.
  silverAgain(given) {
    if (given.user_id !== undefined && !Number.isInteger(given.user_id)) throw new Error('"user_id" must be a player id');
    if (given.transaction_id !== undefined && !Number.isInteger(given.transaction_id)) throw new Error('"transaction_id" must be an integer');
    const sent = this.silverSent.filter((s) => (given.user_id === undefined || s.to === given.user_id) &&
      (given.transaction_id === undefined || s.payload.transaction_id === given.transaction_id));
    const last = sent[sent.length - 1];
    if (!last) throw new Error('no "take_silver" of "silvers/send" matches');
    const clients = this.live.emitTo(last.to, 'take_silver', last.payload);
    return { ok: true, user_id: last.to, payload: last.payload, clients };
  }

  // "friends", "strangers" and "opponents/<id>" (lib/game/people.js).
  peopleRoute(ctx, what, id) {
    return this.authorised(ctx, (player) => {
      const base = serverBase(ctx);
      if (what === 'friends') return this.people.friends(player, base);
      if (what === 'strangers') return this.people.strangers(player, Math.trunc(Number(ctx.param('page'))) || 1, base);
      return this.people.opponents(id, base);
    });
  }

  // "sales" (the current sale) and "sales/<id>" (its activation), lib/game/sales.js.
  salesRoute(ctx, id) {
    return this.authorised(ctx, (player) => (id === undefined ? this.sales.current(serverBase(ctx)) : this.sales.activate(player, id, ctx)));
  }

  board(ctx) {
    return this.authorised(ctx, (player) => this.scores.board(ctx, player, serverBase(ctx)));
  }

  // POST "comments" {message}: the player's feedback text is kept as it came (a missing one as "").
  comment(ctx) {
    return this.authorised(ctx, (player) => {
      if (this.comments.length >= MAX_LOGS) this.comments.shift();
      const message = ctx.param('message');
      this.comments.push({ user_id: player.id, message: typeof message === 'string' ? message : '' });
      return { body: { data: { id: this.comments.length } } };
    });
  }

  log(ctx) {
    const player = this.players.byAccessToken(ctx.param('access_token'));
    const text = ctx.param('message');
    let message = text;
    try {
      message = JSON.parse(text);
    } catch (e) {
      // kept as the text it came as
    }
    if (this.logs.length >= MAX_LOGS) this.logs.shift();
    this.logs.push({
      user_id: player ? player.id : null,
      category: ctx.param('category') || '',
      type: ctx.param('type') || '',
      priority: Number(ctx.param('priority')),
      message,
    });
    return { body: { data: { logged: true } } };
  }

  // The control requests under /_control/game/; `given` is the decoded POST body.
  handleControl(method, name, given, url) {
    const times = (value) => {
      if (value === undefined) return 1;
      if (!(Number.isInteger(value) && value > 0)) throw new Error('"times" must be a positive integer');
      return value;
    };
    const route = `${method} ${name}`;
    if (route === 'POST reset') {
      this.reset();
      return { ok: true };
    }
    if (route === 'POST login-errors') {
      const errors = given.errors === undefined ? { login: 'refused by the test' } : given.errors;
      if (errors === null) throw new Error('"errors" must not be null: a null "errors" is no refusal');
      this.loginErrors.push({ errors, times: times(given.times) });
      return { ok: true };
    }
    if (route === 'POST device-account') {
      const user = graph.userByToken(given.fb_token);
      if (typeof given.device_id !== 'string' || !given.device_id) throw new Error('"device_id" must be a non-empty text');
      if (!user) throw new Error('"fb_token" must be a token the Graph stand-in issued');
      const player = this.players.social(user, given.device_id);
      this.players.deviceAccounts.set(given.device_id, player);
      return { ok: true, id: player.id };
    }
    if (route === 'POST vadar') {
      const answer = given.answer;
      if (!answer || typeof answer !== 'object' || Array.isArray(answer)) throw new Error('"answer" must be an object of spin answer fields');
      if (WINDOW_KEYS.some((k) => k in answer) && !rules.isWindow(answer)) {
        throw new Error('a forced window needs "fistLine", "secondLine" and "thirdLine", five symbols 0..10 each');
      }
      const userId = given.user_id === undefined ? undefined : Number(given.user_id);
      this.forced.push({ userId, answer, times: times(given.times) });
      return { ok: true, pending: this.forced.length };
    }
    if (route === 'POST record') {
      if (typeof given.device_id !== 'string' || !given.device_id) throw new Error('"device_id" must be a non-empty text');
      const fields = given.fields;
      if (!fields || typeof fields !== 'object' || Array.isArray(fields)) throw new Error('"fields" must be an object');
      const player = this.players.guest(given.device_id);
      player.recordFields = fields;
      return { ok: true, id: player.id };
    }
    if (route === 'POST points') {
      if (!Number.isInteger(given.zelvo)) throw new Error('"zelvo" must be an integer');
      let player;
      if (given.user_id !== undefined) player = this.players.byId.get(Number(given.user_id));
      else if (typeof given.device_id === 'string' && given.device_id) player = this.players.guest(given.device_id);
      else throw new Error('"device_id" (a non-empty text) or "user_id" names the player');
      if (!player) throw new Error(`no player ${given.user_id}`);
      player.zelvo = given.zelvo;
      return { ok: true, id: player.id, chakraId: Players.chakraId(player) };
    }
    // The player a control request names by "user_id" (made before) or "device_id" (a guest, made
    // when new).
    const named = () => {
      let player;
      if (given.user_id !== undefined) player = this.players.byId.get(Number(given.user_id));
      else if (typeof given.device_id === 'string' && given.device_id) player = this.players.guest(given.device_id);
      else throw new Error('"device_id" (a non-empty text) or "user_id" names the player');
      if (!player) throw new Error(`no player ${given.user_id}`);
      return player;
    };
    if (route === 'POST gift') {
      const player = named();
      if (!['amulet', 'free_silver', 'silver'].includes(given.type)) throw new Error('"type" must be "amulet", "free_silver" or "silver"');
      if (given.type === 'amulet' && !amuletRecord(Number(given.amulet_id), '')) throw new Error('"amulet_id" must name an amulet of the store');
      if (given.amount !== undefined && !Number.isInteger(given.amount)) throw new Error('"amount" must be an integer');
      let from;
      if (given.from_user_id !== undefined) {
        from = this.players.byId.get(Number(given.from_user_id));
        if (!from) throw new Error(`no player ${given.from_user_id}`);
      }
      if (given.transaction_id !== undefined && !Number.isInteger(given.transaction_id)) throw new Error('"transaction_id" must be an integer');
      const base = `http://${HOST}:${url.port}/`;
      // "from_user": null gives a gift without a sender.
      const sender = given.from_user === null ? undefined : this.senderRecord(from, base);
      const gift = this.store.give(player, { type: given.type, amount: given.amount, amuletId: Number(given.amulet_id), from: sender, base, transactionId: given.transaction_id });
      return { ok: true, transaction_id: gift.transaction_id };
    }
    if (route === 'POST holdings') {
      const player = named();
      this.store.setHoldings(player, given);
      return { ok: true, id: player.id, amulets: player.amulets, worn: player.amulet || null };
    }
    if (route === 'POST friends') {
      const player = named();
      if (!Array.isArray(given.friends) || !given.friends.every(Number.isInteger)) throw new Error('"friends" must be a list of player ids');
      player.friends = new Set(given.friends);
      return { ok: true, id: player.id };
    }
    if (route === 'POST presence') return this.people.control(given);
    if (route === 'POST ranked') {
      const player = named();
      if (typeof given.ranked !== 'boolean') throw new Error('"ranked" must be true or false');
      player.unranked = !given.ranked;
      return { ok: true, id: player.id };
    }
    if (route === 'POST scores-crowd') {
      if (!Number.isInteger(given.count) || given.count < 0 || given.count > 2000) throw new Error('"count" must be a whole number from 0 to 2000');
      this.scores.crowd = given.count;
      return { ok: true };
    }
    if (route === 'POST scores-points') {
      const player = named();
      const points = { ...(player.boardPoints || {}) };
      for (const kind of ['day', 'week', 'all']) {
        if (given[kind] === undefined) continue;
        if (given[kind] !== null && !Number.isInteger(given[kind])) throw new Error(`"${kind}" must be a whole number or null`);
        if (given[kind] === null) delete points[kind];
        else points[kind] = given[kind];
      }
      player.boardPoints = points;
      return { ok: true, id: player.id };
    }
    if (route === 'POST notice-echo') {
      if (typeof given.back !== 'boolean') throw new Error('"back" must be true or false');
      this.live.echoToSender = given.back;
      return { ok: true };
    }
    if (route === 'POST silver-again') return this.silverAgain(given);
    if (route === 'POST hostile') return this.hostile.control(given);
    if (route === 'POST sale') return this.sales.choose(given);
    if (route === 'GET sales') return { activations: this.sales.activations };
    if (route === 'POST silver-shop') {
      this.store.pickSilverCatalogue(given.catalogue);
      return { ok: true };
    }
    if (route === 'POST scores-links') {
      if (given.base !== null && !(typeof given.base === 'string' && /^https?:\/\/[^/]+\/$/.test(given.base))) {
        throw new Error('"base" must be null or an address "http://host:port/"');
      }
      this.scores.linkBase = given.base;
      return { ok: true };
    }
    if (route === 'POST bonus') {
      if (!['welcome', 'daily', null, undefined].includes(given.kind)) throw new Error('"kind" must be "welcome", "daily" or null');
      const fields = given.fields === undefined ? {} : given.fields;
      if (!fields || typeof fields !== 'object' || Array.isArray(fields)) throw new Error('"fields" must be an object');
      this.bonuses.push({ kind: given.kind, fields, times: times(given.times) });
      return { ok: true, pending: this.bonuses.length };
    }
    if (route === 'POST facebook-bonus') {
      if (!Number.isInteger(given.amount) || given.amount < 0) throw new Error('"amount" must be a whole number of 0 or more');
      this.socialBonuses.push({ amount: given.amount, times: times(given.times) });
      return { ok: true, pending: this.socialBonuses.length };
    }
    if (route === 'POST viral-step') {
      const player = given.facebook_id !== undefined ? this.players.bySocial.get(String(given.facebook_id)) : named();
      if (!player) throw new Error(`no player of social-network id ${given.facebook_id}`);
      if (!Number.isInteger(given.step)) throw new Error('"step" must be a whole number');
      player.viralStep = given.step;
      return { ok: true, id: player.id };
    }
    if (route === 'POST tournaments') {
      const t = this.tournaments.create(given);
      this.tournaments.opened(t);
      return { ok: true, id: t.id, tournament: this.tournaments.record(t) };
    }
    if (route === 'POST tournament-close') return this.tournaments.close(given);
    if (route === 'POST tournament-round') {
      let player;
      if (given.user_id !== undefined) player = this.players.byId.get(Number(given.user_id));
      else if (typeof given.device_id === 'string' && given.device_id) player = this.players.guest(given.device_id);
      else throw new Error('"device_id" (a non-empty text) or "user_id" names the player');
      if (!player) throw new Error(`no player ${given.user_id}`);
      const round = this.tournaments.putInRound(player, given);
      return { ok: true, user_id: player.id, end_at: round.end_at };
    }
    if (route === 'POST tournament-participant') {
      const p = this.tournaments.addParticipant(given);
      return { ok: true, user_id: p.user_id, current_position: p.current_position, best_position: p.best_position };
    }
    if (route === 'POST tournament-score') {
      const p = this.tournaments.score(given.tournament_id, Number(given.user_id), given.points);
      return { ok: true, user_id: p.user_id, points: p.points, current_position: p.current_position };
    }
    if (route === 'POST tournament-past') {
      const t = this.tournaments.past(given, (device) => {
        if (typeof device !== 'string' || !device) throw new Error('"device_id" must be a non-empty text');
        return this.players.guest(device).id;
      });
      return { ok: true, id: t.id };
    }
    if (route === 'POST tournament-archive-page') {
      if (!(Number.isInteger(given.size) && given.size >= 1 && given.size <= 100)) throw new Error('"size" must be a whole number from 1 to 100');
      this.tournaments.archivePageSize = given.size;
      return { ok: true, size: given.size };
    }
    if (route === 'POST tournament-jackpot') return this.tournaments.jackpot(given);
    if (route === 'POST tournament-lock') return this.tournaments.lock(given);
    if (route === 'POST tournament-standing') return this.tournaments.standing(given);
    if (route === 'GET tournament-ranking') {
      return { ranking: this.tournaments.rankingOf(Number(url.searchParams.get('tournament_id'))) };
    }
    if (route === 'POST clock') return this.tournaments.clock(given);
    if (route === 'GET clock') return this.tournaments.state();
    if (route === 'POST hold-round-ends') {
      if (typeof given.hold !== 'boolean') throw new Error('"hold" must be true or false');
      this.tournaments.holdRoundEnds = given.hold;
      return { ok: true, ...this.tournaments.state() };
    }
    if (route === 'GET tournament-events') return { events: this.tournaments.fired };
    if (route === 'GET tournament-sent') return { sent: this.tournaments.sent };
    if (route === 'GET players') {
      const id = url.searchParams.get('id');
      const all = [...this.players.byId.values()].filter((p) => !id || String(p.id) === id);
      return { players: all.map(Players.summary) };
    }
    if (route === 'GET logs') return { logs: this.logs };
    if (route === 'GET comments') return { comments: this.comments };
    if (route === 'GET payments') return { payments: this.payments.ledger };
    if (route === 'GET live') return { clients: this.live.identified() };
    if (route === 'GET chains') return this.chains.state();
    return undefined;
  }
}

const game = new Game();

const exact = (p) => (path) => path === p;
const USER_PATH = /^\/users\/(\d{1,15})$/;
const CHECK_STATUS_PATH = /^\/payments\/check-status\/([^/]{1,64})$/;
// A percent-encoded path segment as text; a malformed one stays as it came (and names nothing).
const decodeSegment = (segment) => {
  try {
    return decodeURIComponent(segment);
  } catch (e) {
    return segment;
  }
};
const LEFT_TIME_PATH = /^\/tournaments\/left-time\/(\d{1,15})$/;
const OPPONENTS_PATH = /^\/opponents\/(\d{1,15})$/;
const USER_CHAINS_PATH = /^\/user-chains\/(\d{1,15})$/;
const SALE_PATH = /^\/sales\/(\d{1,9})$/;
const routes = [
  { method: 'GET', match: exact('/users/flash-vars'), handle: (ctx) => game.flashVars(ctx) },
  { method: 'POST', match: exact('/users/login'), handle: (ctx) => game.login(ctx) },
  { method: 'GET', match: exact('/vadar'), handle: (ctx) => game.spin(ctx) },
  { method: 'POST', match: exact('/logs'), handle: (ctx) => game.log(ctx) },
  { method: 'POST', match: exact('/comments'), handle: (ctx) => game.comment(ctx) },
  { method: 'POST', match: exact('/payments/apple-transaction'), handle: (ctx) => game.payment(ctx, 'apple') },
  { method: 'POST', match: exact('/payments/google-transaction'), handle: (ctx) => game.payment(ctx, 'google') },
  {
    method: 'POST',
    match: (path) => CHECK_STATUS_PATH.test(path),
    handle: (ctx) => game.payment(ctx, 'pay', decodeSegment(CHECK_STATUS_PATH.exec(ctx.path)[1])),
  },
  // "stores/<shop_id>", "stores/buy-package/<id>", "transactions/accept/<id>", "amulets/activate/<id>",
  // "amulets/deactivate/<id>" and "amulets/gift-amulet".
  {
    method: 'GET',
    match: (path) => /^\/(stores\/\d{1,9}|stores\/buy-package\/\d{1,9}|transactions\/accept\/\d{1,9}|amulets\/(activate|deactivate)\/\d{1,9}|amulets\/gift-amulet)$/.test(path),
    handle: (ctx) => game.store_(ctx),
  },
  { method: 'GET', match: exact('/sounds/off'), handle: (ctx) => game.switchSound(ctx, 'is_sound', false) },
  { method: 'GET', match: exact('/sounds/on'), handle: (ctx) => game.switchSound(ctx, 'is_sound', true) },
  { method: 'GET', match: exact('/musics/off'), handle: (ctx) => game.switchSound(ctx, 'is_music', false) },
  { method: 'GET', match: exact('/musics/on'), handle: (ctx) => game.switchSound(ctx, 'is_music', true) },
  { method: 'POST', match: exact('/users/is-tutorial'), handle: (ctx) => game.tutorial(ctx) },
  { method: 'POST', match: exact('/viral-bonuses'), handle: (ctx) => game.viralBonus(ctx) },
  { method: 'GET', match: (path) => path in BOARDS, handle: (ctx) => game.board(ctx) },
  { method: 'GET', match: (path) => USER_PATH.test(path), handle: (ctx) => game.userById(ctx, Number(USER_PATH.exec(ctx.path)[1])) },
  { method: 'GET', match: (path) => USER_CHAINS_PATH.test(path), handle: (ctx) => game.userChains(ctx, Number(USER_CHAINS_PATH.exec(ctx.path)[1])) },
  { method: 'GET', match: exact('/silvers/request'), handle: (ctx) => game.silvers(ctx, 'request') },
  { method: 'GET', match: exact('/silvers/send'), handle: (ctx) => game.silvers(ctx, 'send') },
  { method: 'GET', match: exact('/friends'), handle: (ctx) => game.peopleRoute(ctx, 'friends') },
  { method: 'GET', match: exact('/strangers'), handle: (ctx) => game.peopleRoute(ctx, 'strangers') },
  { method: 'GET', match: (path) => OPPONENTS_PATH.test(path), handle: (ctx) => game.peopleRoute(ctx, 'opponents', Number(OPPONENTS_PATH.exec(ctx.path)[1])) },
  { method: 'POST', match: exact('/tournaments/to-participate'), handle: (ctx) => game.participate(ctx) },
  { method: 'GET', match: exact('/tournaments/status'), handle: (ctx) => game.tournamentStatus(ctx) },
  // The tournaments window: the live list, the archive and the closed notices.
  { method: 'GET', match: exact('/tournaments'), handle: (ctx) => game.liveTournaments(ctx) },
  { method: 'GET', match: exact('/tournaments/archive'), handle: (ctx) => game.archiveTournaments(ctx) },
  { method: 'POST', match: exact('/tournaments/close-description'), handle: (ctx) => game.closeDescription(ctx) },
  { method: 'GET', match: exact('/sales'), handle: (ctx) => game.salesRoute(ctx) },
  { method: 'POST', match: (path) => SALE_PATH.test(path), handle: (ctx) => game.salesRoute(ctx, Number(SALE_PATH.exec(ctx.path)[1])) },
  { method: 'GET', match: (path) => LEFT_TIME_PATH.test(path), handle: (ctx) => game.leftTime(ctx, Number(LEFT_TIME_PATH.exec(ctx.path)[1])) },
  // "chakras", "chakras/current", "chakras/opened-chakras" and "chakras/<id>".
  { method: 'GET', match: (path) => /^\/chakras(\/(current|opened-chakras|[1-9][0-9]{0,8}))?$/.test(path), handle: (ctx) => game.chakras(ctx) },
];

// The list routes answer as the hostile server of POST /_control/game/hostile makes them.
const shapedRoutes = routes.map((route) => ({ ...route, handle: (ctx) => game.hostile.shape(ctx.path, route.handle(ctx)) }));

module.exports = { game, routes: shapedRoutes, environment, CONTROL_PREFIX: 'game/' };
