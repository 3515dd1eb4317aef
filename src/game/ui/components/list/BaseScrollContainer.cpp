/*
 * Delays the group's layout until scrolling pauses. The first arrival on the stage installs the
 * scroll bar and the scroll listener; each scroll notification then restarts a wait, and its end
 * passes the scroll position to the group.
 */
#include "ui/components/list/BaseScrollContainer.h"

#include "ui/components/list/ScoreScrollBar.h"

namespace zelvo {

BaseScrollContainer::BaseScrollContainer() {
    stageListener_ = addEventListener(ADDED_TO_STAGE, [this] { onFirstOnStage(); });
}

void BaseScrollContainer::onFirstOnStage() {
    // The listener removes itself, so returning to the stage later does not install the skin and
    // the scroll listener again.
    removeEventListener(stageListener_);
    stageListener_ = 0;
    configureSkin();
    scrollListener_ = addEventListener(SCROLL, [this] { onScrollChange(); });
}

void BaseScrollContainer::itemsContainer(std::shared_ptr<IScrollGroupList> group) {
    if (group == itemsContainer_) return;
    itemsContainer_ = std::move(group);
    content(itemsContainer_);
}

void BaseScrollContainer::configureSkin() { verticalScrollBarFactory(ScoreScrollBar::factory()); }

// Notifications at 0, 60 and 120 ms lead to one update at about 220 ms. Without a current runtime
// the update is made at once.
void BaseScrollContainer::onScrollChange() {
    if (!platform::core::Runtime::current()) {
        onScrollTimerComplete();
        return;
    }
    // The handle is the container's own: freeing or disposing the container cancels the wait.
    scrollTimerFilter_ = platform::core::TimeoutHandle(SETTLE_MS, [this] { onScrollTimerComplete(); });
}

void BaseScrollContainer::onScrollTimerComplete() {
    scrollTimerFilter_ = {};
    if (itemsContainer_) itemsContainer_->updateContentPoint(horizontalScrollPosition(), verticalScrollPosition(), false);
}

void BaseScrollContainer::dispose() {
    if (disposed()) return;
    // The wait is cancelled before the group is released, so no late update follows.
    scrollTimerFilter_.cancel();
    if (scrollListener_) removeEventListener(scrollListener_);
    if (stageListener_) removeEventListener(stageListener_);
    scrollListener_ = stageListener_ = 0;
    itemsContainer_.reset();
    content(nullptr);
    IScrollContainer::dispose();
}

}  // namespace zelvo
