/*
 * Wires a scroll container to an item group and feeds the group from the stored records. init
 * creates both, links them, sets them up and fills in the first records; later records go through
 * source and then fillData. The container and the group exist only between init and dispose, and
 * resize uses them unchecked, so it belongs in that span.
 */
#include "ui/components/list/BaseList.h"

#include "ui/components/list/BaseItemGroupList.h"
#include "ui/components/list/BaseScrollContainer.h"

namespace zelvo {

namespace pd = platform::display;

void BaseList::init() {
    scrollContainer_ = createScrollContainer();
    scrollGroupList_ = createScrollGroupList();
    scrollContainer_->itemsContainer(scrollGroupList_);
    addChild(scrollContainer_);
    setupEvents();
    // The group is set up before the container because the container step calls resize, and the
    // group passes the visible height only to a plugin that its init has created.
    configureScrollGroupList();
    configureScrollContainer();
    fillData();
}

std::shared_ptr<IScrollContainer> BaseList::createScrollContainer() { return std::make_shared<BaseScrollContainer>(); }

std::shared_ptr<IScrollGroupList> BaseList::createScrollGroupList() { return std::make_shared<BaseItemGroupList>(); }

void BaseList::setupEvents() {
    scrollListener_ = scrollContainer_->addEventListener(platform::controls::ScrollContainer::SCROLL,
                                                         [this] { onContainerScroll(); });
}

void BaseList::removeEvents() {
    if (scrollListener_ && scrollContainer_) scrollContainer_->removeEventListener(scrollListener_);
    scrollListener_ = 0;
}

void BaseList::configureScrollGroupList() { scrollGroupList_->init(); }

void BaseList::configureScrollContainer() { resize(300, 500); }

void BaseList::resize(double width, double height) {
    // A new rectangle is made on each call because the group ignores the one it already holds.
    // resize(-1, 400) keeps the container's width and gives a visible area 0 wide and 400 high.
    auto rectangle = std::make_shared<pd::Rectangle>();
    if (width > -1) {
        scrollContainer_->width(width);
        rectangle->width = width;
    }
    if (height > -1) {
        scrollContainer_->height(height);
        rectangle->height = height;
    }
    scrollGroupList_->visibleRectangle(rectangle);
}

int BaseList::getCountItemsInList() const { return scrollGroupList_ ? scrollGroupList_->getCountItems() : 0; }

void BaseList::fillData() {
    if (source_.empty() || !scrollGroupList_) return;
    // Passing false holds back the layout for each row; the single draw after the loop covers them
    // all.
    for (const auto& record : source_) scrollGroupList_->addItem(record, -1, false);
    scrollGroupList_->draw();
    scrollContainer_->readjustLayout();
}

void BaseList::dispose() {
    if (disposed()) return;
    // The listener is removed first, while the container it sits on is still there.
    removeEvents();
    if (scrollContainer_) {
        scrollContainer_->removeFromParent();
        scrollContainer_->dispose();
        scrollContainer_.reset();
    }
    // The base container lets go of its content without disposing it, so the group is disposed
    // here on its own.
    if (scrollGroupList_) {
        scrollGroupList_->removeFromParent();
        scrollGroupList_->dispose();
        scrollGroupList_.reset();
    }
    source_.clear();
    IBaseList::dispose();
}

}  // namespace zelvo
