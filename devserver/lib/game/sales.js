'use strict';
// The stand-in's sale: what "sales" answers (no sale unless a test asks for one) and the
// activations "sales/<id>" records. A sale's package buys one of the products of
// lib/game/products.js (801: 500 silver; 802: free spins, which the server sets to the item's
// count, as the client shows them); its pictures are those tools/assetgen draws under "res/sales/".

const products = require('./products');

const ANSWERS = ['none', 'null', 'errors', 'sale'];
const PICTURES = ['background', 'icon', 'image'];
const SALE_PRODUCTS = [801, 802];

class Sales {
  constructor() {
    this.reset();
  }

  reset() {
    this.choice = { answer: 'none' };
    this.activations = [];  // {user_id, sale_id, path_id}
  }

  // POST /_control/game/sale: what the next "sales" answers are.
  choose(given) {
    const answer = given.answer === undefined ? 'sale' : given.answer;
    if (!ANSWERS.includes(answer)) throw new Error(`"answer" must be one of ${ANSWERS.join(', ')}`);
    const limited = given.limited === undefined ? 0 : given.limited;
    if (!Number.isInteger(limited) || limited < 0) throw new Error('"limited" must be a whole number of seconds, 0 or more');
    const product = given.product === undefined ? 801 : given.product;
    if (!SALE_PRODUCTS.includes(product)) throw new Error(`"product" must be one of ${SALE_PRODUCTS.join(', ')}`);
    const id = given.id === undefined ? 71 : given.id;
    if (!Number.isInteger(id) || id <= 0) throw new Error('"id" must be a positive whole number');
    const broken = given.broken === undefined ? null : given.broken;
    if (broken !== null && !PICTURES.includes(broken)) throw new Error(`"broken" must be null or one of ${PICTURES.join(', ')}`);
    this.choice = { answer, limited, product, id, broken };
    return { ok: true, sale: answer === 'none' || answer === 'null' ? null : this.record(this.choice, 'http://127.0.0.1/') };
  }

  // The sale record of a choice, its pictures under `base`.
  record(choice, base) {
    const product = products.byId(choice.product);
    const spins = product.goods.set_free_spins !== undefined;
    const count = spins ? product.goods.set_free_spins : product.goods.silver;
    const picture = (which, file) => (choice.broken === which ? `${base}res/sales/missing_${which}.png` : `${base}res/sales/${file}`);
    return {
      id: choice.id,
      name: product.name,
      image: picture('image', `sale_${product.id}_content.png`),
      background: picture('background', 'sale_background.png'),
      icon: picture('icon', 'sale_icon.png'),
      limited: choice.limited,
      package: {
        id: 8000 + (product.id % 100),
        name: product.name,
        description: spins ? `${count} free spins` : `${count} silver coins`,
        price: product.price,
        currency: 'USD',
        ...products.storeIds(product),
        items: [{ id: product.id, name: product.name, type: 1, count, entity_name: spins ? 'free-spin' : 'silver' }],
      },
    };
  }

  // GET "sales".
  current(base) {
    const c = this.choice;
    if (c.answer === 'none') return { body: {} };
    if (c.answer === 'null') return { body: { data: null } };
    const data = this.record(c, base);
    if (c.answer === 'errors') return { body: { data, errors: { sale: 'the sale is not for this player' } } };
    return { body: { data } };
  }

  // POST "sales/<id>" with "sale_id".
  activate(player, pathId, ctx) {
    const saleId = Number(ctx.param('sale_id'));
    if (saleId !== pathId) return { status: 400, body: { error: 400, message: '"sale_id" must name the sale of the path' } };
    this.activations.push({ user_id: player.id, sale_id: saleId, path_id: pathId });
    return { body: { data: { sale_id: saleId, activated: true } } };
  }
}

module.exports = { Sales };
