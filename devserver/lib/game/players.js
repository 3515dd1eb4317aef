'use strict';
// The stand-in's players, kept in memory until the control API resets them: guests by device id,
// social-network players by their Graph id, each with an access token, balances, settings, the
// last reel window and the chakras reached.

const crypto = require('crypto');
const chakras = require('./chakras');
const { playerAmulets, Store } = require('./store');

const START_SILVER = 5000;
const BET = 10;

class Players {
  constructor() {
    this.reset();
  }

  reset() {
    this.byId = new Map();
    this.byToken = new Map();
    this.byDevice = new Map();
    this.bySocial = new Map();
    this.deviceAccounts = new Map();  // device id -> the social-network player last seen on it
    this.nextId = 101;
  }

  create(fields) {
    const player = {
      id: this.nextId++,
      token: `stand-in-${crypto.randomBytes(12).toString('hex')}`,
      deviceId: '',
      facebookId: null,
      username: '',
      silver: START_SILVER,
      zelvo: 0,
      freeSpins: 0,
      ...Store.starting(),  // amulet id -> copies held (`amulets`) and the worn one (`amulet`)
      lastVadar: null,
      lastSilverWin: 0,
      lastZelvoWin: 0,
      isSound: true,
      isMusic: true,
      tutorialStep: 0,
      logins: 0,
      spins: 0,
      ...fields,
    };
    if (!player.username) player.username = `Guest ${player.id}`;
    this.byId.set(player.id, player);
    this.byToken.set(player.token, player);
    return player;
  }

  // The guest of a device, made on its first login.
  guest(deviceId) {
    let player = this.byDevice.get(deviceId);
    if (!player) {
      player = this.create({ deviceId });
      this.byDevice.set(deviceId, player);
    }
    return player;
  }

  // The player of a social-network user, made on the first login with that user's token.
  social(user, deviceId) {
    let player = this.bySocial.get(user.id);
    if (!player) {
      player = this.create({ facebookId: user.id, username: user.name, deviceId });
      this.bySocial.set(user.id, player);
    }
    return player;
  }

  byAccessToken(token) {
    return token ? this.byToken.get(token) : undefined;
  }

  // The place of a player among all players by Zelvo points (1 is the best; ties by id).
  place(player) {
    let place = 1;
    for (const other of this.byId.values()) {
      if (other !== player && (other.zelvo > player.zelvo || (other.zelvo === player.zelvo && other.id < player.id))) place++;
    }
    return place;
  }

  static opened(player) {
    return chakras.opened(player.zelvo);
  }

  // The player's chakra: the highest one opened (ids count up from 1).
  static chakraId(player) {
    return Players.opened(player).length;
  }

  // The chakra being worked towards; `base` is the server's own address, for the pictures.
  static nextChakra(player, base) {
    return chakras.next(player.zelvo, base);
  }

  // The player record of a login answer, shaped as the client reads it.
  static record(player, bonus, base) {
    const worn = playerAmulets(player, base);
    return {
      in_game: true,
      is_friend: false,
      in_chain: 0,
      facebook_id: player.facebookId,
      is_online: true,
      gifts: player.gifts || [],
      social_profile: null,
      avatar: '',
      username: player.username,
      user_id: player.id,
      facebook_bonus: 0,
      tutorial_step: player.tutorialStep,
      current_tournament: null,
      viral_bonus_step: player.viralStep || 0,
      silver: player.silver,
      zelvo: player.zelvo,
      amulet: worn.amulet,
      available_talismans: [],
      good_zelvo_amulet: null,
      specialAmulets: worn.specialAmulets,
      chakras: Players.opened(player).map((c) => chakras.record(c, base)),
      current_chakra: Players.nextChakra(player, base),
      is_sound: player.isSound,
      is_music: player.isMusic,
      setting: {
        rate: BET,
        facebook_free_silver_object_id: 'stand-in-free-silver',
        show_silver_popup: 0,
        facebook_silver_object_id: 'stand-in-silver',
        free_silver_amount: 50,
      },
      free_spins: player.freeSpins,
      last_vadar: player.lastVadar,
      last_silver_win: player.lastSilverWin,
      last_zelvo_win: player.lastZelvoWin,
      tournament_place: 0,
      deferred_tournament_popup: null,
      bonus,
      name: player.username,
      id: player.id,
      // Fields a test set for this player (POST /_control/game/record), e.g. a worn amulet.
      ...(player.recordFields || {}),
    };
  }

  // What the control API shows of a player (never the access token).
  static summary(player) {
    return {
      id: player.id,
      device_id: player.deviceId,
      facebook_id: player.facebookId,
      username: player.username,
      silver: player.silver,
      zelvo: player.zelvo,
      free_spins: player.freeSpins,
      amulets: player.amulets,
      worn: player.amulet || null,
      set_aside: player.setAside || [],
      chakraId: Players.chakraId(player),
      logins: player.logins,
      spins: player.spins,
      is_sound: player.isSound,
      is_music: player.isMusic,
      tutorial_step: player.tutorialStep,
    };
  }
}

module.exports = { Players, BET, START_SILVER };
