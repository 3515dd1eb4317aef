/*
 * Declares the panel's view, which stacks its parts at heights derived from one another, so that
 * moving the Zelvo line or changing the pitch shifts the lines below. The controller fills it
 * through the add methods.
 */
#pragma once

#include <memory>

#include "gameViews/userProfileAndFunds/UserProfileViewInterface.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The profile panel's view: the user-info block at its origin and the lines 37 apart under it.
class UserProfileView : public platform::display::Sprite, public UserProfileViewInterface {
public:
    static constexpr double ZELVO_Y = 69;
    static constexpr double LINE_PITCH = 37;
    static constexpr double SILVER_Y = ZELVO_Y + LINE_PITCH;
    // 69 + 37 = 106 for silver, and 106 + 37 = 143 here; the controller applies this one itself.
    static constexpr double AMULET_Y = SILVER_Y + LINE_PITCH;

    // Null before addZelvoInfo and once the line's view is gone.
    std::shared_ptr<ZelvoInfoView> zelvoInfo() const override { return zelvoInfo_.lock(); }
    void addUserInfo(const std::shared_ptr<platform::display::DisplayObject>& view) override;
    void addZelvoInfo(const std::shared_ptr<ZelvoInfoView>& view) override;
    void addSilverInfo(const std::shared_ptr<platform::display::DisplayObject>& view) override;

    void dispose() override;

private:
    std::weak_ptr<ZelvoInfoView> zelvoInfo_;
    std::shared_ptr<platform::display::DisplayObject> silverInfo_;
};

}  // namespace zelvo
