#pragma once
// The friend popup layer, its popups and the chain row on the virtual clock: the game screen with
// its real layer and the friends panel's chain row, the real chain store, the live channel played
// by the test, the command route on the scripted transport, the recording sound output, and a
// recording chat. `log` holds, in the order they happened, the live events the client sent
// ("live <name>"), the analytics events ("app <event> <action>") and the store's announcements
// ("store <type>").

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/StageFriendList/Chain/ChainController.h"
#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"
#include "platform/display/DisplayObject.h"
#include "platform/media/RecordingAudio.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/player/PlayerVO.h"
#include "utils/DebugTrace.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::test {

// The chat, writing down what the chain row asks of it.
struct RecordingChatWindow : ChatsController {
    std::vector<std::string> calls;
    std::shared_ptr<ChatController> createChat(int mode) override {
        calls.push_back("create " + std::to_string(mode));
        return nullptr;
    }
    void removeChat() override { calls.push_back("remove"); }
};

class FriendPopupsFixture : public TournamentFixture {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }

    void SetUp() override {
        TournamentFixture::SetUp();
        chains().closeChain(nullptr, true);
        app.initGameClasses();  // the social-network facade, as the start-up makes it
        recordGraphPosts(graphPosts);
        build();
        hub().isLoadedResources(true);
        sounds().registerSounds();
        sounds().canPlaySounds(true);
        chat->initClass();
        // What the screen asked at its building would hold the command route, one request at a time.
        fake->failAll();
        rt.runPosted();
        liveSeen_ = liveServer.events().size();
        DebugTrace::sink([this](const std::string& line) {
            if (line.rfind("app event ", 0) != 0) return;
            catchUpLive();
            // "app event <event> <action> <parameters>": the event and its action.
            const auto rest = line.substr(10);
            const auto second = rest.find(' ', rest.find(' ') + 1);
            log.push_back("app " + rest.substr(0, second));
        });
        for (const char* type : {ChainStorage::CHAIN_CREATE, ChainStorage::CHAIN_RESUME, ChainStorage::CHAIN_FREEZE,
                                 ChainStorage::CHAIN_CLOSE, ChainStorage::CHAIN_REJECT,
                                 ChainStorage::CHAIN_REQUEST_WAIT_FAIL})
            storeListeners_.push_back(chains().addEventListener(type, [this](platform::core::Event& e) {
                catchUpLive();
                log.push_back("store " + e.type());
            }));
    }
    void TearDown() override {
        for (const auto id : storeListeners_) chains().removeEventListener(id);
        storeListeners_.clear();
        chains().closeChain(nullptr, true);
        rt.runPosted();
        for (const auto& [name, element] : sounds().sounds()) element->soundStop();
        TournamentFixture::TearDown();
    }

    static ChainStorage& chains() { return *GameStorage::getInstance().chainStorage(); }
    static std::shared_ptr<IChain> chain() { return chains().getChainWithOpponent(); }
    std::shared_ptr<FriendsPopupController> layer() const { return screen->friendsPopup(); }
    static std::shared_ptr<ChainController> row() { return ChainController::chain(); }
    EmbdedSounds& sounds() { return *app.embdedSound(); }
    int plays(const std::string& name) const { return soundPlays(audio, name); }

    // A player as a friends answer makes one; `extra` adds or replaces keys.
    static std::shared_ptr<IPlayer> person(std::int32_t id, const std::string& name, Json extra = Json::object()) {
        Json record = {{"id", id},           {"name", name},      {"in_game", true}, {"is_friend", true},
                       {"is_online", true},  {"zelvo", 10},       {"facebook_id", "fb-" + std::to_string(id)},
                       {"avatar", "http://127.0.0.1:9/avatar-" + std::to_string(id) + ".png"}};
        for (const auto& [key, value] : extra.items()) record[key] = value;
        return makeParsed<PlayerVO>(record);
    }

    // The live events sent since the last look are written into the log first.
    void catchUpLive() {
        const auto sent = liveServer.events();
        for (; liveSeen_ < sent.size(); ++liveSeen_) log.push_back("live " + sent[liveSeen_].first);
    }
    // The log so far (live events included), then emptied.
    std::vector<std::string> take() {
        rt.runPosted();
        catchUpLive();
        auto out = std::move(log);
        log.clear();
        return out;
    }
    // The payload of the last live event of that name the client sent, or null.
    Json lastLive(const std::string& name) const {
        Json found;
        for (const auto& [n, payload] : liveServer.events())
            if (n == name) found = payload;
        return found;
    }

    // A quick tap at the middle of a display object, or at a local point of it.
    void tapOn(const platform::display::DisplayObject& target) {
        const auto bounds = target.getBounds(&director.stage());
        tapAt(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    void tapOn(const platform::display::DisplayObject& target, double x, double y) {
        const auto at = target.localToGlobal({x, y});
        tapAt(at.x, at.y);
    }
    void tapAt(double x, double y) {
        director.stage().pointerDown(x, y, 0, false);
        director.stage().pointerUp(x, y, 0, false);
        rt.runPosted();
    }

    // The requests of the command route to that path (the API base and query left out).
    std::vector<std::size_t> requestsTo(const std::string& path) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            const std::string url = fake->request(i).url.substr(std::string(BASE).size());
            if (url.substr(0, url.find('?')) == path) out.push_back(i);
        }
        return out;
    }

    platform::media::RecordingAudio audio{rt};
    std::shared_ptr<RecordingChatWindow> chat = std::make_shared<RecordingChatWindow>();
    std::vector<std::string> log;
    GraphPosts graphPosts;

private:
    std::size_t liveSeen_ = 0;
    std::vector<platform::core::ListenerId> storeListeners_;
};

}  // namespace zelvo::test
