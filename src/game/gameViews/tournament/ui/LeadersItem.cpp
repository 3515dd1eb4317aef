/*
 * Builds one leader row: a medal or a place number, the avatar with name and points, and the
 * dividing lines. init does all of this once, from the place and the record, and asks nameSymbols
 * for the name's length so that a derived row can set its own. addLine and addDots place the
 * separators, and isSelected puts a highlight behind the row or takes it away. A picture that
 * cannot be made is left out and the rest of the row still stands.
 */
#include "gameViews/tournament/ui/LeadersItem.h"

#include <string>

#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/canvas/Fonts.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;

namespace {

constexpr double MEDAL_SCALE = 0.8;
constexpr double LINE_BELOW = 57;
constexpr double DOTS_BELOW = 63;

}  // namespace

LeadersItem::~LeadersItem() = default;

void LeadersItem::init(int place, std::shared_ptr<PlayerTournamentVO> row) {
    // A separate flag and not row_ guards the build, since the record may be null. It is not
    // cleared by dispose, so a disposed row is not built a second time.
    if (built_) return;
    built_ = true;
    place_ = place;
    row_ = std::move(row);
    const bool medalRow = place >= 1 && place <= 3;
    // Rows outside the top three start 10 lower, which leaves room for the dots above them. For
    // place 7 the lines lie at 10 and 67 and the dots are centred on 0 and 73; for place 2 there
    // are no dots, and the only line is at 57.
    margin_ = medalRow ? 0 : 10;

    if (medalRow) {
        static const TextureEntry* const medals[] = {&MainTextureUI::ICON_TOURNAMENTS_PLACE_1,
                                                     &MainTextureUI::ICON_TOURNAMENTS_PLACE_2,
                                                     &MainTextureUI::ICON_TOURNAMENTS_PLACE_3};
        // medalRow keeps the index within 0 to 2: place 3 takes medals[2].
        medal_ = MainTextureUI::createImgByName(*medals[place - 1]);
        if (medal_) {
            medal_->scale(MEDAL_SCALE);
            medal_->x(10);
            medal_->y(medalY());
            addChild(medal_);
        }
    } else {
        placeText_ = std::make_shared<GpuTextField>(50, 24, std::to_string(place), platform::canvas::Fonts::ARIAL, 18, GOLD);
        placeText_->hAlign(TextAlign::Center);
        placeText_->x(12);
        placeText_->y(margin_ + 16);
        placeText_->touchable(false);
        addChild(placeText_);
        addDots(0);
        addDots(margin_ + DOTS_BELOW);
        addLine(LINE_X, margin_);
    }

    details_ = std::make_shared<platform::display::Sprite>();
    details_->x(detailsX());
    details_->y(detailsY());
    addChild(details_);
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of init. A missing record or player gives an empty name and avatar, and a missing
    // record gives 0 points.
    const auto& player = row_ ? row_->player() : nullptr;
    avatar_ = std::make_shared<UserAvatarView>();
    avatar_->setSize(UserAvatarView::SMALL_AVATAR_SIZE);
    avatar_->clickableAmulet(false);
    const auto resources = player ? player->resources() : nullptr;
    if (player) avatar_->facebook_id(player->facebook_id());
    avatar_->initClass(player ? player->avatar() : "", resources ? resources->amulet() : nullptr);
    details_->addChild(avatar_);

    name_ = std::make_shared<GpuTextField>(130, 18, StringUtils::cutString(player ? player->name() : "", nameSymbols()),
                                           platform::canvas::Fonts::ARIAL, 12, nameColor(medalRow));
    name_->hAlign(TextAlign::Left);
    // currentWidth is read only now, after the avatar has been given its size and built, so the
    // texts start 8 to the right of it.
    name_->x(avatar_->currentWidth + 8);
    name_->y(4);
    name_->touchable(false);
    details_->addChild(name_);
    points_ = std::make_shared<GpuTextField>(130, 18, std::to_string(row_ ? row_->tournament_zelvo() : 0),
                                             platform::canvas::Fonts::ARIAL, 13, POINTS_ORANGE, true);
    points_->hAlign(TextAlign::Left);
    points_->x(avatar_->currentWidth + 8);
    points_->y(22);
    points_->touchable(false);
    details_->addChild(points_);

    addLine(LINE_X, margin_ + LINE_BELOW);
}

const TextureEntry& LeadersItem::highlightEntry() const { return MainTextureUI::SMALL_TOURNAMENTS_LEADER_SELECTED_SHORT; }

void LeadersItem::addLine(double x, double y) {
    auto line = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENTS_LEADER_DEL);
    if (!line) return;
    line->width(LINE_WIDTH);
    line->x(x);
    line->y(y);
    addChild(line);
}

void LeadersItem::addDots(double y) {
    // The row of dots is counted even when its picture is missing.
    ++dotRows_;
    auto dots = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENTS_LEADER_DOTS);
    if (!dots) return;
    dots->x(LINE_X + (LINE_WIDTH - dots->width()) / 2);
    // y is the middle of the dots, not their top: a picture 10 high asked for at 73 is placed at
    // 68.
    dots->y(y - dots->height() / 2);
    addChild(dots);
}

void LeadersItem::isSelected(bool value) {
    // The same value twice changes nothing, so a selected row does not get a second highlight.
    if (value == selected_) return;
    selected_ = value;
    if (highlight_) {
        highlight_->removeFromParent(true);
        highlight_.reset();
    }
    if (!value) return;
    highlight_ = MainTextureUI::createImgByName(highlightEntry());
    if (!highlight_) return;
    highlight_->y(highlightY());
    // Index 0 puts the highlight under everything that init has added; at the end of the list it
    // would cover the texts.
    addChildAt(highlight_, 0);
}

void LeadersItem::dispose() {
    row_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
