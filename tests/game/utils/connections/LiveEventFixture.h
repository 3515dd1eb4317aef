#pragma once
// The live events as the registry hands them over, on the virtual clock: the routes on a scripted
// transport, a recording live channel, and a screen whose friends panel and friend popups write
// down what they are asked to show. Player lookups and other commands are answered by path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/utils/connections/PeopleRecorders.h"
#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "storage/chain/ChainStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerVO.h"
#include "storage/vo/Vo.h"
#include "utils/connections/SocketBriges/PlayerLookup.h"

namespace zelvo::test {

struct PeopleScreen : RecordingScreen {
    std::shared_ptr<PeoplePanel> panel = std::make_shared<PeoplePanel>();
    std::shared_ptr<PeoplePopups> popups = std::make_shared<PeoplePopups>();
    PeopleScreen() {
        stageFreands_ = panel;
        friendsPopup_ = popups;
    }
};

// A user-chain record, or a lookup answer, of the player `id`.
inline Json userRecord(int id, const std::string& name = "") {
    return Json{{"user", {{"user_id", id}, {"username", name.empty() ? "Player " + std::to_string(id) : name}}},
                {"user_id", id},
                {"in_chain", 0},
                {"is_online", true},
                {"facebook_id", "fb-" + std::to_string(id)}};
}
inline std::string answerOf(const Json& data) { return platform::json::stringify(Json{{"data", data}}); }

class LiveEventFixture : public AnswerFixture {
protected:
    void SetUp() override {
        screen = peopleScreen;
        AnswerFixture::SetUp();
        auto& players = *GameStorage::getInstance().playerStorage();
        if (!players.current()) players.createCurrentPlayer(Json{{"user_id", 7001}, {"username", "Me"}});
        clearOthers();
        chains().closeChain(nullptr, true);
        current()->inChain(false);
    }
    void TearDown() override {
        chains().closeChain(nullptr, true);
        current()->inChain(false);
        clearOthers();
        AnswerFixture::TearDown();
        EXPECT_EQ(PlayerLookup::waiting(), 0) << "a lookup stayed waiting";
    }
    static void clearOthers() {
        auto& storage = *GameStorage::getInstance().playerStorage();
        const auto everyone = storage.getList();
        for (const auto& p : everyone) storage.remove(p);
    }
    static ChainStorage& chains() { return *GameStorage::getInstance().chainStorage(); }
    static std::shared_ptr<IChain> chain() { return chains().getChainWithOpponent(); }
    // A player in the storage: a friend in the game, online, unless the record says otherwise.
    static std::shared_ptr<IPlayer> stored(int id, const Json& more = Json::object()) {
        Json record{{"id", id}, {"username", "Player " + std::to_string(id)}, {"in_game", true},
                    {"is_friend", true}, {"is_online", true}};
        record.update(more);
        return GameStorage::getInstance().playerStorage()->add(makeParsed<PlayerVO>(record));
    }

    // The live event as the connection hands it over: a fresh handler of the registry's kind.
    void event(const std::string& name, const Json& payload) {
        const auto& table = SoketIoClient::registry();
        const auto entry = std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == name; });
        ASSERT_NE(entry, table.end()) << name;
        ASSERT_TRUE(entry->second) << name << " has no handler";
        entry->second()->parseResponse(payload);
        rt.runPosted();
    }

    // The requests of the command route not yet answered, by path (the API base left out).
    std::vector<std::size_t> open(const std::string& path) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            const std::string url = fake->request(i).url.substr(std::string(BASE).size());
            if (url.substr(0, url.find('?')) == path && fake->at(i).open() && !answered_.count(i)) out.push_back(i);
        }
        return out;
    }
    void answer(std::size_t i, const Json& data) {
        answered_.insert(i);
        fake->answer(i, 200, answerOf(data));
        rt.runPosted();
        logs();  // a log of an ignored record goes on the same route and would hold it up
    }
    void fail(std::size_t i) {
        answered_.insert(i);
        fake->fail(i);
        rt.runPosted();
    }

    std::shared_ptr<PeopleScreen> peopleScreen = std::make_shared<PeopleScreen>();

private:
    std::set<std::size_t> answered_;
};

}  // namespace zelvo::test
