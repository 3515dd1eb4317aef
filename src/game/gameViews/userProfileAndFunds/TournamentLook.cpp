/*
 * Subscribes one callback to the tournament hub's start and end events and keeps both listener ids
 * to undo it later. It also makes the uniform labels of the balance lines.
 */
#include "gameViews/userProfileAndFunds/TournamentLook.h"

#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

void TournamentLook::follow(Look look) {
    // Without this, a second follow would overwrite the old ids and their listeners could no
    // longer be removed.
    release();
    auto& hub = TournamentUtils::getInstance();
    started_ = hub.addEventListener(TournamentUtils::TOURNAMENT_STARTED, [look] { look(true); });
    ended_ = hub.addEventListener(TournamentUtils::TOURNAMENT_ENDED, [look] { look(false); });
}

void TournamentLook::release() {
    auto& hub = TournamentUtils::getInstance();
    if (started_) hub.removeEventListener(started_);
    if (ended_) hub.removeEventListener(ended_);
    // Zero means not subscribed, so a release by hand followed by the destructor's does no harm.
    started_ = ended_ = 0;
}

std::shared_ptr<platform::canvas::GpuTextField> TournamentLook::label(const std::string& text, double x, double width,
                                                                      bool bold, std::uint32_t colour) {
    auto field = std::make_shared<platform::canvas::GpuTextField>(width, 20, text, "Arial", 14, colour, bold);
    field->hAlign(platform::canvas::TextAlign::Left);
    field->vAlign(platform::canvas::VerticalAlign::Top);
    field->touchable(false);
    field->x(x);
    field->y(11);
    return field;
}

}  // namespace zelvo
