/*
 * Lays out a tournament's title row from left to right, each part placed by the measured width of
 * the one before, with a countdown line beneath. `init` settles the record first and then runs the
 * building steps, which are virtual so that a subclass can swap them singly. After that the block
 * changes through `updateTime`, which rewrites the countdown, and `updateLiveIcon`, which replaces
 * the badge.
 */
#include "gameViews/tournament/windows/tournaments/live/TitleBlockComponent.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/helpers/TimeHelper.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;

namespace {
constexpr std::uint32_t TITLE_COLOR = 0xFFD98C;
constexpr std::uint32_t DESCRIPTION_COLOR = 0xFFFFFF;
}  // namespace

void TitleBlockComponent::init(std::shared_ptr<pj::Json> source) {
    _source = source ? std::move(source) : std::make_shared<pj::Json>(pj::Json::object());
    // Overwrites the record in place, so other holders of the same pointer see the empty object
    // too.
    if (!_source->is_object()) *_source = pj::Json::object();
    // The order matters: the title and description take their x from the cup's width, and the
    // badge is placed from the title's right edge.
    initComponent_Icon();
    initComponent_Title();
    initComponent_Description();
    updateLiveIcon();
}

// A cup 60 px wide puts the text at 65; without the cup's image it starts at 0.
double TitleBlockComponent::textX() const { return iconCube_ ? iconCube_->width() + TITLE_GAP : 0; }

void TitleBlockComponent::initComponent_Icon() {
    iconCube_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TOURNAMENTS_WINDOW_COUP);
    if (!iconCube_) return;
    iconCube_->touchable(false);
    addChild(iconCube_);
}

void TitleBlockComponent::initComponent_Title() {
    title_ = std::make_shared<GpuTextField>(10, TITLE_HEIGHT, pj::readText(*_source, "title", ""), platform::canvas::Fonts::TITLE, 46,
                                            TITLE_COLOR);
    // A long title is shortened, not shrunk. With the text starting at 65 it may take 380 - 65 =
    // 315 px.
    title_->autoScale(false);
    title_->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    // The title ends with the title block, before the leaders' column; a longer one is cut.
    StringUtils::cutTextField(title_.get(), TITLE_RIGHT - textX());
    title_->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    title_->height(TITLE_HEIGHT);
    title_->touchable(false);
    title_->x(textX());
    title_->y(-10);
    addChild(title_);
}

std::string TitleBlockComponent::resultLine(double seconds) {
    // The font tag works only because the description field is switched to HTML text before this
    // line is written to it.
    return std::string(RESULT_TEXT) + "<font color=\"#ff0000\">" + TimeHelper::getTimeLeftByTemplate(seconds, "{time}{sufix}") +
           "</font>";
}

void TitleBlockComponent::initComponent_Description() {
    description_ = std::make_shared<GpuTextField>(DESCRIPTION_WIDTH, 22, "", platform::canvas::Fonts::ARIAL, 15,
                                                  DESCRIPTION_COLOR, true);
    description_->isHtmlText(true);
    description_->hAlign(TextAlign::Left);
    description_->touchable(false);
    description_->x(textX());
    description_->y(DESCRIPTION_Y);
    addChild(description_);
    // The first text goes through the same path as later updates; a record without `time_left`
    // starts at 0 seconds.
    updateTime(pj::readNumber(*_source, "time_left", 0));
}

void TitleBlockComponent::updateTime(double seconds) {
    if (description_) description_->text(resultLine(seconds));
}

void TitleBlockComponent::updateLiveIcon(bool show) {
    // The old badge goes even when a new one is wanted, so repeated calls leave one badge, placed
    // by the title's present width.
    if (iconLive_) {
        iconLive_->removeFromParent(true);
        iconLive_.reset();
    }
    if (!show) return;
    iconLive_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TOURNAMENTS_WINDOW_LIVE);
    if (!iconLive_) return;
    iconLive_->touchable(false);
    // A title at x 65 and 200 px wide puts the badge at 65 + 200 + 5 = 270.
    iconLive_->x((title_ ? title_->x() + title_->width() : textX()) + TITLE_GAP);
    addChild(iconLive_);
}

void TitleBlockComponent::dispose() {
    title_.reset();
    iconLive_.reset();
    iconCube_.reset();
    description_.reset();
    _source.reset();
    Sprite::dispose();
}

}  // namespace zelvo
