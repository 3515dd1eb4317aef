#pragma once
// The friends panel and its popup layer, writing down what the game asks of them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/SentSilverYouController.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "platform/json/Json.h"
#include "storage/player/IPlayer.h"

namespace zelvo::test {

// The friends panel: the chain invitations it is asked to show and the row points it offers.
struct PeoplePanel : StageFreandsController {
    std::vector<std::shared_ptr<IPlayer>> wanted;
    std::vector<std::pair<std::int32_t, platform::display::Point>> rows;  // the players with a row
    // Set: the invitation opens as well, through the friend popup layer.
    bool showInvitations = false;
    void userWantChain(const std::shared_ptr<IPlayer>& player) override {
        wanted.push_back(player);
        if (showInvitations) StageFreandsController::userWantChain(player);
    }
    std::optional<platform::display::Point> calculateUserPopupPoint(std::int32_t id) override {
        for (const auto& [who, point] : rows)
            if (who == id) return point;
        return std::nullopt;
    }
};
// The friend popups: the invitations closed and the popups opened, each kept as it was made.
struct PeoplePopups : FriendsPopupController {
    struct Opened {
        std::string id;
        double x = 0;
        double y = 0;
        std::shared_ptr<ProtoSimplePopupController> popup;
        std::shared_ptr<IPlayer> values;  // the player the popup was built with, if any
    };
    std::vector<std::int32_t> closed;
    std::vector<Opened> opened;
    void closeWantToChainWindow(std::int32_t id, const std::shared_ptr<ProtoSimplePopupController>&) override {
        closed.push_back(id);
    }
    std::shared_ptr<ProtoSimplePopupController> createPopub(const std::string& id, double x, double y,
                                                            const platform::json::Json&) override {
        return record(id, x, y, nullptr);
    }
    std::shared_ptr<ProtoSimplePopupController> createPopub(const std::string& id, double x, double y,
                                                            const std::shared_ptr<IPlayer>& player) override {
        return record(id, x, y, player);
    }
    std::shared_ptr<ProtoSimplePopupController> record(const std::string& id, double x, double y,
                                                       const std::shared_ptr<IPlayer>& values) {
        std::shared_ptr<ProtoSimplePopupController> popup;
        if (id == SentSilverYouController::NAME) popup = std::make_shared<SentSilverYouController>();
        else popup = std::make_shared<ProtoSimplePopupController>();
        opened.push_back({id, x, y, popup, values});
        return popup;
    }
};
}  // namespace zelvo::test
