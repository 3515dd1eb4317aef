#pragma once
// The friends panel of a built game screen on the virtual clock, over the real player and chain
// storages: the social network's invitable friends answered by the test (each request held until
// answered), the "strangers" requests on the scripted transport, and the analytics events of the
// panel as the debug trace shows them.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/StageFriendList/PlayerRowFixture.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelController.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelModel.h"
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelView.h"
#include "gameViews/StageFriendList/FreandScrollPanel/ScrollArrowButton.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersController.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersModel.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersTab.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/StageFriendList/StageFreandsModel.h"
#include "gameViews/StageFriendList/StageFreandsView.h"
#include "gameViews/StageFriendList/lists/FriendList.h"
#include "gameViews/StageFriendList/lists/StrangerList.h"
#include "platform/device/SocialSdk.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/loader/AvatarLoader.h"

namespace zelvo::test {

class FriendsPanelFixture : public PlayerRowFixture {
protected:
    using SocialSdk = platform::device::SocialSdk;

    // An invitable-friends request to the Graph, held until the test answers it.
    struct GraphAsk {
        SocialSdk::Params params;
        SocialSdk::TransportReply reply;
        std::string param(const std::string& key) const {
            for (const auto& [k, v] : params)
                if (k == key) return v;
            return "<absent>";
        }
    };

    void SetUp() override {
        // Nobody else is known before the panel is built: each test brings its players.
        forgetPlayers();
        if (!app.facebook()) app.initGameClasses();  // the social-network facade, as the start-up makes it
        PlayerRowFixture::SetUp();
        app.socialSdk().transport([this](const std::string&, const std::string& url, const SocialSdk::Params& params,
                                         SocialSdk::TransportReply reply) {
            if (url.find("me/invitable_friends") != std::string::npos) graphAsks.push_back({params, std::move(reply)});
        });
        DebugTrace::sink([this](const std::string& line) {
            if (line.rfind("app event main_people", 0) == 0) analytics.push_back(line.substr(22, line.find(' ', 22) - 22));
        });
    }
    void TearDown() override {
        DebugTrace::sink({});
        if (const auto chain = chains()->getChainWithOpponent()) chains()->rejectChain();
        graphAsks.clear();
        PlayerRowFixture::TearDown();
        forgetPlayers();
        AvatarLoader::dropInstance();
    }

    static void forgetPlayers() {
        const auto& storage = GameStorage::getInstance().playerStorage();
        const auto everyone = storage->getList();
        for (const auto& other : everyone) storage->remove(other);
    }
    static const std::shared_ptr<PlayerStorage>& store() { return GameStorage::getInstance().playerStorage(); }
    static const std::shared_ptr<ChainStorage>& chains() { return GameStorage::getInstance().chainStorage(); }

    const std::shared_ptr<StageFreandsController>& panel() const { return screen->stageFreands(); }
    const std::shared_ptr<FreandScrollPanelController>& friendsPanel() const { return panel()->model()->friendPanel(); }
    const std::shared_ptr<FreandScrollPanelController>& strangersPanel() const {
        return panel()->model()->strangerPanel();
    }
    std::shared_ptr<FriendList> friendList() const { return std::dynamic_pointer_cast<FriendList>(panel()->model()->friendList()); }
    std::shared_ptr<FriendList> strangerList() const {
        return std::dynamic_pointer_cast<FriendList>(panel()->model()->strangerList());
    }

    // `count` friends who play (offline), ids from `from`, added in one batch as the friends
    // answer adds them.
    static PlayerStorage::PlayerList friendsOf(std::int32_t from, int count, bool online = false) {
        PlayerStorage::PlayerList out;
        for (int i = 0; i < count; ++i)
            out.push_back(person(from + i, "F" + std::to_string(from + i), {{"is_online", online}}));
        return out;
    }
    static PlayerStorage::PlayerList strangersOf(std::int32_t from, int count) {
        PlayerStorage::PlayerList out;
        for (int i = 0; i < count; ++i)
            out.push_back(person(from + i, "S" + std::to_string(from + i), {{"is_friend", false}, {"is_online", true}}));
        return out;
    }
    // The social network's answer of `count` invitable friends.
    static std::string invitableAnswer(int count, int from = 1) {
        Json data = Json::array();
        for (int i = 0; i < count; ++i)
            data.push_back({{"id", "tok-" + std::to_string(from + i)},
                            {"name", "I" + std::to_string(from + i)},
                            {"picture", {{"data", {{"url", "http://127.0.0.1:9/p.png"}}}}}});
        return Json{{"data", data}}.dump();
    }
    void answerGraph(std::size_t i, int count, int from = 1) {
        graphAsks.at(i).reply(200, invitableAnswer(count, from), "");
        settle();
    }
    void failGraph(std::size_t i) {
        graphAsks.at(i).reply(0, "", "Couldn't connect to server");
        settle();
    }

    // The "strangers" requests sent, by their page ("" when sent without one).
    std::vector<std::size_t> strangerRequests() const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find("/strangers") != std::string::npos) out.push_back(i);
        return out;
    }
    std::vector<std::string> strangerPages() const {
        std::vector<std::string> out;
        for (auto i : strangerRequests()) out.push_back(queryValue(fake->request(i), "page"));
        return out;
    }
    // The answer of the strangers request of that page: `count` entries from id `from`.
    void answerStrangers(const std::string& page, int count, std::int32_t from) {
        Json data = Json::array();
        for (int i = 0; i < count; ++i) {
            const std::int32_t id = from + i;
            data.push_back({{"user", {{"id", id}, {"name", "S" + std::to_string(id)}, {"zelvo", 1}}},
                            {"user_id", id},
                            {"in_chain", 0},
                            {"is_online", true},
                            {"facebook_id", ""}});
        }
        fake->answer(requestOfPage(page), 200, Json{{"data", data}}.dump());
        settle();
    }
    void failStrangers(const std::string& page) {
        fake->fail(requestOfPage(page));
        settle();
    }
    std::size_t requestOfPage(const std::string& page) const {
        // The latest request of that page that is still open.
        const auto all = strangerRequests();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (queryValue(fake->request(*it), "page") == page) return *it;
        ADD_FAILURE() << "no strangers request of page " << page;
        return 0;
    }

    // Lets answers land and the list's scroll animation end.
    void settle() {
        rt.runPosted();
        frames(FreandScrollPanelModel::MOVE_FRAMES + 2);
        rt.runPosted();
    }

    // Whether an arrow is shown.
    static bool shown(const std::shared_ptr<ScrollArrowButton>& arrow) { return arrow && arrow->visible(); }

    std::vector<GraphAsk> graphAsks;
    std::vector<std::string> analytics;
};

}  // namespace zelvo::test
