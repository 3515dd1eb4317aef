/*
 * Builds the tab bar and joins its parts: each button goes into the model under its ScoreStates
 * value and into the view at its position. A click calls the model's state(), which runs the page
 * callback and then updates the buttons. The owner calls initClass() first and tabsClick() after
 * it, so choosing the start tab runs no callback.
 */
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsController.h"

#include "gameViews/PopupWindows/Score/components/Tabs/AchievementsButton.h"
#include "gameViews/PopupWindows/Score/components/Tabs/AllTimeButton.h"
#include "gameViews/PopupWindows/Score/components/Tabs/DailyButton.h"
#include "gameViews/PopupWindows/Score/components/Tabs/FriendsButton.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreStates.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsView.h"
#include "gameViews/PopupWindows/Score/components/Tabs/WeeklyButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Scores.h"

namespace zelvo {

ScoreTabsController::ScoreTabsController() : view_(std::make_shared<ScoreTabsView>()) {}

ScoreTabsController::~ScoreTabsController() = default;

void ScoreTabsController::initClass(const std::string& start) {
    const std::vector<std::pair<const char*, std::shared_ptr<cButton>>> tabs = {
        {ScoreStates::sDaily, std::make_shared<DailyButton>()},
        {ScoreStates::sWeekly, std::make_shared<WeeklyButton>()},
        {ScoreStates::sAllTime, std::make_shared<AllTimeButton>()},
        {ScoreStates::sFriends, std::make_shared<FriendsButton>()},
        {ScoreStates::sAcheivements, std::make_shared<AchievementsButton>()},
    };
    int index = 0;
    for (const auto& [value, button] : tabs) {
        // Each click handler captures its own copy of the value, along with a raw this that
        // dispose() must cut off.
        std::string tab = value;
        // The model outlives no button: the bar's disposal clears the clicks first.
        button->buttonClick([this, tab] { model_.state(tab); });
        model_.addButton(tab, button);
        // The table's order is the order on screen: the third tab, AllTime, has index 2 and lands
        // at x 69 + 143 * 2 = 355.
        view_->addTab(button, index++);
    }
    model_.state(start);
    // Medals are added after the tabs so that they are drawn on top of them.
    addMedals();
}

void ScoreTabsController::addMedals() {
    const auto& places = MainServerVars::scores().places();
    if (!places) return;
    // Each x is 24 px left of its tab's right edge: the first tab spans 69 to 212, giving 188, and
    // the rest follow in steps of 143. The achievements tab has no place and no medal.
    const std::pair<std::int32_t, double> table[] = {
        {places->by_day(), 188},
        {places->by_weekly(), 331},
        {places->by_all_time(), 474},
        {places->by_friends_list(), 617},
    };
    for (const auto& [place, x] : table) {
        // Any place other than 1, 2 or 3, including 0, gives no medal.
        const TextureEntry* entry = place == 1   ? &MainTextureUI::SCORE_1_LABEL
                                    : place == 2 ? &MainTextureUI::SCORE_2_LABEL
                                    : place == 3 ? &MainTextureUI::SCORE_3_LABEL
                                                 : nullptr;
        if (!entry) continue;
        auto medal = MainTextureUI::createImgByName(*entry);
        if (!medal) continue;
        medal->x(x);
        medal->y(MEDAL_Y);
        // Touches on the medal's area go to the tab beneath it.
        medal->touchable(false);
        view_->addChild(medal);
        medals_.push_back(medal);
    }
}

void ScoreTabsController::tabsClick(ScoreTabsModel::TabCallback fn) { model_.tabCallback(std::move(fn)); }

// Clicks are cleared while the model can still look its buttons up, since model_.dispose() empties
// that list. A second call finds no buttons and no view.
void ScoreTabsController::dispose() {
    for (const auto& value : {ScoreStates::sDaily, ScoreStates::sWeekly, ScoreStates::sAllTime, ScoreStates::sFriends,
                              ScoreStates::sAcheivements})
        if (auto button = model_.button(value)) button->buttonClick(nullptr);
    model_.dispose();
    medals_.clear();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    view_.reset();
}

}  // namespace zelvo
