#pragma once
// The answer handlers on the virtual clock: the routes on a scripted transport, a live channel
// that writes down what is sent on it, a game screen that writes down what it is asked to show,
// the application object, and the analytics events and logs as they leave.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Zelvo.h"
#include "game/utils/connections/FakeLiveServer.h"
#include "platform/display/Director.h"
#include "game/utils/connections/RouteFixture.h"
#include "gameViews/BottomRightPanel/BottomRightPanelController.h"
#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"
#include "gameViews/GameMain.h"
#include "gameViews/TopButtonPanel/TopButtonPanelController.h"
#include "gameViews/barrel/Barrel.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"
#include "utils/globals/user/Player.h"

namespace zelvo::test {

using Json = platform::json::Json;

// The live channel's sender, writing down what it is given.
class SentLiveEvents : public SoketIoClient {
public:
    std::vector<std::pair<std::string, Json>> sent;
    void sendRequest(const std::string& type, const Json& obj) override { sent.emplace_back(type, obj); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [name, payload] : sent) out.push_back(name);
        return out;
    }
};

// The game screen, writing down the calls of the answers in order.
class RecordingScreen : public GameMain {
public:
    struct Profile : UserProfileController {
        explicit Profile(std::vector<std::string>& c) : calls(c) {}
        void createAmuletTimer() override { calls.push_back("createAmuletTimer"); }
        void createAmulet() override { calls.push_back("createAmulet"); }
        std::vector<std::string>& calls;
    };
    struct Drums : Barrel {
        explicit Drums(std::vector<std::string>& c) : calls(c) {}
        void updateVadar() override { calls.push_back("updateVadar"); }
        std::vector<std::string>& calls;
    };

    // The top panel, counting how often it redraws its medals.
    struct TopPanel : TopButtonPanelController {
        void updatePlaces() override { ++placesRedrawn; }
        int placesRedrawn = 0;
    };

    std::vector<std::string> calls;
    std::shared_ptr<TopPanel> topPanel = std::make_shared<TopPanel>();

    RecordingScreen() {
        topButtonPanel_ = topPanel;
        bottomRightPanel_ = std::make_shared<BottomRightPanelController>();
        bottomRightPanel_->initClass();
        userProfile_ = std::make_shared<Profile>(calls);
        barrel_ = std::make_shared<Drums>(calls);
    }
    void userUpdate() override { calls.push_back("userUpdate"); }
    void checkCloud() override { calls.push_back("checkCloud"); }
    void updateChackras() override { calls.push_back("updateChackras"); }
    void updateZelvoInChakrasPanel() override { calls.push_back("updateZelvoInChakrasPanel"); }
};

class AnswerFixture : public RouteFixture {
protected:
    void SetUp() override {
        RouteFixture::SetUp();
        SoketConnect::socket(live);
        screen->preInit();
        DebugTrace::sink([this](const std::string& line) {
            if (line.rfind("app event ", 0) == 0) appEvents.push_back(line.substr(10));
        });
        MainServerVars::vadar({});
        MainServerVars::winningCombinations({});
        MainServerVars::zelvoReel(nullptr);
        MainServerVars::storm(false);
        MainServerVars::start_bonus(nullptr);
        MainServerVars::user().chackras(std::nullopt);
        MainServerVars::user().next_chakra(nullptr);
        MainServerVars::scores().places(std::make_shared<Places>());
        // The friends and strangers an earlier test left in the storage would rank above the
        // current player and show in the answers' lists.
        const auto& storage = GameStorage::getInstance().playerStorage();
        for (const auto& other : PlayerStorage::PlayerList(storage->getList())) storage->remove(other);
    }

    void TearDown() override {
        DebugTrace::sink({});
        SoketConnect::socket(nullptr);
        RouteFixture::TearDown();
    }

    // The log records sent so far, each answered so the next can go: {category, type, message}.
    std::vector<Json> logs() {
        for (std::size_t i = logsSeen_; i < fake->count(); ++i) {
            const auto& request = fake->request(i);
            if (request.url.size() < 4 || request.url.compare(request.url.size() - 4, 4, "logs") != 0) continue;
            auto message = platform::json::parse(valueOf(request.form, "message"));
            logs_.push_back({{"category", valueOf(request.form, "category")},
                             {"type", valueOf(request.form, "type")},
                             {"message", message ? *message : Json()}});
            fake->answer(i, 200, "{}");
            rt.runPosted();
        }
        logsSeen_ = fake->count();
        return logs_;
    }

    // The paths of the preset requests sent (the API base left out), logs apart.
    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            std::string url = fake->request(i).url.substr(std::string(BASE).size());
            if (url != "logs") out.push_back(url.substr(0, url.find('?')));
        }
        return out;
    }

    const std::shared_ptr<IPlayer>& current() { return GameStorage::getInstance().playerStorage()->current(); }

    // Sends the command on the route, answers it with that body and gives the handler that the
    // answer event carried (none when no event came).
    std::shared_ptr<BaseResponse> deliver(const std::string& command, const std::string& body,
                                          const Json& vars = Json::object()) {
        std::shared_ptr<BaseResponse> handler;
        auto& router = HTTPConnect::connect().resonseParser();
        const auto id = router.addEventListener(command, [&](platform::core::Event& e) {
            handler = std::any_cast<std::shared_ptr<BaseResponse>>(e.data());
        });
        const std::size_t sent = fake->count();
        ServerRequest().newRequest(command, vars);
        if (fake->count() > sent) fake->answer(sent, 200, body);
        rt.runPosted();
        router.removeEventListener(command, id);
        return handler;
    }

    // Plays the server of any live connection a test makes.
    FakeLiveServer liveServer{rt};
    std::shared_ptr<SentLiveEvents> live = std::make_shared<SentLiveEvents>();
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    platform::display::Director director{rt, 1100, 724};
    Zelvo app{director};
    std::vector<std::string> appEvents;

private:
    std::size_t logsSeen_ = 0;
    std::vector<Json> logs_;
};

}  // namespace zelvo::test
