#pragma once
// The leaderboard on the virtual clock: the game screen with the generated art, a scripted
// transport for the board requests, a scripted Graph for the invitable friends (each request
// recorded and held until the test answers it), a social-network token and the analytics of the
// leaderboard written down.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/gameViews/SpinWindows.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreUserInvite.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "platform/device/SocialSdk.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Scores.h"

namespace zelvo::test {

class ScoreFixture : public SlotFixture {
protected:
    using Params = platform::device::SocialSdk::Params;
    struct GraphCall {
        std::string url;
        Params params;
        std::function<void(int, const std::string&, const std::string&)> reply;
        std::string param(const std::string& name) const {
            for (const auto& [k, v] : params)
                if (k == name) return v;
            return "";
        }
    };
    std::vector<GraphCall> graph;
    std::vector<std::string> events;

    static void SetUpTestSuite() { loadGeneratedArt(); }
    void SetUp() override {
        SlotFixture::SetUp();
        // The player of the program's first login stays the current one: his id is made the
        // one these tests keep clear of their other rows.
        current()->id(OWN_ID);
        build();
        // The commands the screen sent while building would hold the command queue.
        fake->failAll();
        rt.runPosted();
        clearBoards();
        app.initGameClasses();  // the social-network facade, as the start-up makes it
        app.facebook()->access_token("board-token-77");
        app.socialSdk().transport([this](const std::string&, const std::string& url, const Params& params, auto reply) {
            if (url.find("invitable_friends") != std::string::npos) graph.push_back({url, params, reply});
        });
        DebugTrace::sink([this](const std::string& line) {
            const std::string prefix = "app event scores_popup ";
            if (line.rfind(prefix, 0) == 0) {
                const std::string action = line.substr(prefix.size());
                events.push_back(action.substr(0, action.find(' ')));
            }
        });
    }
    void TearDown() override {
        DebugTrace::sink(nullptr);
        closePopups();
        clearBoards();
        SlotFixture::TearDown();
    }
    static void clearBoards() {
        Scores& scores = MainServerVars::scores();
        for (auto id : {Scores::BoardId::Daily, Scores::BoardId::Weekly, Scores::BoardId::AllTime,
                        Scores::BoardId::Friends})
            scores.board(id) = Scores::Board{};
        scores.places(std::make_shared<Places>());
        scores.mDailyAmulet(nullptr);
    }

    // The board requests sent so far: indices on the transport.
    std::vector<std::size_t> boardRequests(const std::string& path = "scores/") const {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (fake->request(i).url.find(path) != std::string::npos) found.push_back(i);
        return found;
    }
    std::string lastUrl() const { return fake->count() ? fake->request(fake->count() - 1).url : std::string(); }

    static constexpr int OWN_ID = 7;
    static int ownId() { return OWN_ID; }
    // A row of a board answer.
    static Json row(int id, int zelvo, Json extra = Json::object()) {
        Json r = {{"user_id", id}, {"username", "Player " + std::to_string(id)}, {"zelvo", zelvo}, {"facebook_id", ""}};
        for (const auto& [k, v] : extra.items()) r[k] = v;
        return r;
    }
    // Rows with ids first, first + 1, ...
    static Json rows(int first, int count) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i) list.push_back(row(first + i, 10000 - first - i));
        return list;
    }
    // A board answer: the page's rows, its paging and, when given, the next link and the place.
    static Json board(const Json& data, int page, int pages, int total, const std::string& next = "", int position = 0,
                      int zelvo = 0) {
        Json body = {{"data", data},
                     {"_meta", {{"currentPage", page}, {"pageCount", pages}, {"totalCount", total}}},
                     {"_links", Json::object()},
                     {"current_user_zelvo", std::to_string(zelvo)}};
        if (!next.empty()) body["_links"]["next"] = {{"href", next}};
        if (position) body["current_user_position"] = position;
        return body;
    }
    // Answers the transport's request i and lets the page show it.
    void answer(std::size_t i, const Json& body) {
        fake->answer(i, 200, body.dump());
        rt.runPosted();
    }
    // A Graph page of invitable friends with these tokens.
    static std::string friendsPage(const std::vector<std::string>& ids, const std::string& after = "") {
        Json data = Json::array();
        for (const auto& id : ids)
            data.push_back({{"id", id}, {"name", "Friend " + id}, {"picture", {{"data", {{"url", "http://127.0.0.1:9/p/" + id}}}}}});
        Json body{{"data", data}};
        if (!after.empty()) body["paging"] = {{"cursors", {{"after", after}}}};
        return body.dump();
    }
    void answerGraph(std::size_t i, const std::string& body) {
        graph.at(i).reply(200, body, "");
        rt.runPosted();
    }
    // Scrolls the panel to its end (as far as the content goes).
    static void scrollToEnd(ScoreScrollPanel& panel) { panel.verticalScrollPosition(panel.maxVerticalScrollPosition()); }
    void press(platform::display::DisplayObject& target) { tapOn(director.stage(), target); }
    // A tap on the middle of an invite row's button picture (its label box reaches lower).
    void pressInvite(const ScoreUserPrototipe& row) {
        const auto* invite = dynamic_cast<const ScoreUserInvite*>(&row);
        ASSERT_TRUE(invite && invite->inviteButton());
        const auto b = invite->inviteButton()->getBounds(&director.stage());
        const double x = b.x + ScoreUserInvite::BUTTON_WIDTH / 2, y = b.y + ScoreUserInvite::BUTTON_HEIGHT / 2;
        director.stage().pointerDown(x, y);
        director.stage().pointerUp(x, y);
    }
};

}  // namespace zelvo::test
