/*
 * Draws the summary once from players and totals set beforehand, and lets the totals change
 * afterwards. `draw` runs the header, the body and the footer, and the small builders put together
 * each column. What they make goes through `place`, which positions it, makes it deaf to touches
 * and records it in `parts_` for disposal. OK is added and disposed apart from these, since it has
 * to take touches. Positions are worked out from the layout width while drawing, so a width set
 * later moves nothing.
 */
#include "gameViews/StageFriendList/FriendsPopUps/ChainEndView.h"

#include <string>

#include "gameViews/StageFriendList/FriendsPopUps/PopupSeparator.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "ui/components/buttons/SmallButton.h"
#include "ui/components/draw/VerticalLine.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/user/Player.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;
namespace pd = platform::display;

namespace {

constexpr double ICON_Y = 20;
constexpr double TITLE_Y = 54;
constexpr double LINE_Y = 80;
constexpr double HEADING_Y = 86;
constexpr double BODY_Y = 108;
constexpr double BODY_HEIGHT = 155;
constexpr double AVATAR_SIZE = 44;
constexpr double OK_Y = 276;
constexpr double TOTAL_FONT_SIZE = 22;

}  // namespace

ChainEndView::ChainEndView() = default;

void ChainEndView::layoutWidth(double value) {
    layoutWidth_ = value;
    // The default 216 gives two columns of 108.
    columnWidth_ = value / 2;
}

void ChainEndView::changeCurrentUserZelvo(std::int32_t value) {
    currentUserZelvo_ = value;
    // Before `draw` there is no field yet and the stored value waits for it; afterwards the field
    // is updated at once.
    if (leftTotal_) leftTotal_->text(std::to_string(value));
}

void ChainEndView::changeOpponentZelvo(std::int32_t value) {
    opponentZelvo_ = value;
    if (rightTotal_) rightTotal_->text(std::to_string(value));
}

void ChainEndView::draw() {
    // A second call would add every part again.
    if (drawn_) return;
    drawn_ = true;
    header();
    body();
    footer();
}

// `shown` must not be null, which is why the callers test the images they look up by name first.
void ChainEndView::place(const std::shared_ptr<pd::DisplayObject>& shown, double x, double y) {
    shown->x(x);
    shown->y(y);
    shown->touchable(false);
    addChild(shown);
    parts_.push_back(shown);
}

std::shared_ptr<GpuTextField> ChainEndView::centred(const std::string& value, const TextStyle& style, double cx, double y,
                                                    double w, double h) {
    auto field = std::make_shared<GpuTextField>(w, h, value);
    InterfaceVars::setTextFieldStyle(*field, style);
    field->hAlign(platform::canvas::TextAlign::Center);
    // The box starts half its width left of `cx` and the text is centred inside it: the title, 216
    // wide around 108, starts at x 0.
    place(field, cx - w / 2, y);
    return field;
}

void ChainEndView::header() {
    const double middle = layoutWidth_ / 2;
    if (auto icon = MainTextureUI::createImgByName(MainTextureUI::CHAIN_BIG_ICON)) {
        icon->width(41);
        icon->height(31);
        place(icon, middle - 41.0 / 2, ICON_Y);
    }
    auto title = centred(TITLE, InterfaceVars::TITLE_LIGHT_RED_TEXT, middle, TITLE_Y, layoutWidth_, 24);
    // At a width of 216 the line is 176 long, from 20 to 196, leaving 20 px on either side.
    place(std::make_shared<PopupSeparator>(static_cast<int>(layoutWidth_ - 40)), 20, LINE_Y);
    auto heading = centred(HEADING, InterfaceVars::MAIN_GRAY_TEXT, middle, HEADING_Y, layoutWidth_, 20);
}

// Without a player the avatar is still built, with an empty picture path and no amulet. `online`
// is written only when the marker's picture is found.
std::shared_ptr<UserAvatarView> ChainEndView::avatar(const std::shared_ptr<IPlayer>& player, double cx, double y,
                                                    std::shared_ptr<pd::DisplayObject>& online) {
    auto view = std::make_shared<UserAvatarView>();
    view->setSize(UserAvatarView::SMALL_AVATAR_SIZE);
    view->clickableAmulet(false);
    std::string picture;
    std::shared_ptr<IAmulet> amulet;
    if (player) {
        view->facebook_id(player->facebook_id());
        picture = Player::convertImgPath(player->avatar()).value_or("");
        if (const auto resources = player->resources()) amulet = resources->amulet();
    }
    view->initClass(picture, amulet);
    place(view, cx - AVATAR_SIZE / 2, y);
    // The marker stands whatever the player's state: both were in the chain together.
    if (auto marker = MainTextureUI::createImgByName(MainTextureUI::USER_ONLINE)) {
        place(marker, cx - AVATAR_SIZE / 2, y);
        online = marker;
    }
    return view;
}

// Both columns show the partner's name, so this reads `opponent_` whichever side it is called for.
std::shared_ptr<GpuTextField> ChainEndView::name(double cx, double y) {
    auto field = std::make_shared<GpuTextField>(NAME_WIDTH, 18, opponent_ ? opponent_->name() : "");
    InterfaceVars::setTextFieldStyle(*field, InterfaceVars::MAIN_GRAY_TEXT);
    StringUtils::cutTextField(field.get(), NAME_WIDTH);
    // Centred by the width the field has after the cut, so the cut has to come first.
    place(field, cx - field->width() / 2, y);
    return field;
}

std::shared_ptr<GpuTextField> ChainEndView::total(std::int32_t value, double cx, double y) {
    const double w = columnWidth_ - 2 * margin_;
    auto field = centred(std::to_string(value), InterfaceVars::DARK_RED_TEXT, cx, y, w, 28);
    // These override the size and weight of the style that `centred` has just applied.
    field->bold(true);
    field->fontSize(TOTAL_FONT_SIZE);
    // The caption starts 28 px down, where the number's box ends.
    auto caption = centred(CAPTION, InterfaceVars::DARK_RED_TEXT, cx, y + 28, w, 18);
    return field;
}

void ChainEndView::body() {
    auto vertical = std::make_shared<VerticalLine>();
    // The divider runs from y 108 to 263 and stops 13 px above OK.
    vertical->init(static_cast<int>(BODY_HEIGHT));
    place(vertical, columnWidth_, BODY_Y);
    // The middles of the two columns, each 51 px from the divider (57 and 159 in 216).
    const double left = columnWidth_ / 2 + margin_;
    const double right = columnWidth_ + columnWidth_ / 2 - margin_;
    // 108 - 6 = 102, so the left boxes span 6 to 108 and the right ones 108 to 210: they meet at
    // the divider and do not cross it.
    const double w = columnWidth_ - 2 * margin_;

    leftAvatar_ = avatar(currentUser_, left, BODY_Y, leftOnline_);
    auto youEarned = centred(YOU_EARNED, InterfaceVars::MAIN_GRAY_TEXT, left, BODY_Y + AVATAR_SIZE + 4, w, 32);
    // The left column reads text, then name, and the right one name, then text, so that each makes
    // a sentence. The 32 px text and the 18 px name swap places, and both totals still stand at
    // 108 + 44 + 56 = 208.
    leftName_ = name(left, BODY_Y + AVATAR_SIZE + 36);
    leftTotal_ = total(currentUserZelvo_, left, BODY_Y + AVATAR_SIZE + 56);

    rightAvatar_ = avatar(opponent_, right, BODY_Y, rightOnline_);
    rightName_ = name(right, BODY_Y + AVATAR_SIZE + 4);
    auto earnedForYou = centred(EARNED_FOR_YOU, InterfaceVars::MAIN_GRAY_TEXT, right, BODY_Y + AVATAR_SIZE + 22, w, 32);
    rightTotal_ = total(opponentZelvo_, right, BODY_Y + AVATAR_SIZE + 56);
}

void ChainEndView::footer() {
    auto ok = std::make_shared<SmallButton>();
    ok->label("OK");
    ok->width(SmallButton::FULL_WIDTH);
    ok->x((layoutWidth_ - SmallButton::FULL_WIDTH) / 2 - 1);
    ok->y(OK_Y);
    // The press is only announced; closing the popup is left to whoever listens for CLOSE.
    ok->addEventListener(BaseButton::TRIGGERED, [this] { dispatchEventWith(CLOSE); });
    addChild(ok);
    ok_ = ok;
}

void ChainEndView::dispose() {
    if (ok_) ok_->dispose();
    ok_.reset();
    // The fields, avatars and markers in the members below are these same objects, so they are
    // disposed here once and afterwards only released.
    for (const auto& p : parts_) p->dispose();
    parts_.clear();
    leftTotal_.reset();
    rightTotal_.reset();
    leftName_.reset();
    rightName_.reset();
    leftAvatar_.reset();
    rightAvatar_.reset();
    leftOnline_.reset();
    rightOnline_.reset();
    currentUser_.reset();
    opponent_.reset();
    ProtoSimplePopupView::dispose();
}

}  // namespace zelvo
