/*
 * Connects a board's model to its view. init wires the events and builds the view, load sends the
 * first request, and DATA_RECEIVED brings the rows to the view through onDataReceived. Scroll
 * events lead to checkLoadMore, which leaves it to the model to decide whether a request may go.
 */
#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeController.h"

#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeModel.h"
#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeView.h"
#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"
#include "utils/DebugTrace.h"

namespace zelvo {

std::shared_ptr<PageView> PageAllTimeController::createViewInstance() { return std::make_shared<PageAllTimeView>(); }

std::shared_ptr<PageModel> PageAllTimeController::createModelInstance() { return std::make_shared<PageAllTimeModel>(); }

IPageView* PageAllTimeController::pageView() const { return dynamic_cast<PageAllTimeView*>(view_.get()); }

void PageAllTimeController::init() {
    PageController::init();
    // Needs an owning shared_ptr, so init cannot run from a constructor. The weak pointer keeps
    // the listeners from holding the page alive.
    std::weak_ptr<PageController> weak = weak_from_this();
    scrollListener_ = view_->addEventListener(PageView::ON_SCROLL, [weak] {
        auto self = std::static_pointer_cast<PageAllTimeController>(weak.lock());
        if (self && !self->disposed()) self->checkLoadMore();
    });
    dataListener_ = model_->addEventListener(PageModel::DATA_RECEIVED, [weak] {
        auto self = std::static_pointer_cast<PageAllTimeController>(weak.lock());
        if (self && !self->disposed()) self->onDataReceived();
    });
    // Must precede the view's init: it empties the rows and paging but leaves the player's place
    // and points, which the pinned row shows at once.
    model_->init();
    if (auto* view = dynamic_cast<PageAllTimeView*>(view_.get())) view->init(model_->position(), model_->zelvo());
}

void PageAllTimeController::load() {
    // isInit turns true at the first loadData, so showing the tab again sends nothing.
    if (disposed() || model_->isInit()) return;
    // The pinned row stays hidden until the first answer arrives.
    if (auto* view = pageView()) view->hideBlockSelf();
    model_->loadData();
}

void PageAllTimeController::onDataReceived() {
    auto* view = pageView();
    if (!view) return;
    view->showBlockSelf();
    view->initListData(model_->items(), model_->position(), model_->zelvo());
    const auto& list = view_->list();
    DebugTrace::write("scores board: " + model_->command() + " page " + std::to_string(model_->currentPage()) + "/" +
                      std::to_string(model_->totalPages()) + ", rows " +
                      std::to_string(list ? list->rows().size() : 0) + ", place " + std::to_string(model_->position()));
    checkLoadMore();
}

bool PageAllTimeController::nearTheEnd() const {
    auto* view = pageView();
    if (!view) return false;
    const int max = view->maxVerticalScrollPosition();
    // With max 400, position 320 gives exactly 400 and does not count, while 321 does. A list too
    // short to scroll has max 0 and never counts as near its end.
    return max > 0 && view->verticalScrollPosition() + _scrollChangePosition > max;
}

void PageAllTimeController::checkLoadMore() {
    if (nearTheEnd()) model_->loadData();
}

void PageAllTimeController::dispose() {
    // The base method sets the disposed flag, so the listeners are removed before it runs, while
    // the view and model still stand.
    if (disposed()) return;
    if (view_ && scrollListener_) view_->removeEventListener(scrollListener_);
    if (model_ && dataListener_) model_->removeEventListener(dataListener_);
    scrollListener_ = dataListener_ = 0;
    PageController::dispose();
}

}  // namespace zelvo
