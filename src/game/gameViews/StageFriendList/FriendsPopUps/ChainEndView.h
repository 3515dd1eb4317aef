#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupView.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class DisplayObject;
}

namespace zelvo {

class BaseButton;
class IPlayer;
class UserAvatarView;
struct TextStyle;

// The chain-ended summary's content: the big chain icon, "Zelvo chain ended", "TOTAL BALANCE",
// then two columns (the player left, the partner right), each with the avatar and its online
// marker, the partner's name cut to 90 px, and the points each earned for the other; OK at the
// bottom announces "close". The players and totals are set before `draw`; a total set after it
// is shown too.
class ChainEndView : public ProtoSimplePopupView {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr const char* TITLE = "Zelvo chain ended";
    static constexpr const char* HEADING = "TOTAL BALANCE";
    static constexpr const char* YOU_EARNED = "You earned\nfor";
    static constexpr const char* EARNED_FOR_YOU = "earned\nfor you";
    static constexpr const char* CAPTION = "Zelvo points";
    static constexpr double NAME_WIDTH = 90;

    ChainEndView();

    void currentUser(std::shared_ptr<IPlayer> player) { currentUser_ = std::move(player); }
    void opponent(std::shared_ptr<IPlayer> player) { opponent_ = std::move(player); }
    void changeCurrentUserZelvo(std::int32_t value);
    void changeOpponentZelvo(std::int32_t value);

    double layoutWidth() const { return layoutWidth_; }
    // Sets the column width to half of it too.
    void layoutWidth(double value);
    double columnWidth() const { return columnWidth_; }

    // Header, body and footer, once.
    void draw();

    const std::shared_ptr<platform::canvas::GpuTextField>& currentUserTotal() const { return leftTotal_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& opponentTotal() const { return rightTotal_; }
    // The partner's name in the player's column and in his own.
    const std::shared_ptr<platform::canvas::GpuTextField>& leftName() const { return leftName_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& rightName() const { return rightName_; }
    const std::shared_ptr<UserAvatarView>& currentUserAvatar() const { return leftAvatar_; }
    const std::shared_ptr<UserAvatarView>& opponentAvatar() const { return rightAvatar_; }
    const std::shared_ptr<platform::display::DisplayObject>& currentUserOnline() const { return leftOnline_; }
    const std::shared_ptr<platform::display::DisplayObject>& opponentOnline() const { return rightOnline_; }
    const std::shared_ptr<BaseButton>& okButton() const { return ok_; }

    void dispose() override;

private:
    void header();
    void body();
    void footer();
    // A text of that style centred on `cx`, at `y`; kept for disposal.
    std::shared_ptr<platform::canvas::GpuTextField> centred(const std::string& value, const TextStyle& style, double cx,
                                                            double y, double w, double h);
    void place(const std::shared_ptr<platform::display::DisplayObject>& shown, double x, double y);
    std::shared_ptr<UserAvatarView> avatar(const std::shared_ptr<IPlayer>& player, double cx, double y,
                                           std::shared_ptr<platform::display::DisplayObject>& online);
    std::shared_ptr<platform::canvas::GpuTextField> name(double cx, double y);
    std::shared_ptr<platform::canvas::GpuTextField> total(std::int32_t value, double cx, double y);

    std::shared_ptr<IPlayer> currentUser_;
    std::shared_ptr<IPlayer> opponent_;
    std::int32_t currentUserZelvo_ = 0;
    std::int32_t opponentZelvo_ = 0;
    double layoutWidth_ = 216;
    double columnWidth_ = 108;
    double margin_ = 3;
    bool drawn_ = false;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> parts_;
    std::shared_ptr<platform::canvas::GpuTextField> leftTotal_;
    std::shared_ptr<platform::canvas::GpuTextField> rightTotal_;
    std::shared_ptr<platform::canvas::GpuTextField> leftName_;
    std::shared_ptr<platform::canvas::GpuTextField> rightName_;
    std::shared_ptr<UserAvatarView> leftAvatar_;
    std::shared_ptr<UserAvatarView> rightAvatar_;
    std::shared_ptr<platform::display::DisplayObject> leftOnline_;
    std::shared_ptr<platform::display::DisplayObject> rightOnline_;
    std::shared_ptr<BaseButton> ok_;
};

}  // namespace zelvo
