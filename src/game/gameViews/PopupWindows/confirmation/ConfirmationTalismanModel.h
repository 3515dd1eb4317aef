#pragma once

#include <memory>
#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

class IPlayer;

// The talisman-sent confirmation's model: a medium window (317 by 342) about the receiver, the
// data's `player` when it has one, else the current player.
class ConfirmationTalismanModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 317;
    static constexpr int WINDOW_HEIGHT = 342;
    static constexpr const char* DESCRIPTION = "Your Talisman has\njust been sent to";

    // The opening data.
    struct Data {
        std::shared_ptr<IPlayer> player;
    };
    // What the view is built from.
    struct ViewData {
        std::shared_ptr<IPlayer> player;
        std::string description;
    };

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    ViewData getViewDataObject() const { return {player_, DESCRIPTION}; }
    const std::shared_ptr<IPlayer>& player() const { return player_; }

    void dispose() override;

private:
    std::shared_ptr<IPlayer> player_;
};

}  // namespace zelvo
