#pragma once
// The tournament state on the virtual clock: the slot machine's screen with its skin switch written
// down, a live connection to a live server played by the test, the status hub set up afresh on the
// current player (id 7), and helpers to give the player a tournament record.

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "game/utils/connections/FakeLiveServer.h"
#include "gameViews/PopupWindows/PopupKind.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "utils/DebugTrace.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/sharing/SharingObjectManager.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo::test {

class TournamentFixture : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        // The player of every tournament payload here is 7, whatever an earlier login made him.
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(
            Json{{"id", 7}, {"user_id", 7}, {"silver", 1000}, {"setting", {{"rate", 25}}}});
        ASSERT_EQ(current()->id(), 7);
        current()->current_tournament(nullptr);
        current()->deferred_tournament_popup(nullptr);
        host_ = SoketConnect::host();
        port_ = SoketConnect::port();
        SoketConnect::socket(nullptr);
        SoketConnect::host("127.0.0.1");
        SoketConnect::port(8081);
        SoketConnect{};
        liveServer.accept();
        SharingObjectManager::getInstance().clear();
        hub().reset();
        DebugTrace::sink([this](const std::string& line) {
            if (line.rfind("popup opened: ", 0) == 0) opened_.push_back(line.substr(14));
            trace_.push_back(line);
        });
    }
    void TearDown() override {
        DebugTrace::sink({});
        SoketIoClient::isEnable(true);
        current()->current_tournament(nullptr);
        current()->deferred_tournament_popup(nullptr);
        for (const auto& [type, id] : hubListeners_) hub().removeEventListener(type, id);
        hub().reset();
        SoketConnect::socket(nullptr);
        SoketConnect::host(host_);
        SoketConnect::port(port_);
        SlotFixture::TearDown();
    }

    static TournamentUtils& hub() { return TournamentUtils::getInstance(); }

    // A tournament record as the server sends one; `extra` adds or replaces keys.
    static Json tournamentRecord(double leftTimeRound, Json extra = Json::object()) {
        Json record = {{"id", 41},
                       {"title", "Spring cup"},
                       {"description", "Score the most points"},
                       {"round_time", 300},
                       {"end_at", 1900000000},
                       {"time_left", 5000},
                       {"best_position", 4},
                       {"current_position", 6},
                       {"current_round_count", 1},
                       {"second_count_zelvo", 0},
                       {"package", {{"price", 250}}},
                       {"left_time_round", leftTimeRound}};
        for (const auto& [key, value] : extra.items()) record[key] = value;
        return record;
    }
    // A parsed record that becomes the player's current tournament through its setter (a join).
    std::shared_ptr<TournamentVO> join(double leftTimeRound, Json extra = Json::object()) {
        auto record = makeParsed<TournamentVO>(tournamentRecord(leftTimeRound, std::move(extra)));
        current()->current_tournament(record);
        return record;
    }

    // The hub's events of a type as they come: the record each carried (none for null).
    std::vector<std::shared_ptr<TournamentVO>>& heard(const std::string& type) {
        auto& list = heard_[type];
        if (!listening_.count(type)) {
            listening_.insert(type);
            hubListeners_.emplace_back(type, hub().addEventListener(type, [this, type](platform::core::Event& e) {
                const auto* record = e.dataAs<std::shared_ptr<TournamentVO>>();
                heard_[type].push_back(record ? *record : nullptr);
            }));
        }
        return list;
    }

    // The popup of a kind that is open, and the data it was opened with.
    template <class T>
    std::shared_ptr<ProtoPopupController> popup() const {
        const auto popups = screen->popupWindows();
        return popups ? popups->checkExist(PopupKind::of<T>()) : nullptr;
    }
    template <class T>
    Json popupData() const {
        const auto open = popup<T>();
        const auto model = open ? std::dynamic_pointer_cast<BaseWindowModel>(open->model()) : nullptr;
        if (!model) return nullptr;
        const std::any data = model->getViewDataObject();
        const auto* record = std::any_cast<Json>(&data);
        return record ? *record : Json();
    }
    // Whether a log to the server of that category went out (as the debug trace shows it) with
    // `part` in its message.
    bool logged(const std::string& category, const std::string& part) const {
        for (const auto& line : trace_)
            if (line.rfind("log " + category + "/", 0) == 0 && line.find(part) != std::string::npos) return true;
        return false;
    }
    // A parameter of a request's query, or "<absent>".
    static std::string queryValue(const platform::net::HttpRequest& request, const std::string& key) {
        for (const auto& [k, v] : request.query)
            if (k == key) return v;
        return "<absent>";
    }

    // How often a popup of that class name was opened.
    int popupsOpened(const std::string& name) const {
        int n = 0;
        for (const auto& line : opened_) n += line == name;
        return n;
    }

    FakeLiveServer liveServer{rt};

private:
    std::string host_;
    std::int32_t port_ = 0;
    std::map<std::string, std::vector<std::shared_ptr<TournamentVO>>> heard_;
    std::set<std::string> listening_;
    std::vector<std::pair<std::string, platform::core::ListenerId>> hubListeners_;
    std::vector<std::string> opened_;
    std::vector<std::string> trace_;
};

// The same with the generated art loaded, the screen built and the tournament atlases' gate open,
// as the round start overlay leaves them: the tournament skin's views build with their pictures.
class TournamentSkinFixture : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        loadGeneratedArt();
        build();
        hub().isLoadedResources(true);
    }
    void TearDown() override {
        closePopups();
        TournamentFixture::TearDown();
    }
};

}  // namespace zelvo::test
