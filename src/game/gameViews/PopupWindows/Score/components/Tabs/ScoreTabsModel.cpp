/*
 * Holds the chosen tab value and the buttons, and keeps their looks in step with it through
 * state().
 */
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsModel.h"

#include "ui/components/buttons/cButton.h"

namespace zelvo {

void ScoreTabsModel::addButton(std::string value, std::shared_ptr<cButton> button) {
    buttons_.emplace_back(std::move(value), std::move(button));
}

std::shared_ptr<cButton> ScoreTabsModel::button(const std::string& value) const {
    for (const auto& [v, b] : buttons_)
        if (v == value) return b;
    return nullptr;
}

void ScoreTabsModel::state(const std::string& value) {
    current_ = value;
    // The page changes before the buttons do.
    if (callback_) {
        // The copy keeps the function alive if the callback replaces or clears callback_ while
        // running.
        auto fn = callback_;
        fn(value);
    }
    for (const auto& [v, b] : buttons_) {
        b->clicked(false);
        b->allHide();
        b->stateUp();
    }
    // A value with no button leaves every tab up.
    if (auto chosen = button(value)) {
        chosen->clicked(false);
        chosen->allHide();
        chosen->stateChoosen();
    }
}

void ScoreTabsModel::dispose() {
    callback_ = nullptr;
    buttons_.clear();
}

}  // namespace zelvo
