'use strict';
// The stand-in's products for real money: per product its store ids (`apple_in_app_id`,
// `google_play_id`), the address of its product object for the social network's pay dialog
// (`url_package`) and the goods a paid purchase grants (silver, free spins added, free spins set
// to a count as a sale of spins does, amulet copies by amulet id). The catalogue answers and the
// spin's free-spin offer carry these ids.

const OBJECTS = 'http://127.0.0.1/zelvo-stand-in/objects/';

const PRODUCTS = [
  { id: 401, name: 'Silver 1000', price: 0.99, apple_in_app_id: 'stand-in.silver.1000', google_play_id: 'stand-in.silver.1000', goods: { silver: 1000 } },
  { id: 402, name: 'Silver 5000', price: 3.99, apple_in_app_id: 'stand-in.silver.5000', google_play_id: 'stand-in.silver.5000', goods: { silver: 5000 } },
  // Silver with the silver shop's gift, a timed special amulet the client switches on itself.
  { id: 404, name: 'Silver 10000', price: 19.99, apple_in_app_id: 'stand-in.silver.10000', google_play_id: 'stand-in.silver.10000', goods: { silver: 10000 } },
  { id: 403, name: 'Silver 3000 and a talisman', price: 2.99, apple_in_app_id: 'stand-in.silver.3000.amulet', google_play_id: 'stand-in.silver.3000.amulet', goods: { silver: 3000 } },
  { id: 501, name: 'Free spins', price: 0.99, apple_in_app_id: 'stand-in.spins.10', google_play_id: 'stand-in.spins.10', goods: { free_spins: 10 } },
  { id: 502, name: 'Five free spins', price: 0.49, apple_in_app_id: 'stand-in.spins.5', google_play_id: 'stand-in.spins.5', goods: { free_spins: 5 } },
  { id: 701, name: 'Five-fold bonus', price: 1.99, apple_in_app_id: 'stand-in.x5', google_play_id: 'stand-in.x5', goods: { silver: 500, x5: true } },
  { id: 801, name: 'Silver sale', price: 0.99, apple_in_app_id: 'stand-in.sale.silver', google_play_id: 'stand-in.sale.silver', goods: { silver: 500 } },
  { id: 802, name: 'Free spins sale', price: 0.99, apple_in_app_id: 'stand-in.sale.spins', google_play_id: 'stand-in.sale.spins', goods: { set_free_spins: 10 } },
  { id: 901, name: 'Talisman of the sage', price: 1.99, apple_in_app_id: 'stand-in.amulet.33', google_play_id: 'stand-in.amulet.33', goods: { amulets: { 33: 1 } } },
  // The amulet store's talisman priced in dollars.
  { id: 902, name: 'Golden scarab', price: 1.99, apple_in_app_id: 'stand-in.amulet.49', google_play_id: 'stand-in.amulet.49', goods: { amulets: { 49: 1 } } },
].map((p) => ({ ...p, url_package: `${OBJECTS}product-${p.id}` }));

const byField = (field) => (value) => (value ? PRODUCTS.find((p) => p[field] === value) : undefined);

// The store fields of a product, as a catalogue or an offer carries them.
function storeIds(product) {
  return { apple_in_app_id: product.apple_in_app_id, google_play_id: product.google_play_id, url_package: product.url_package };
}

module.exports = {
  PRODUCTS,
  byId: (id) => PRODUCTS.find((p) => p.id === id),
  byAppleId: byField('apple_in_app_id'),
  byGoogleId: byField('google_play_id'),
  byUrl: byField('url_package'),
  storeIds,
};
