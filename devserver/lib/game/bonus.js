'use strict';
// The start bonus of a login: a welcome bonus with the day's horoscope and a free talisman at a
// guest's first login, a daily bonus (days in a row, friends with avatars, the horoscope, a
// five-fold offer) at a later one. The control API can choose the kind and override fields.

const { amuletRecord } = require('./store');

const WELCOME_BONUS = 500;
const DAILY_BONUS = 100;

const X5_PACKAGE = {
  id: 701,
  name: 'Five-fold bonus',
  description: 'Five times the bonus of the day',
  price: 1.99,
  currency: 'USD',
  google_play_id: 'stand-in.x5',
  apple_in_app_id: 'stand-in.x5',
  items: [{ id: 801, name: 'Silver', entity_name: 'silver', count: 500 }],
};

const HOROSCOPE = {
  zodiac_id: 4,
  zodiac_title: 'Leo',
  zodiac_description: 'Born under the sun',
  horoscope: 'A lucky day for the patient.',
};

function welcome(base) {
  const silver = WELCOME_BONUS;
  const special = 100;
  return {
    name_bonus: 'welcome',
    ...HOROSCOPE,
    zodiac_image: `${base}res/chakras/zodiac_${HOROSCOPE.zodiac_id}.png`,
    silver_bonus: silver,
    special_bonus: special,
    // The store's luck charm, with its pictures.
    amulet: amuletRecord(41, base),
    total: silver + special,
  };
}

function daily(player, base) {
  const dayInRow = Math.min(player.logins, 5);
  const dayBonus = dayInRow * 20;
  const friends = [1, 2].map((n) => ({ id: 300 + n, username: `Friend ${n}`, avatar: `${base}graph/${300 + n}/picture` }));
  const friendsBonus = friends.length * 10;
  return {
    name_bonus: 'daily',
    ...HOROSCOPE,
    zodiac_image: `${base}res/chakras/zodiac_${HOROSCOPE.zodiac_id}.png`,
    daily: DAILY_BONUS,
    day_in_row: dayInRow,
    day_in_row_bonus_amount: dayBonus,
    tomorrow_in_row: (dayInRow + 1) * 20,
    friends_amount: friends.length,
    friends_bonus_amount: friendsBonus,
    friendsInfo: friends,
    x5_button: 'x5 for $1.99',
    x5_package: X5_PACKAGE,
    x5_button_value: X5_PACKAGE.items[0].count,
    total: DAILY_BONUS + dayBonus + friendsBonus,
  };
}

// The bonus of a login: the kind `forced` names ({kind?, fields} from the control API), else the
// default by the number of logins; null for none. `fields` replace or add keys (a label, a total).
function forLogin(player, base, forced) {
  const kind = forced && forced.kind !== undefined ? forced.kind : (player.logins === 1 ? 'welcome' : 'daily');
  if (kind === null) return null;
  const bonus = kind === 'welcome' ? welcome(base) : daily(player, base);
  return forced && forced.fields ? { ...bonus, ...forced.fields } : bonus;
}

module.exports = { forLogin, WELCOME_BONUS };
