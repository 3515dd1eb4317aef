// The tournaments window and its answers: the window opens on the input's tab and takes the
// input's answer texts for the live list, the archive pages and the join, while the input's steps
// choose tabs, tick the filter, scroll the archive to its end, join from the first live item that
// can, close a notice, let time pass and close the window.
// Input: {"selected": 0 | 1, "live": "<text>", "archive": "<text>", "join": "<text>",
//         "steps": ["live", "archive", "filter", "scroll", "join", "notice", "tick", "close"]}.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/sales/windows/ui/buttons/SalesCloseButton.h"
#include "gameViews/tournament/ui/buttons/RedButton.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "gameViews/tournament/windows/VTournamentWindow.h"
#include "gameViews/tournament/windows/tournaments/TournamentTabs.h"
#include "gameViews/tournament/windows/tournaments/live/ActionBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/LiveItemRender.h"
#include "gameViews/tournament/windows/tournaments/live/NotificationComponent.h"
#include "support/GameWorld.h"
#include "support/TournamentPlay.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"

using namespace zelvo;

namespace {

// Every entry of the step array counts towards this limit, skipped non-strings included: with 30
// entries, the 25th raises the count to 25 and ends the loop.
constexpr std::size_t kMaxSteps = 24;

// A missing key and a value that is not a string both give an empty text, so the answer is still
// served, with an empty body.
std::string text(const fuzz::Json& input, const char* key) {
    const fuzz::Json* value = platform::json::find(input, key);
    return value && value->is_string() ? value->get<std::string>() : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto& world = fuzz::GameWorld::get();
    const auto input = fuzz::objectInput(data, size);
    if (!input) return 0;
    const auto player = fuzz::loggedInGuest(world);
    if (!player) return 0;
    const std::string live = text(*input, "live");
    const std::string archive = text(*input, "archive");
    const std::string join = text(*input, "join");

    const fuzz::Json* selected = platform::json::find(*input, "selected");
    auto window = std::make_shared<CTournamentWindow>();
    // Anything but an integer opens tab 0. An integer is passed on without a range check, so 7
    // reaches the window as 7.
    window->initClass(fuzz::Json{{"selected", selected && selected->is_number_integer() ? selected->get<int>() : 0}});
    const auto view = std::dynamic_pointer_cast<VTournamentWindow>(window->view());
    if (!view) return 0;
    // The view's state is read at the moment of the call, so a step must change the tab or the
    // filter first and call this afterwards; called before, it would answer for the old tab.
    const auto serveList = [&] {
        if (view->state() == VTournamentWindow::ARCHIVE_STATE) world.serve("tournaments/archive", archive);
        else world.serve("tournaments", live);
    };
    serveList();

    const fuzz::Json* steps = platform::json::find(*input, "steps");
    if (steps && steps->is_array()) {
        std::size_t done = 0;
        for (const auto& step : *steps) {
            // Checked before each step, so steps listed after a close are dropped once the window
            // reports itself disposed.
            if (++done > kMaxSteps || window->disposed()) break;
            if (!step.is_string()) continue;
            const std::string name = step.get<std::string>();
            if (name == "live" || name == "archive") {
                view->tabs()->choose(name == "live" ? 0 : 1);
                serveList();
            } else if (name == "filter") {
                // Each filter step flips the current choice, so two in a row restore it.
                view->filter(!view->isSelectedMy());
                serveList();
            } else if (name == "scroll" && view->list()) {
                // The list is validated before its maximum is read, so the position set is the end
                // of the current content. The archive handler is then called directly. Without a
                // list the step matches no other branch and does nothing.
                view->list()->validate();
                view->list()->verticalScrollPosition(view->list()->maxVerticalScrollPosition());
                view->onArchiveScroll();
                serveList();
            } else if (name == "join") {
                for (const auto& item : view->renders()) {
                    const auto& button = item->actionBlock() ? item->actionBlock()->joinButton() : nullptr;
                    if (!button || !button->isEnabled()) continue;
                    // One join per step: the loop is left right after the trigger, so it never
                    // walks on through renders that the button's listeners may have changed.
                    button->dispatchEventWith(platform::controls::Button::TRIGGERED);
                    break;
                }
                // Served even when no item had an enabled join button.
                world.serve("tournaments/to-participate", join);
            } else if (name == "notice") {
                for (const auto& item : view->renders())
                    if (item->notice()) {
                        item->notice()->closeButton()->dispatchEventWith(platform::controls::Button::TRIGGERED);
                        break;
                    }
                world.serve();
            } else if (name == "tick") {
                world.rt.advance(1000);
                serveList();
            } else if (name == "close") {
                window->close();
            }
        }
    }
    // Time left for whatever the last step started. The disposal below also runs after a close
    // step, so it can meet a window that is already disposed.
    world.rt.advance(1500);
    window->dispose();
    fuzz::endTournamentPlay(*player);
    world.serve();
    return 0;
}
