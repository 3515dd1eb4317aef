/*
 * Shows a notice with a picture, a title, a description and an OK button. The description is
 * worked out once, when createComponents runs, by the static descriptionText from the window data
 * and the runtime's clock, so the time left shown does not count down. OK goes through
 * onCloseClick and dispatches no event of its own.
 */
#include "gameViews/tournament/windows/VTournamentLocked.h"

#include <cmath>

#include "gameViews/tournament/TournamentDateText.h"
#include "gameViews/tournament/ui/buttons/GoldButton.h"
#include "platform/canvas/Fonts.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::Fonts;
using platform::canvas::GpuTextField;

namespace {

// A finite number under `key`, or none.
bool numberOf(const pj::Json& record, const char* key, double& out) {
    // Leaves `out` untouched whenever it returns false, so the caller's starting value stays. NaN
    // is the fallback for reading, which lets the one isfinite test reject both unreadable values
    // and infinite ones.
    if (!record.is_object() || !pj::isSet(record, key)) return false;
    const double value = pj::readNumber(record, key, std::nan(""));
    if (!std::isfinite(value)) return false;
    out = value;
    return true;
}

}  // namespace

// Either figure can be derived from the other and the current time. With the clock at 1000, a
// time_left of 90 alone gives an end of 1090, and an end_at of 1090 alone gives 90 left. An end_at
// of 0 or less counts as missing, and without a runtime the current time counts as 0.
std::string VTournamentLocked::descriptionText(const std::any& obj) {
    const auto* record = std::any_cast<pj::Json>(&obj);
    double endAt = 0;
    double timeLeft = 0;
    const bool hasEnd = record && numberOf(*record, "end_at", endAt) && endAt > 0;
    const bool hasLeft = record && numberOf(*record, "time_left", timeLeft);
    if (!hasEnd && !hasLeft) return ANNOUNCED;
    if (!hasEnd) {
        const auto* rt = platform::core::Runtime::current();
        endAt = (rt ? rt->wallSeconds() : 0) + timeLeft;
    }
    if (!hasLeft) {
        const auto* rt = platform::core::Runtime::current();
        timeLeft = endAt - (rt ? rt->wallSeconds() : 0);
    }
    // An end that has already passed is shown as no time left, not as a negative time.
    if (timeLeft < 0) timeLeft = 0;
    return std::string(ANNOUNCED) + TournamentDateText::clock(endAt) + "\n" + TournamentDateText::date(endAt) + " " +
           TournamentDateText::zone(endAt) + "\n<font color=\"#eb0008\"><b>" +
           TimeHelper::getTimeLeftByTemplate(timeLeft, "{time}{sufix}") + " left</b></font>";
}

void VTournamentLocked::createComponents() {
    MediumNextWindowView::createComponents();
    _cube = MainTextureUI::createImgByName(MainTextureUI::ICON_TOURNAMENTS_BIG_CUBE);
    if (_cube) {
        // A picture 220 wide is scaled by 0.5 to reach 110. The test avoids dividing by a zero
        // width, and the scaling comes before x because centring reads the width again.
        if (_cube->width() > 0) _cube->scale(110 / _cube->width());
        _cube->x((WIDTH - _cube->width()) / 2);
        _cube->y(22);
        _cube->touchable(false);
        addChild(_cube);
    }
    _tfTitle = std::make_shared<GpuTextField>(WIDTH - 40, 66, "TOURNAMENT LOCKED", Fonts::TITLE, 58, 0xF5DFA4);
    _tfTitle->autoScale(true);
    _tfTitle->touchable(false);
    _tfTitle->x(20);
    _tfTitle->y(132);
    addChild(_tfTitle);
    _tfDescription = std::make_shared<GpuTextField>(WIDTH - 60, 80, "", Fonts::ARIAL, 18, 0xFFFFFF);
    // descriptionText returns font and bold tags, which the field has to treat as markup and not
    // as plain characters.
    _tfDescription->isHtmlText(true);
    _tfDescription->touchable(false);
    _tfDescription->text(descriptionText(_windowData));
    _tfDescription->x(30);
    _tfDescription->y(210);
    addChild(_tfDescription);
    auto ok = std::make_shared<GoldButton>();
    ok->label("OK");
    ok->x((WIDTH - 180) / 2);
    ok->y(318);
    std::weak_ptr<VTournamentLocked> weak = weakSelf(*this);
    ok->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (const auto self = weak.lock()) self->onCloseClick();
    });
    addChild(ok);
    _btnOk = ok;
}

void VTournamentLocked::dispose() {
    if (_btnOk) _btnOk->removeEventListeners();
    _btnOk.reset();
    _cube.reset();
    _tfTitle.reset();
    _tfDescription.reset();
    MediumNextWindowView::dispose();
}

}  // namespace zelvo
