/*
 * Builds the table of named sounds once and then steers them by name or by kind. registerSounds
 * fills the map from REGISTRATIONS, sets volumes and loop parameters and binds the audio data; the
 * other methods look elements up in that map, so it has to run first. Two layers of quiet are kept
 * apart: silence, driven by the player's switches, and popupSilence, the ducking under popups. The
 * switches live here as flags, while the silence itself is held by the elements, so changing a
 * flag alone mutes nothing.
 */
#include "utils/sound/EmbdedSounds.h"

#include "Zelvo.h"
#include "platform/media/Audio.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/sound/CycledSound.h"

namespace zelvo {

namespace {

// One row of the table below. The name is the map key and also the source of the asset name, so it
// must be unique: a second row with the same name would replace the first element.
struct Registration {
    const char* name;
    // Handed to the element only; the data bound in registerSounds is looked up by name. Two rows
    // may share a file, as "win_big_01" and "win_big_chain" do, to play it at different volumes.
    const char* file;
    const char* type;
    // True makes a CycledSound, whose passes overlap; those rows also get an endFading in
    // registerSounds, without which the ending pass would not fade.
    bool cycled;
};

// The named sounds with their built-in files, kinds and element classes.
const Registration REGISTRATIONS[] = {
    {"accept_play_chain_01", "accept_play_chain_01.mp3", SoundElement::SOUND, false},
    {"daily_bonus_cue", "daily_bonus_cue_01-2.mp3", SoundElement::SOUND, false},
    {"generic_btn_03_press", "generic_btn_03_press.mp3", SoundElement::SOUND, false},
    {"generic_btn_08_over", "generic_btn_08_over.mp3", SoundElement::SOUND, false},
    {"invitation_play_chain", "invitation_play_chain_01.mp3", SoundElement::SOUND, false},
    {"zelvo_cue", "zelvo_cue_02_loopfix.mp3", SoundElement::MUSIC, false},
    {"zelvo_point_collect_01", "zelvo_point_collect_01.mp3", SoundElement::SOUND, false},
    {"zelvo_storm_01", "zelvo_storm_01.mp3", SoundElement::SOUND, false},
    {"zelvo_storm_spin_01", "zelvo_storm_spin_01.mp3", SoundElement::SOUND, true},
    {"message_02", "message_02-2.mp3", SoundElement::SOUND, false},
    {"point_win_02", "point_win_02-1.mp3", SoundElement::SOUND, false},
    {"popup_msg_01", "popup_msg_01.mp3", SoundElement::SOUND, false},
    {"refuse_play_chain_01", "refuse_play_chain_01.mp3", SoundElement::SOUND, false},
    {"slot_stop", "slot_stop_05.mp3", SoundElement::SOUND, false},
    {"regular_spin_01", "regular_spin_01-2.mp3", SoundElement::SOUND, true},
    {"spin_accelerate_01", "spin_accelerate_01.mp3", SoundElement::SOUND, false},
    {"spin_btn_generic_btn_blue", "spin_btn_11-blue.mp3", SoundElement::SOUND, false},
    {"spin_btn_generic_btn_red", "spin_btn_11-red.mp3", SoundElement::SOUND, false},
    {"win_big_01", "win_big_01-2.mp3", SoundElement::SOUND, false},
    {"win_regular_01", "win_regular_01-2.mp3", SoundElement::SOUND, false},
    {"zelvo_reel_appear", "zelvo_reel_appear_01.mp3", SoundElement::SOUND, false},
    {"zelvo_reel_wood_spin", "zelvo_reel_wood_spin_07.mp3", SoundElement::SOUND, false},
    {"zelvo_reel_wood_stop", "zelvo_reel_wood_stop.mp3", SoundElement::SOUND, false},
    {"ooosh_btn", "ooosh_btn.mp3", SoundElement::SOUND, false},
    {"ooosh_btn_voice", "ooosh_btn_voice.mp3", SoundElement::SOUND, false},
    {"zelvo_reel_win_cue", "zelvo_reel_win_cue.mp3", SoundElement::SOUND, false},
    {"switch_amulet", "switch_amulet.mp3", SoundElement::SOUND, false},
    {"new_chakra", "new_chakra_01.mp3", SoundElement::SOUND, false},
    {"win_big_chain", "win_big_01-2.mp3", SoundElement::SOUND, false},
    {"zelvo_reel_chain", "zelvo_reel_appear_01.mp3", SoundElement::SOUND, false},
    {"balance_bonus", "balance_bonus_03.mp3", SoundElement::SOUND, false},
    {"award_01", "award_01.mp3", SoundElement::SOUND, false},
    {"tournament_intro_01", "tournament_intro_01.mp3", SoundElement::SOUND, false},
    {"tournament_lost_01", "tournament_lost_01.mp3", SoundElement::SOUND, false},
    {"tournament_round_end_01", "tournament_round_end_01.mp3", SoundElement::SOUND, false},
    {"tournament_win_01", "tournament_win_01.mp3", SoundElement::SOUND, false},
    {"321_03", "321_03.mp3", SoundElement::SOUND, false},
};

// The stored switches of the current player: both off without one.
std::pair<bool, bool> storedSwitches() {
    // The pair is sound first, music second; callers unpack it by position, so the order must
    // stay.
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!player || !player->settings()) return {false, false};
    return {player->settings()->is_sound(), player->settings()->is_music()};
}

}  // namespace

EmbdedSounds::EmbdedSounds() = default;
EmbdedSounds::~EmbdedSounds() = default;

void EmbdedSounds::loadSounds() {
    // Done before the check for a main object, so the sounds are registered even when there is no
    // loading bar to move.
    registerSounds();
    Zelvo* main = Zelvo::zelvo();
    if (!main) return;
    // The product is cut to a whole number: p = 4 gives 10 + 0, p = 5 gives 10 + 1 and p = 100
    // gives 10 + 20, so the bar ends at 30.
    for (int p = 1; p <= 100; ++p) main->updateBar(10 + static_cast<int>(p * 0.2));
    main->startLoadAssets();
}

void EmbdedSounds::registerSounds() {
    for (const auto& r : REGISTRATIONS) {
        std::shared_ptr<SoundElement> element = r.cycled
                                                    ? std::make_shared<CycledSound>(r.name, r.file, r.type)
                                                    : std::make_shared<SoundElement>(r.name, r.file, r.type);
        mSoundsMaps[r.name] = element;
    }
    // The common volume comes first because the addParams calls below override it for single
    // sounds, such as 17 for the music and 10 for the two chain sounds.
    for (auto& [name, element] : mSoundsMaps) element->volume(40);
    using Json = platform::json::Json;
    // The subscript would insert a null element for an unknown name and the call would then go
    // through it, so each constant used here must match a name in REGISTRATIONS exactly.
    mSoundsMaps[ZELVO_CUE]->addParams(
        SoundElementParams(Json{{"startTime", 24}, {"endTime", 26}, {"repeat", true}, {"volume", 17}}));
    mSoundsMaps[REGULAR_SPIN]->addParams(SoundElementParams(Json{{"startTime", 24},
                                                                 {"endTime", 30},
                                                                 {"startFading", 6},
                                                                 {"endFading", 6},
                                                                 {"repeat", true},
                                                                 {"volume", 40}}));
    mSoundsMaps[ZELVO_STORM_SPIN]->addParams(SoundElementParams(Json{{"startTime", 24},
                                                                     {"endTime", 40},
                                                                     {"startFading", 6},
                                                                     {"endFading", 6},
                                                                     {"repeat", true},
                                                                     {"volume", 40}}));
    mSoundsMaps[ZELVO_REEL_WOOD_SPIN]->addParams(SoundElementParams(Json{{"repeat", true}, {"volume", 40}}));
    mSoundsMaps[GENERIC_BTN_OVER]->addParams(SoundElementParams(Json{{"volume", 20}}));
    mSoundsMaps[ZELVO_REEL_APPEAR]->addParams(SoundElementParams(Json{{"volume", 40}}));
    mSoundsMaps[WIN_BIG_CHAIN]->addParams(SoundElementParams(Json{{"volume", 10}}));
    mSoundsMaps[ZELVO_REEL_CHAIN]->addParams(SoundElementParams(Json{{"volume", 10}}));

    // Bind the built-in data: a fresh sound for every element whose asset exists.
    auto* audio = platform::media::Audio::current();
    for (auto& [name, element] : mSoundsMaps) {
        // "zelvo_cue" is looked up as "Sound_zelvo_cue". An element with no asset, or whose load
        // fails, stays in the map without a sound bound here, so one bad file does not stop the
        // rest.
        const std::string file = EmbedSounds::asset("Sound_" + name);
        if (file.empty() || !audio) continue;
        auto loaded = audio->loadSound(EmbedSounds::pathOf(file));
        if (loaded) {
            element->sound(loaded.value());
        } else {
            DebugTrace::write("sound " + name + " not loaded: " + loaded.error().text);
        }
    }
}

// Copies the stored switches into the flags only. No element is silenced or released here; that
// takes canPlaySounds and canPlayMusic.
void EmbdedSounds::readSharedParams() {
    auto [sound, music] = storedSwitches();
    mCanPlaySounds = sound;
    mCanPlayMusic = music;
}

// Looks up without inserting, since a null entry would break the loops that visit every element.
// The pointer belongs to the map and lasts until registerSounds replaces the element.
SoundElement* EmbdedSounds::find(const std::string& name) const {
    auto it = mSoundsMaps.find(name);
    return it == mSoundsMaps.end() ? nullptr : it->second.get();
}

// The switches are not consulted: a known element is told to play even when its kind is off, and
// the silence set on it has to keep it quiet.
void EmbdedSounds::soundPlay(const std::string& sound_name) {
    if (auto* element = find(sound_name)) {
        element->soundPlay();
    } else {
        DebugTrace::write("I dont see sound  " + sound_name);
    }
}

void EmbdedSounds::soundStop(const std::string& sound_name) {
    if (auto* element = find(sound_name)) element->soundStop();
}

void EmbdedSounds::elementSilence(const std::string& sound_name, bool value) {
    auto* element = find(sound_name);
    if (!element) return;
    // A release skips the switch test, so a duck made while the kind was on can still be lifted
    // after the player turns it off.
    if (!value) {
        element->popupSilence(false);
        return;
    }
    // Reads the player's stored settings and not the flags, so the temporary false values set by
    // stopAllSounds do not affect whether a duck is applied.
    auto [sound, music] = storedSwitches();
    if ((element->type() == SoundElement::SOUND && sound) ||
        (element->type() == SoundElement::MUSIC && music))
        element->popupSilence(true);
}

void EmbdedSounds::controlledVolume(const std::string& sound_name, double value) {
    if (auto* element = find(sound_name)) element->controlledVolume(value);
}

void EmbdedSounds::silenceKind(const std::string& type, bool value) {
    for (auto& [name, element] : mSoundsMaps)
        if (element->type() == type) element->silence(value);
}

void EmbdedSounds::canPlaySounds(bool value) {
    mCanPlaySounds = value;
    // The switch says "may play" and the element takes "be silent", hence the negation:
    // canPlaySounds(true) calls silence(false).
    silenceKind(SoundElement::SOUND, !value);
}

void EmbdedSounds::canPlayMusic(bool value) {
    mCanPlayMusic = value;
    silenceKind(SoundElement::MUSIC, !value);
}

// Leaves mCanPlaySounds as it was, so canPlaySounds() still reports the player's choice during a
// temporary silence. Passing false lifts the silence whatever the flag holds. musicSilence works
// the same way for music.
void EmbdedSounds::soundSilence(bool value) {
    silenceKind(SoundElement::SOUND, value);
}
void EmbdedSounds::musicSilence(bool value) {
    silenceKind(SoundElement::MUSIC, value);
}

// Ducks the effects only; the music keeps its level. Unlike elementSilence, it does not ask the
// stored switches.
void EmbdedSounds::popupSilence(bool value) {
    for (auto& [name, element] : mSoundsMaps)
        if (element->type() == SoundElement::SOUND) element->popupSilence(value);
}

void EmbdedSounds::stopAllSounds() {
    // Both flags must be saved before the two calls below, which overwrite them with false.
    mCanPlaySoundsRestore = mCanPlaySounds;
    mCanPlayMusicRestore = mCanPlayMusic;
    canPlaySounds(false);
    canPlayMusic(false);
}

// Needs an earlier stopAllSounds: the saved flags start as false, so without one this would
// silence both kinds. If sounds were on and music off before the stop, sounds return and music
// stays off.
void EmbdedSounds::playAllSounds() {
    canPlaySounds(mCanPlaySoundsRestore);
    canPlayMusic(mCanPlayMusicRestore);
}

double EmbdedSounds::loadStatus() const {
    // An empty map reports 0 and avoids dividing by zero. Elements without a bound sound still
    // count in the divisor.
    if (mSoundsMaps.empty()) return 0;
    double sum = 0;
    for (const auto& [name, element] : mSoundsMaps) sum += element->progress();
    return sum / static_cast<double>(mSoundsMaps.size());
}

}  // namespace zelvo
