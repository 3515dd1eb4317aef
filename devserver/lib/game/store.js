'use strict';
// The stand-in's store and amulets: the amulet store (shop 1, priced in silver) and the silver
// shop (shop 3, priced in dollars), switching amulets on and off, sending an amulet to another
// player, and the gifts a player has received until he accepts them.
//
// What a player holds here (fields of the player object): `amulet` (the worn amulet's id or
// null), `specials` ([{id, until}], timed amulets switched on, `until` in ms since 1970),
// `amulets` (amulet id -> copies held, also those bought for real money or silver), `gifts` (the
// gift records not accepted yet), `setAside` ([{amulet_id}], copies given to invitable friends). A new player holds STARTING_AMULETS and wears STARTING_WORN.

const products = require('./products');

const HOUR = 3600;

// The amulets the store sells, by id; the pictures are those tools/assetgen draws under
// "res/amulets/", one for each size of the amulet's box (small 28, middle 38, big 78 pixels),
// which the records' `small_image`, `middle_image` and `big_image` name; the store's own pictures
// (a package's and an item's `image`) are the big ones. The good-points amulet 33 wears those of
// amulet 41.
const AMULETS = new Map([
  [41, { name: 'Luck charm', type_amulet: 1, description: 'Luck follows the one who wears it', art: 41 }],
  [42, { name: 'Storm stone', type_amulet: 2, description: 'More Zelvo points for an hour', art: 42, timer_seconds: HOUR }],
  [43, { name: 'Throat gem', type_amulet: 1, description: 'A voice the drums obey', art: 43 }],
  [33, { name: 'Good Zelvo amulet', type_amulet: 3, description: 'The prize of the best players of the day', art: 41, timer_seconds: 24 * HOUR }],
  [44, { name: 'River pearl', type_amulet: 1, description: 'Calm reels and steady wins', art: 44 }],
  [45, { name: 'Owl feather', type_amulet: 1, description: 'Sees the bonus coming', art: 45 }],
  [46, { name: 'Sun disc', type_amulet: 2, description: 'More Zelvo points for a day', art: 46, timer_seconds: 24 * HOUR }],
  [47, { name: 'Moon shard', type_amulet: 2, description: 'More Zelvo points for half an hour', art: 47, timer_seconds: HOUR / 2 }],
  [48, { name: 'Spark', type_amulet: 2, description: 'A short burst of luck', art: 48, timer_seconds: 90 }],
  [49, { name: 'Golden scarab', type_amulet: 1, description: 'Bought with real money', art: 49 }],
  [50, { name: 'Odd relic', type_amulet: 4, description: 'Of a kind the store does not know', art: 50 }],
  [51, { name: 'Wheel of luck', type_amulet: 1, description: 'Turns and turns', art: 51, animation: 'amulet_wheel_big.amb' }],
]);

// What a new player holds: two copies of 44, which he wears, and one of 45.
const STARTING_AMULETS = { 44: 2, 45: 1 };
const STARTING_WORN = 44;

// The amulet record as every answer that carries an amulet sends it.
function amuletRecord(id, base, timerSeconds) {
  const a = AMULETS.get(id);
  if (!a) return null;
  const picture = (size) => `${base}res/amulets/amulet_${a.art}_${size}.png`;
  const out = {
    id,
    name: a.name,
    type_amulet: a.type_amulet,
    description: a.description,
    small_image: picture('small'),
    middle_image: picture('middle'),
    big_image: picture('big'),
  };
  const seconds = timerSeconds === undefined ? a.timer_seconds : timerSeconds;
  if (seconds !== undefined) out.timer_seconds = seconds;
  return out;
}

// The amulet store's offers, one for each case of its columns: a regular amulet with a discount,
// the special one with its time limit, the good-points amulet, one locked until a chakra is open,
// the two a new player owns (44 with two copies), special amulets of a day, half an hour and 90
// seconds, one priced in dollars (product 902, which grants a copy), one of a type the client does
// not know and an animated one.
const AMULET_PACKAGES = [
  { id: 1001, amulet: 41, price: 600, discount_price: 450 },
  { id: 1002, amulet: 42, price: 300, limited_time: HOUR },
  { id: 1003, amulet: 33, price: 900, limited_time: 24 * HOUR },
  { id: 1004, amulet: 43, price: 1200, discount_price: 1000, lockedBy: 5 },
  { id: 1005, amulet: 44, price: 800 },
  { id: 1006, amulet: 46, price: 700, limited_time: 24 * HOUR },
  { id: 1007, amulet: 45, price: 1000 },
  { id: 1008, amulet: 47, price: 400, limited_time: HOUR / 2 },
  { id: 1009, amulet: 48, price: 100, limited_time: 90 },
  { id: 1010, amulet: 49, product: 902 },
  { id: 1011, amulet: 50, price: 500 },
  { id: 1012, amulet: 51, price: 1200 },
];

// The silver shop's offers, each a product for real money (lib/game/products.js), whose store ids
// buy what the row shows: a discount of 4.99, a discount price of 0 (no discount), none at all;
// the second and third owned; the third with a timed special amulet as its gift.
const SILVER_PACKAGES = [
  { id: 3001, product: 401, price: 9.99, discount_price: 4.99 },
  { id: 3002, product: 404, price: 19.99, discount_price: 0, best_value: 1, is_owner: 1 },
  { id: 3003, product: 403, price: 2.99, discount_price: null, is_owner: 1, gift: 42 },
];
// The catalogues a test may pick (POST /_control/game/silver-shop).
const SILVER_CATALOGUES = ['default', 'empty'];

// The picture of an amulet in the store's columns, rows and popups.
const storePicture = (a, base) => `${base}res/amulets/amulet_${a.art}_big.png`;

const owned = (player, id) => (player.amulets && player.amulets[id]) || 0;

function amuletPackages(player, base, chakras) {
  return AMULET_PACKAGES.map((p) => {
    const a = AMULETS.get(p.amulet);
    const item = {
      id: p.amulet,
      name: a.name,
      type: a.type_amulet,
      count: 1,
      image: storePicture(a, base),
      big_animations: a.animation ? `${base}res/sng/${a.animation}` : '',
      limited_time: p.limited_time || 0,
      description: a.description,
      entity_name: 'amulet',
    };
    const product = p.product && products.byId(p.product);
    const out = {
      id: p.id,
      name: a.name,
      description: a.description,
      image: item.image,
      price: product ? product.price : p.price,
      currency: product ? 'USD' : 'Silver',
      number_your_items: owned(player, p.amulet),
      items: [item],
      ...(product ? products.storeIds(product) : {}),
    };
    if (p.discount_price !== undefined) out.discount_price = p.discount_price;
    const lock = p.lockedBy && chakras.byId(p.lockedBy);
    if (lock && !chakras.opened(player.zelvo).some((c) => c.id === lock.id)) out.unavailable_by_chakra = chakras.record(lock, base);
    return out;
  });
}

function silverPackages(base) {
  return SILVER_PACKAGES.map((p) => {
    const product = products.byId(p.product);
    const items = [{ id: 700 + (p.id % 100), name: 'Silver', type: 1, count: product.goods.silver, entity_name: 'silver' }];
    if (p.gift) {
      const a = AMULETS.get(p.gift);
      items.push({
        id: p.gift,
        name: a.name,
        type: a.type_amulet,
        count: 1,
        image: storePicture(a, base),
        limited_time: a.timer_seconds || 0,
        description: a.description,
        entity_name: 'amulet',
      });
    }
    return {
      id: p.id,
      name: product.name,
      description: `${product.goods.silver} silver coins`,
      price: p.price,
      discount_price: p.discount_price,
      currency: 'USD',
      best_value: p.best_value || 0,
      is_owner: p.is_owner || 0,
      ...products.storeIds(product),
      items,
    };
  });
}

// The worn amulet and the timed amulets still running, as the player record lists them.
function playerAmulets(player, base, now = Date.now()) {
  const specials = (player.specials || []).filter((s) => s.until > now);
  return {
    amulet: player.amulet ? amuletRecord(player.amulet, base) : null,
    specialAmulets: specials.map((s) => amuletRecord(s.id, base, Math.ceil((s.until - now) / 1000))),
  };
}

class Store {
  constructor(players, live) {
    this.players = players;
    this.live = live;
    this.reset();
  }

  reset() {
    this.nextTransaction = 9001;
    this.silverCatalogue = 'default';
  }

  // Picks the silver shop's catalogue: "default" or "empty".
  pickSilverCatalogue(name) {
    if (!SILVER_CATALOGUES.includes(name)) throw new Error(`"catalogue" must be one of ${SILVER_CATALOGUES.join(', ')}`);
    this.silverCatalogue = name;
  }

  // Makes a gift for the player: `type` "amulet" (with `amulet_id`), "free_silver" or "silver"
  // (with `amount`), from `from` (a player object or a record of a sender who is no player; none
  // leaves `from_user` out), under `transactionId` when given (several gifts may share one).
  give(player, { type, amount, amuletId, from, base, transactionId }) {
    const gift = {
      transaction_id: transactionId === undefined ? this.nextTransaction++ : transactionId,
      type,
      amount: amount === undefined ? (type === 'amulet' ? 1 : 50) : amount,
      created_at: Math.floor(Date.now() / 1000),
    };
    if (from !== undefined) gift.from_user = from;
    if (type === 'amulet') gift.amulet = amuletRecord(amuletId, base);
    player.gifts = [...(player.gifts || []), gift];
    return gift;
  }

  // GET stores/<shop_id>.
  catalogue(ctx, player, shopId, chakras, base) {
    if (shopId === 1) return { body: { data: amuletPackages(player, base, chakras) } };
    if (shopId === 3) return { body: { data: this.silverCatalogue === 'empty' ? [] : silverPackages(base) } };
    return { status: 404, body: { error: 404, message: `no shop ${shopId}` } };
  }

  // GET transactions/accept/<transaction_id>: an accepted gift leaves the list; its silver is
  // credited and an amulet is held (ready to be switched on). An unknown id answers without one.
  accept(player, transactionId) {
    const gifts = player.gifts || [];
    const gift = gifts.find((g) => g.transaction_id === transactionId);
    if (!gift) return { body: { data: {} } };
    player.gifts = gifts.filter((g) => g !== gift);
    if (gift.type === 'amulet' && gift.amulet) this.hold(player, gift.amulet.id, 1);
    else player.silver += Number(gift.amount) || 0;
    return { body: { data: { transaction_id: gift.transaction_id } } };
  }

  hold(player, id, copies) {
    if (!player.amulets) player.amulets = {};
    player.amulets[id] = owned(player, id) + copies;
  }

  // What a new player holds (lib/game/players.js calls it on every new player).
  static starting() {
    return { amulets: { ...STARTING_AMULETS }, amulet: STARTING_WORN };
  }

  // POST /_control/game/holdings: sets what the player holds; each field given replaces it:
  // `amulets` {id: copies}, `worn` (an amulet id or null), `specials` [{id, seconds}] (timed
  // amulets running for that many seconds from now), `silver` (a whole number from 0).
  setHoldings(player, given) {
    const known = (id) => AMULETS.has(Number(id));
    if (given.silver !== undefined) {
      if (!Number.isInteger(given.silver) || given.silver < 0) throw new Error('"silver" must be a whole number from 0');
      player.silver = given.silver;
    }
    if (given.amulets !== undefined) {
      if (!given.amulets || typeof given.amulets !== 'object' || Array.isArray(given.amulets) ||
          !Object.entries(given.amulets).every(([id, n]) => known(id) && Number.isInteger(n) && n >= 0)) {
        throw new Error('"amulets" must map amulet ids of the store to whole numbers of copies');
      }
      player.amulets = Object.fromEntries(Object.entries(given.amulets).map(([id, n]) => [Number(id), n]));
    }
    if (given.worn !== undefined) {
      if (given.worn !== null && !known(given.worn)) throw new Error('"worn" must be an amulet id of the store or null');
      player.amulet = given.worn === null ? null : Number(given.worn);
    }
    if (given.specials !== undefined) {
      if (!Array.isArray(given.specials) || !given.specials.every((x) => x && known(x.id) && AMULETS.get(Number(x.id)).type_amulet === 2 &&
          Number.isInteger(x.seconds) && x.seconds > 0)) {
        throw new Error('"specials" must be a list of {id: a special amulet of the store, seconds: above 0}');
      }
      const now = Date.now();
      player.specials = given.specials.map((x) => ({ id: Number(x.id), until: now + x.seconds * 1000 }));
    }
  }

  // GET amulets/activate/<id>: the amulet's record (a timed one with its "timer_seconds"), then
  // "change_amulet" {user_id, amulet} to every identified live client, the player's own and the
  // other players' (who show what he wears). A timed amulet runs (one
  // copy is used up); any other is worn from now on.
  activate(player, id, base) {
    const record = amuletRecord(id, base);
    if (!record) return { status: 404, body: { error: 404, message: `no amulet ${id}` } };
    if (record.type_amulet === 2) {
      const now = Date.now();
      const running = (player.specials || []).filter((s) => s.until > now);
      // Every timed amulet held starts a new life of this one's time, as the client shows it.
      const until = now + record.timer_seconds * 1000;
      player.specials = running.length ? running.map((s) => ({ ...s, until })) : [{ id, until }];
      if (owned(player, id) > 0) this.hold(player, id, -1);
    } else {
      player.amulet = id;
    }
    // After the answer has gone: the client hears of the change on the live channel.
    setImmediate(() => this.live.emitAll('change_amulet', { user_id: player.id, amulet: record }));
    return { body: { data: record } };
  }

  // GET amulets/deactivate/<id>: the player wears nothing.
  deactivate(player, id) {
    player.amulet = null;
    return { body: { data: { deactivated: id } } };
  }

  // GET amulets/gift-amulet with `amulet_id` and, for a friend who plays, `to_user_id`: one copy
  // leaves the player; a real player of that id finds it among his gifts (accepting it gives him
  // the copy), and without `to_user_id` it is set aside for the invitable friend of the game
  // request (`setAside` of the player). The worn amulet comes off with its last copy, and always
  // on a gift to an invitable friend. The answer is the amulet's record; a player who holds no
  // copy gets an `errors` envelope and keeps everything.
  giftAmulet(ctx, player, base, senderRecord) {
    const id = Number(ctx.param('amulet_id'));
    const record = amuletRecord(id, base);
    if (!record) return { status: 404, body: { error: 404, message: `no amulet ${ctx.param('amulet_id')}` } };
    if (owned(player, id) < 1) return { body: { errors: { amulet_id: [`no copy of amulet ${id} to give`] } } };
    this.hold(player, id, -1);
    const toUserId = ctx.param('to_user_id');
    if (toUserId === undefined || toUserId === '') {
      player.setAside = [...(player.setAside || []), { amulet_id: id }];
      if (player.amulet === id) player.amulet = null;
    } else {
      const to = this.players.byId.get(Number(toUserId));
      if (to && to !== player) this.give(to, { type: 'amulet', amuletId: id, from: senderRecord, base });
      if (player.amulet === id && owned(player, id) === 0) player.amulet = null;
    }
    return { body: { data: record } };
  }

  // GET stores/buy-package/<id>: a package of the amulet store bought for silver. The cost (the
  // discount price when set and not 0, else the price) leaves the player's silver; a regular or
  // good-points amulet is held one copy more and worn, a special one gets a life of its time
  // (a new one, or a longer life of the one running). The answer is the bought amulet's record;
  // too little silver answers 403 without an error (the client tells the player itself), a
  // package priced in dollars or unknown 404.
  buyPackage(player, packageId, base) {
    const offer = AMULET_PACKAGES.find((p) => p.id === packageId);
    if (!offer || offer.product) return { status: 404, body: { error: 404, message: `no package ${packageId} for silver` } };
    const cost = offer.discount_price ? offer.discount_price : offer.price;
    if (player.silver < cost) return { status: 403, body: { data: null, message: 'not enough silver' } };
    player.silver -= cost;
    const id = offer.amulet;
    const a = AMULETS.get(id);
    if (a.type_amulet === 2) {
      const now = Date.now();
      const running = (player.specials || []).filter((x) => x.until > now);
      const mine = running.find((x) => x.id === id);
      if (mine) mine.until += a.timer_seconds * 1000;
      else running.push({ id, until: now + a.timer_seconds * 1000 });
      player.specials = running;
    } else {
      this.hold(player, id, 1);
      player.amulet = id;
    }
    return { body: { data: amuletRecord(id, base) } };
  }
}

module.exports = { Store, AMULETS, amuletRecord, playerAmulets };
