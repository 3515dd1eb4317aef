/*
 * Spreads the current player's record over storage, static player record, sound, screen and the
 * follow-up requests. The player is created before the helpers run, because they read him back
 * through currentPlayer(). The screen parts are tested for null before use, so the data is stored
 * even when the main view is absent. The login and the re-login share this order, but the re-login
 * leaves out sound, reel window, chakras and requests.
 */
#include "utils/connections/serverBridges/ResponseUsers.h"

#include <memory>

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/BottomRightPanel/BottomRightPanelController.h"
#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"
#include "gameViews/GameMain.h"
#include "gameViews/barrel/Barrel.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "storage/GameStorage.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/connections/serverBridges/Daily.h"
#include "utils/payments/PaymentsRecovery.h"
#include "utils/connections/serverBridges/ResponseChakras.h"
#include "utils/connections/serverBridges/ResponseVadar.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// Returns a reference, so a missing key needs an object that outlives the call: the static null.
// Callers can then test is_null() without a pointer check.
const Json& valueOf(const Json& record, const char* key) {
    static const Json none;
    const Json* value = pj::find(record, key);
    return value ? *value : none;
}

const std::shared_ptr<IPlayer>& currentPlayer() { return GameStorage::getInstance().playerStorage()->current(); }

// Without a player or his settings both switches count as off. The panel and the sound player get
// the same two values, so what is shown matches what is played.
void applySoundSwitches() {
    const auto settings = currentPlayer() ? currentPlayer()->settings() : nullptr;
    const bool sound = settings && settings->is_sound();
    const bool music = settings && settings->is_music();
    const auto main = GameMain::main();
    const auto panel = main ? main->bottomRightPanel() : nullptr;
    const auto sounds = Zelvo::zelvo() ? Zelvo::zelvo()->embdedSound() : nullptr;
    if (panel && panel->model()) panel->model()->showSwitches(sound, music);
    if (sounds) sounds->canPlaySounds(sound);
    if (sounds) sounds->canPlayMusic(music);
}

void showLastWindow(const Json& user) {
    const Json& lines = valueOf(user, "last_vadar");
    if (lines.is_null()) return;  // no spin yet: the window and the drums stay as they are
    auto window = ResponseVadar::buildWindow(lines, "LastVadar");
    // Lines that cannot form a window have been logged by buildWindow; the old window stays.
    if (!window) return;
    // The player gets a copy first, because the next statement moves the window away.
    if (currentPlayer()) currentPlayer()->game()->last_vadar(*window);
    MainServerVars::vadar(std::move(*window));
    // Comes after the window is stored, so the barrel can read the new one.
    if (const auto main = GameMain::main(); main && main->barrel()) main->barrel()->updateVadar();
}

// Handles the chakra being worked towards and the opened ones separately, so bad data in one does
// not stop the other. Null is accepted silently, while other unusable data is logged.
void fillChakras(const Json& user, const std::shared_ptr<GameMain>& main) {
    Player& record = MainServerVars::user();
    const Json& current = valueOf(user, "current_chakra");
    if (current.is_object()) {
        auto next = std::make_shared<GlobalChackra>(current);
        record.current_chakra_id(next->id());
        record.chakraId(next->id());
        record.next_chakra(std::move(next));
    } else if (!current.is_null()) {
        logIgnoredRecord("current chakra that is no record", current);
    }
    if (main) main->updateZelvoInChakrasPanel();

    Player::ChakraList opened;
    const Json& chakras = valueOf(user, "chakras");
    // items() walks arrays and objects alike, so a list [a, b] and a map {"1": a, "2": b} give the
    // same chakras; the keys are not used.
    if (chakras.is_array() || chakras.is_object()) {
        for (const auto& [key, entry] : chakras.items()) {
            if (entry.is_object())
                opened.push_back(std::make_shared<GlobalChackra>(entry));
            else
                logIgnoredRecord("opened chakra that is no record", entry);
        }
    } else if (!chakras.is_null()) {
        logIgnoredRecord("opened chakras that are no list", chakras);
    }
    ResponseChakras::sortById(opened);
    // Replaces the id set above by the number of opened chakras: with current id 4 and 3 opened,
    // `chakraId` ends as 3, while `current_chakra_id` stays 4. The size is read before the list is
    // moved away.
    record.chakraId(static_cast<std::int32_t>(opened.size()));
    record.chackras(std::move(opened));
    if (main) main->updateChackras();
}

// Does nothing while the player has no current tournament.
void connectTournament() {
    if (currentPlayer() && currentPlayer()->current_tournament()) currentPlayer()->current_tournament()->connect();
}

}  // namespace

void ResponseUsers::parseResponse(const Json& user) {
    if (const auto main = GameMain::main()) main->startSockets();
    // Has to come before the steps below, which work on the current player.
    GameStorage::getInstance().playerStorage()->createCurrentPlayer(user);
    applySoundSwitches();
    showLastWindow(user);
    if (const auto sounds = Zelvo::zelvo() ? Zelvo::zelvo()->embdedSound() : nullptr) sounds->readSharedParams();

    const auto main = GameMain::main();
    if (main) main->userUpdate();
    if (main) main->checkCloud();
    if (main && main->userProfile()) {
        main->userProfile()->createAmuletTimer();
        main->userProfile()->createAmulet();
    }
    fillChakras(user, main);
    // A record without a "bonus" passes null on to the handler.
    Daily().parseResponse(valueOf(user, "bonus"));
    connectTournament();

    auto& factory = ServerFactory::getInstance();
    // The factory's result is tested, so a request it does not supply is skipped without holding
    // up the rest.
    if (auto friends = factory.createByPreset(PresetEnums::GET_FRIENDS)) friends->start();
    if (auto strangers = factory.createByPreset(PresetEnums::GET_STRANGERS)) strangers->start();
    // A login: the purchases a run left unfinished can be verified with its token now.
    if (Zelvo::zelvo() && Zelvo::zelvo()->paymentsRecovery()) Zelvo::zelvo()->paymentsRecovery()->afterLogin();
}

// Neither opens the sockets nor asks for friends and strangers again; the player is still updated
// before the screen and the tournament use him.
void ResponseUsers::parseResponseManual(const Json& user) {
    GameStorage::getInstance().playerStorage()->createCurrentPlayer(user);
    const auto main = GameMain::main();
    if (main) main->userUpdate();
    if (main) main->checkCloud();
    Daily().parseResponse(valueOf(user, "bonus"));
    connectTournament();
}

}  // namespace zelvo
