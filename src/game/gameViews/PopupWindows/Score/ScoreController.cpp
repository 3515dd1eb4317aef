/*
 * Assembles the leaderboard popup and owns its parts. initClass() builds the view and model, wires
 * closing, the close button and the stage's resize event, then calls the model's loaded(); that
 * places the window and, through the after-show callback, runs createContent(). There each part
 * goes to the view for placing and to the model for behaviour, and the start tab is chosen last.
 * dispose() frees the parts before the base class frees the view and model.
 */
#include "gameViews/PopupWindows/Score/ScoreController.h"

#include "gameViews/PopupWindows/Score/ScoreModel.h"
#include "gameViews/PopupWindows/Score/ScoreView.h"
#include "gameViews/PopupWindows/Score/components/Pages/achievements/PageAchievementsController.h"
#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeController.h"
#include "gameViews/PopupWindows/Score/components/Pages/daily/PageDailyController.h"
#include "gameViews/PopupWindows/Score/components/Pages/friends/PageFriendsController.h"
#include "gameViews/PopupWindows/Score/components/Pages/weekly/PageWeeklyController.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreStates.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsController.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/WindowCloseBigButton.h"

namespace zelvo {

ScoreController::ScoreController() : value_(ScoreStates::sDaily) { popupType = SYSTEM_TYPE; }

ScoreController::~ScoreController() { stopResize(); }

std::shared_ptr<ScoreView> ScoreController::scoreView() const { return std::dynamic_pointer_cast<ScoreView>(mView); }

std::shared_ptr<ScoreModel> ScoreController::scoreModel() const {
    return std::dynamic_pointer_cast<ScoreModel>(mModel);
}

void ScoreController::initClass(const std::any& obj) {
    data_ = obj;
    // The pointer form of any_cast gives null for empty data or another type, so value_ keeps the
    // daily tab; so does a record whose value is missing or not a string.
    if (const auto* record = std::any_cast<platform::json::Json>(&obj); record && record->is_object())
        if (const auto* value = platform::json::find(*record, "value"); value && value->is_string())
            value_ = value->get<std::string>();

    auto view = std::make_shared<ScoreView>();
    auto model = std::make_shared<ScoreModel>();
    mView = view;
    mModel = model;
    model->initClass(view, obj);
    // Needs mModel set, because the base hands the model its close function here.
    ProtoPopupController::initClass(obj);

    view->createBackground();
    close_ = std::make_shared<WindowCloseBigButton>();
    view->addButtonClose(close_);
    model->addButtonClose(close_);
    if (auto* director = platform::display::Director::current()) {
        stage_ = director->stagePtr();
        const auto weak = weakAs<ScoreController>();
        resizeListener_ = director->stage().addEventListener(platform::display::Stage::RESIZE, [weak] {
            auto self = weak.lock();
            if (self && !self->disposed())
                if (auto v = self->scoreView()) v->placeCloseButton();
        });
    }

    const auto weak = weakAs<ScoreController>();
    // Must be set before loaded(), which runs it in the same call.
    model->afterShowCB([weak] {
        auto self = weak.lock();
        if (self && !self->disposed()) self->createContent();
    });
    model->loaded();
}

void ScoreController::createContent() {
    const auto view = scoreView();
    const auto model = scoreModel();
    if (!view || !model) return;
    tabs_ = std::make_shared<ScoreTabsController>();
    tabs_->initClass(value_);
    view->addScoreTabsController(tabs_);
    model->addScoreTabsController(tabs_);

    allTime_ = PageController::create<PageAllTimeController>();
    view->addPageAllTime(allTime_);
    model->addPageAllTime(allTime_);
    achievements_ = PageController::create<PageAchievementsController>();
    view->addPageAchievements(achievements_);
    model->addPageAchievements(achievements_);
    daily_ = PageController::create<PageDailyController>();
    view->addPageDaily(daily_);
    model->addPageDaily(daily_);
    friends_ = PageController::create<PageFriendsController>();
    view->addPageFriends(friends_);
    model->addPageFriends(friends_);
    weekly_ = PageController::create<PageWeeklyController>();
    view->addPageWeekly(weekly_);
    model->addPageWeekly(weekly_);

    // tabsClick() records the position of every page, takes them all out and puts back only the
    // start page, so it has to follow the placing above.
    model->tabsClick(value_);
}

void ScoreController::stopResize() {
    // An id of 0 means no listener, and the stage is held weakly because it may go first. Clearing
    // both lets dispose() and the destructor each call this.
    if (auto stage = stage_.lock(); stage && resizeListener_) stage->removeEventListener(resizeListener_);
    resizeListener_ = 0;
    stage_.reset();
}

void ScoreController::dispose() {
    if (disposed()) return;
    stopResize();
    for (auto* page : {&allTime_, &achievements_, &daily_, &friends_, &weekly_}) {
        if (*page) (*page)->dispose();
        page->reset();
    }
    if (close_) {
        close_->removeFromParent();
        close_->dispose();
    }
    close_.reset();
    if (tabs_) tabs_->dispose();
    tabs_.reset();
    // Comes last, since the base sets the disposed flag tested above and frees the view and model.
    ProtoPopupController::dispose();
}

}  // namespace zelvo
