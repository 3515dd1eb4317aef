/*
 * Adapts the live title block to an ended tournament: it replaces the description line, ignores
 * badge updates and adds a right-aligned end date. The texts come from static helpers that depend
 * only on their arguments.
 */
#include "gameViews/tournament/windows/tournaments/archive/TitleComponent.h"

#include "gameViews/tournament/TournamentDateText.h"
#include "platform/canvas/Fonts.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;

namespace {
constexpr const char* VALUE_OPEN = "<font color=\"#ffd98c\">";
constexpr const char* VALUE_CLOSE = "</font>";
constexpr double ARCHIVE_DESCRIPTION_Y = 23;
}  // namespace

std::string TitleComponent::descriptionText(const pj::Json& source) {
    // The values carry font tags, so the field showing this text must have HTML text on. Missing
    // numbers read as 0.
    return std::string("Round time: ") + VALUE_OPEN +
           TimeHelper::getTimeLeftByTemplate(pj::readNumber(source, "round_time", 0), "{time} {sufix}") + VALUE_CLOSE +
           " Participants: " + VALUE_OPEN + std::to_string(pj::readInt(source, "count_user", 0)) + VALUE_CLOSE + ".";
}

std::string TitleComponent::endDateText(double endAt) {
    return "Ended at " + TournamentDateText::clock(endAt) + ",\n" + TournamentDateText::date(endAt) + " " +
           TournamentDateText::zone(endAt);
}

void TitleComponent::init(std::shared_ptr<pj::Json> source) {
    // The base must run first: the pointer is moved into it, and the date below is read from
    // _source.
    TitleBlockComponent::init(std::move(source));
    endDate_ = std::make_shared<GpuTextField>(DATE_WIDTH, DATE_HEIGHT, endDateText(pj::readNumber(*_source, "end_at", 0)),
                                              platform::canvas::Fonts::ARIAL, 12, BROWN);
    endDate_->hAlign(TextAlign::Right);
    endDate_->touchable(false);
    // With right alignment the text ends at 704 whatever its length; the field itself starts at
    // 704 - 300 = 404.
    endDate_->x(DATE_RIGHT - DATE_WIDTH);
    addChild(endDate_);
}

// Left empty so that a call through the base type changes nothing here.
void TitleComponent::updateLiveIcon(bool /*show*/) {}

void TitleComponent::initComponent_Description() {
    description_ = std::make_shared<GpuTextField>(DESCRIPTION_WIDTH + 100, 22, descriptionText(*_source),
                                                  platform::canvas::Fonts::ARIAL, 14, BROWN, true);
    description_->isHtmlText(true);
    description_->hAlign(TextAlign::Left);
    description_->touchable(false);
    description_->x(textX());
    description_->y(ARCHIVE_DESCRIPTION_Y);
    addChild(description_);
}

void TitleComponent::dispose() {
    endDate_.reset();
    TitleBlockComponent::dispose();
}

}  // namespace zelvo
