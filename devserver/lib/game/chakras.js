'use strict';
// The stand-in's chakra ladder: seven chakras, ids 1 to 7 in the order they open, each opening once
// the player's Zelvo points reach its `zelvo`. The records carry the four pictures (drawn by
// tools/assetgen, served under "res/" from the art directory), their share post and, on some, the
// amulets they unlock.

const CHAKRAS = [
  { id: 1, name: 'Root', zelvo: 0, free_spins: 0, color: '0xD32F2F' },
  { id: 2, name: 'Sacral', zelvo: 100, free_spins: 1, color: '0xF57C00' },
  { id: 3, name: 'Solar', zelvo: 300, free_spins: 2, color: '0xFBC02D',
    amulets: [{ amulet_id: 41 }, { id: 42 }] },
  // One colour as a plain number, as the server sends some.
  { id: 4, name: 'Heart', zelvo: 600, free_spins: 3, color: 0x388E3C },
  { id: 5, name: 'Throat', zelvo: 1000, free_spins: 4, color: '0x1976D2', amulets: [{ id: 43 }] },
  { id: 6, name: 'Third eye', zelvo: 1500, free_spins: 5, color: '0x303F9F' },
  { id: 7, name: 'Crown', zelvo: 2100, free_spins: 6, color: '0x7B1FA2' },
];

// The address of a picture under the resource base.
const picture = (base, name) => `${base}res/chakras/${name}`;

// The chakra record as the client reads it; `base` is the server's own address ("http://.../").
function record(c, base, extra = {}) {
  const out = {
    id: c.id,
    name: c.name,
    zelvo: c.zelvo,
    free_spins: c.free_spins,
    color: c.color,
    icon_image: picture(base, `chakra_${c.id}_icon.png`),
    full_image: picture(base, `chakra_${c.id}_full.png`),
    mini_icon: picture(base, `chakra_${c.id}_mini.png`),
    tint_image: picture(base, `chakra_${c.id}_tint.png`),
    description: `${c.name} chakra`,
    share_object: {
      title: `I opened the ${c.name} chakra`,
      description: `Chakra ${c.id} of 7 is open in Zelvo`,
      url: `${base}zelvo-stand-in/chakra/${c.id}`,
      image: picture(base, `chakra_${c.id}_full.png`),
    },
  };
  if (c.amulets) {
    out.amulets = c.amulets.map((a) => {
      const id = a.amulet_id || a.id;
      return { ...a, small_image: `${base}res/amulets/amulet_${id}_small.png`, middle_image: `${base}res/amulets/amulet_${id}_middle.png` };
    });
  }
  return { ...out, ...extra };
}

const opened = (zelvo) => CHAKRAS.filter((c) => c.zelvo <= zelvo);
const byId = (id) => CHAKRAS.find((c) => c.id === id);

// The chakra being worked towards, with the points still lacking; null past the last one.
function next(zelvo, base) {
  const c = CHAKRAS.find((x) => x.zelvo > zelvo);
  return c ? record(c, base, { lacking_amount_of_zelvo: c.zelvo - zelvo }) : null;
}

module.exports = { CHAKRAS, record, opened, byId, next };
