'use strict';
// The verification of purchases for real money: the iOS receipt, the Android purchase record and
// the pay dialog's payment. A paid transaction grants its product's goods once: grants are keyed
// by the transaction alone (iOS transaction id, Android purchase token, payment id), across
// requests and players, so a repeated verification answers as the first did and grants nothing.

const graph = require('../graph');
const products = require('./products');

const FAIL = { data: { status: 'fail' } };
const SUCCESS = { data: { status: 'success' } };

class Payments {
  constructor() {
    this.reset();
  }

  reset() {
    this.ledger = [];          // {key, route, product, user_id, goods}, in the order granted
    this.granted = new Map();  // key -> ledger entry
  }

  // Grants the product's goods to the player unless the key was granted before; true when new.
  grant(key, route, product, player) {
    if (this.granted.has(key)) return false;
    // The x5 offer of a start bonus grants the silver its record named (else the product's).
    const goods = product.goods.x5 && Number.isInteger(player.x5Value) ? { ...product.goods, silver: player.x5Value } : product.goods;
    player.silver += goods.silver || 0;
    if (goods.set_free_spins !== undefined) player.freeSpins = goods.set_free_spins;
    player.freeSpins += goods.free_spins || 0;
    for (const [amulet, copies] of Object.entries(goods.amulets || {})) {
      player.amulets[amulet] = (player.amulets[amulet] || 0) + copies;
    }
    const entry = { key, route, product: product.id, user_id: player.id, goods };
    this.ledger.push(entry);
    this.granted.set(key, entry);
    return true;
  }

  // "receipt_data": Base64 of the receipt's JSON text, whose `transactions` are the paid ones.
  apple(ctx, player) {
    let receipt;
    try {
      receipt = JSON.parse(Buffer.from(ctx.param('receipt_data') || '', 'base64').toString('utf8'));
    } catch (e) {
      return FAIL;
    }
    const paid = (receipt && Array.isArray(receipt.transactions) ? receipt.transactions : [])
      .filter((t) => t && typeof t.transactionId === 'string' && t.transactionId && products.byAppleId(t.productId));
    if (!paid.length) return FAIL;
    for (const t of paid) this.grant(`apple:${t.transactionId}`, 'apple', products.byAppleId(t.productId), player);
    return SUCCESS;
  }

  // The purchase record's five fields; `jsonData` must name the same item, token and order.
  google(ctx, player) {
    const item = ctx.param('itemId') || '';
    const token = ctx.param('purchaseToken') || '';
    const order = ctx.param('orderId') || '';
    let purchase;
    try {
      purchase = JSON.parse(ctx.param('jsonData') || '');
    } catch (e) {
      return FAIL;
    }
    const product = products.byGoogleId(item);
    if (!product || !token || !purchase || purchase.productId !== item || purchase.purchaseToken !== token ||
        purchase.orderId !== order) return FAIL;
    this.grant(`google:${token}`, 'google', product, player);
    return SUCCESS;
  }

  // "payments/check-status/<id>" with "id": the payment the Graph stand-in recorded.
  checkStatus(ctx, player, id) {
    const payment = graph.state.payments.find((p) => p.id === id);
    const product = payment && products.byUrl(payment.product);
    if (ctx.param('id') !== id || !product) return { body: { status: 'fail' } };
    this.grant(`pay:${id}`, 'pay', product, player);
    return { body: { status: 'success', data: { payment_id: id, product: product.id } } };
  }
}

module.exports = { Payments };
