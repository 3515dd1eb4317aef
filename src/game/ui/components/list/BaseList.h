#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "ui/components/list/IBaseList.h"

namespace zelvo {

// A scrolling list with one row per record, built from exchangeable pieces, each made by an
// overridable step: the scroll container, the item group (with its renders and layout plugin).
// `init()` builds them in a fixed order and fills the records set before; records set later are
// filled by `fillData()`. Screens call `resize` after `init()`.
class BaseList : public IBaseList {
public:
    void init();
    // Sets the container's size and the group's visible area (a side of -1 keeps the container's
    // size and is 0 in the visible area).
    void resize(double width = -1, double height = -1) override;
    const std::shared_ptr<IScrollGroupList>& scrollGroupList() const override { return scrollGroupList_; }
    const std::shared_ptr<IScrollContainer>& scrollContainer() const override { return scrollContainer_; }
    const Records& source() const override { return source_; }
    void source(Records records) override { source_ = std::move(records); }
    int getCountItemsInList() const override;

    // Adds the records at the end (ids already present are skipped), lays the group out once and
    // has the container measure it again.
    virtual void fillData();

    void dispose() override;

protected:
    virtual std::shared_ptr<IScrollContainer> createScrollContainer();
    virtual std::shared_ptr<IScrollGroupList> createScrollGroupList();
    virtual void setupEvents();
    virtual void removeEvents();
    virtual void configureScrollGroupList();
    virtual void configureScrollContainer();
    virtual void onContainerScroll() {}

    std::shared_ptr<IScrollContainer> scrollContainer_;
    std::shared_ptr<IScrollGroupList> scrollGroupList_;
    Records source_;

private:
    platform::core::ListenerId scrollListener_ = 0;
};

}  // namespace zelvo
