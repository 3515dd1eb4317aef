#pragma once

#include <memory>

#include "gameViews/PopupWindows/gift/lists/FriendItemRender.h"
#include "gameViews/PopupWindows/gift/lists/FriendsListBack.h"
#include "ui/components/list/IScrollContainer.h"
#include "ui/components/list/IScrollGroupList.h"

namespace zelvo {

// A friend list of the gift windows on top of a check list `Base` whose rows are made by `Group`:
// rows of 200 by 35, keyed by the record key `idField`, scrolled by one row line per step, over
// its field (see `FriendsListBack`), which every `resize` sizes.
template <class Base, class Group>
class FriendsList : public Base {
public:
    using Base::resize;
    void resize(double width, double height) override {
        Base::resize(width, height);
        drawBackground(width, height);
    }
    // Creates the field under the rows, or sizes it.
    void drawBackground(double width, double height) {
        if (!back_) {
            back_ = std::make_shared<FriendsListBack>();
            this->addChildAt(back_, 0);
        }
        back_->draw(width, height);
    }
    const std::shared_ptr<FriendsListBack>& back() const { return back_; }
    Group& group() const { return static_cast<Group&>(*this->scrollGroupList_); }

    void dispose() override {
        if (back_) back_->dispose();
        back_.reset();
        Base::dispose();
    }

protected:
    virtual const char* idField() const = 0;

    std::shared_ptr<IScrollGroupList> createScrollGroupList() override { return std::make_shared<Group>(); }
    void configureScrollGroupList() override {
        this->scrollGroupList_->itemHeight(static_cast<int>(FriendItemRender::HEIGHT));
        this->scrollGroupList_->itemWidth(static_cast<int>(FriendItemRender::WIDTH));
        this->scrollGroupList_->idFieldName(idField());
        Base::configureScrollGroupList();
    }
    void configureScrollContainer() override {
        Base::configureScrollContainer();
        this->scrollContainer_->verticalScrollStep(FriendItemRender::HEIGHT);
    }

private:
    std::shared_ptr<FriendsListBack> back_;
};

}  // namespace zelvo
