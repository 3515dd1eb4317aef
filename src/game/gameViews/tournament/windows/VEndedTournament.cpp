#include "gameViews/tournament/windows/VEndedTournament.h"

#include "gameViews/tournament/TournamentDateText.h"
#include "gameViews/tournament/ui/buttons/GoldButton.h"
#include "gameViews/tournament/ui/buttons/RedButton.h"
#include "platform/canvas/Fonts.h"
#include "utils/WeakSelf.h"

namespace zelvo {

using platform::canvas::Fonts;
using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::VerticalAlign;

namespace {

constexpr double TITLE_X = 126;
constexpr double TITLE_Y = 2;
// The title's box: clear of the corner button; a longer line is scaled down to fit.
constexpr double TITLE_WIDTH = 340;
// The two lines' spacing: as tight as the title face allows without the lines touching.
constexpr double TITLE_LEADING = -16;

// The width of a line of the title at its full size.
double titleLineWidth(const char* line) {
    GpuTextField probe(1000, 70, line, Fonts::TITLE, 58, 0xFFFFFF);
    return probe.textBounds().width;
}

// The title's size against its full 58 px.
double titleScale() {
    const double widest = titleLineWidth("TOURNAMENT") + 20;
    return widest > TITLE_WIDTH ? TITLE_WIDTH / widest : 1;
}

}  // namespace

void VEndedTournament::initTitle() {
    // Each word on a line of its own, set tightly; a line too long for the box makes both smaller.
    const double scale = titleScale();
    _tfTitle = field(TITLE_WIDTH + 30, 140, "TOURNAMENT\nENDED", Fonts::TITLE, 58 * scale, PALE_GOLD);
    _tfTitle->hAlign(TextAlign::Left);
    _tfTitle->vAlign(VerticalAlign::Top);
    _tfTitle->leading(TITLE_LEADING * scale);
    _tfTitle->x(TITLE_X);
    _tfTitle->y(TITLE_Y);
    addChild(_tfTitle);
}

void VEndedTournament::initDescription() {
    // Beside the title's second line, so that the heading reads as one sentence.
    const double x = TITLE_X + titleLineWidth("ENDED") * titleScale() + 10;
    _tfDescription = field(WIDTH - x - 30, 36, TournamentDateText::endedAt(number("end_at")), Fonts::ARIAL, 13, 0xFFFFFF);
    _tfDescription->hAlign(TextAlign::Left);
    _tfDescription->vAlign(VerticalAlign::Bottom);
    _tfDescription->x(x);
    _tfDescription->y(42);
    addChild(_tfDescription);
}

void VEndedTournament::initContentTitle() {
    VEndedRound::initContentTitle();
    _tfPlayerTitle->text("YOUR  RANKING IS");
}

void VEndedTournament::initFooterDescription() {
    VEndedRound::initFooterDescription();
    _tfGeneralDescription->text(FOOTER);
}

void VEndedTournament::initPlayNewRoundAction() {
    auto button = std::make_shared<RedButton>();
    button->label("MORE TOURNAMENTS");
    button->x(WIDTH / 2 - 190);
    button->y(328);
    std::weak_ptr<VEndedTournament> weak = weakSelf(*this);
    button->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (const auto self = weak.lock()) self->dispatchEventWith(MORE_TOURNAMENTS);
    });
    addChild(button);
    _btnPlayNewRound = button;
}

void VEndedTournament::initOkAction() {
    auto button = std::make_shared<GoldButton>();
    button->label("SEE RESULTS");
    button->x(WIDTH / 2 + 10);
    button->y(328);
    std::weak_ptr<VEndedTournament> weak = weakSelf(*this);
    button->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (const auto self = weak.lock()) self->dispatchEventWith(SEE_RESULTS);
    });
    addChild(button);
    _btnOk = button;
}

}  // namespace zelvo
