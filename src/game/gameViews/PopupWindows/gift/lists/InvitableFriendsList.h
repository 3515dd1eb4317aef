#pragma once

#include <memory>
#include <optional>

#include "gameViews/PopupWindows/gift/lists/FriendsList.h"
#include "ui/components/list/IBaseList.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/FacebookRequests/FBFriends.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo {

// A friend list of the gift windows filled with the social network's invitable friends: `askFriends`
// shows the turning hourglass in the middle of the list and asks for the first friends (not the
// shared listing's cursor, which it neither uses nor moves); their answer, or a failed request,
// makes the rows of `recordsFrom`, takes the hourglass away and announces the rows
// (`onListUpdated`, then `friendsShown`). Without a social-network facade the list is shown empty.
template <class Base, class Group>
class InvitableFriendsList : public FriendsList<Base, Group> {
public:
    static constexpr double WATCH_WIDTH = 18;
    static constexpr double WATCH_HEIGHT = 28;

    using FriendsList<Base, Group>::resize;
    // Also keeps the hourglass in the middle.
    void resize(double width, double height) override {
        FriendsList<Base, Group>::resize(width, height);
        if (sandWatch_) {
            sandWatch_->x(width / 2);
            sandWatch_->y(height / 2);
        }
    }

    // Takes the social network's answer (the request's result, none when it failed).
    void onFriends(const std::optional<platform::json::Json>& result) {
        if (!waiting_ || this->disposed()) return;
        waiting_ = false;
        if (result) {
            this->source(recordsFrom(*result));
            this->fillData();
        }
        removeSandWatch();
        this->onListUpdated();
        friendsShown();
    }

    const std::shared_ptr<SandWatchMovie>& sandWatch() const { return sandWatch_; }
    bool waiting() const { return waiting_; }

    void dispose() override {
        if (this->disposed()) return;
        waiting_ = false;
        removeSandWatch();
        FriendsList<Base, Group>::dispose();
    }

protected:
    // The rows of the friends' entries.
    virtual IBaseList::Records recordsFrom(const platform::json::Json& friends) const = 0;
    // After the rows of an answer (or of none) have been announced.
    virtual void friendsShown() {}

    void askFriends(int limit) {
        sandWatch_ = std::make_shared<SandWatchMovie>();
        sandWatch_->currentWidth(WATCH_WIDTH);
        sandWatch_->currentHeight(WATCH_HEIGHT);
        this->addChild(sandWatch_);
        if (this->scrollContainer_) {
            sandWatch_->x(this->scrollContainer_->width() / 2);
            sandWatch_->y(this->scrollContainer_->height() / 2);
        }
        waiting_ = true;
        auto* facade = FacebookConnect::ofApplication();
        if (!facade) {
            onFriends(std::nullopt);
            return;
        }
        std::weak_ptr<platform::core::EventDispatcher> weak = this->weak_from_this();
        facade->getInvitableFriends(
            limit,
            [weak](const std::shared_ptr<FBFriends>& request) {
                auto self = std::static_pointer_cast<InvitableFriendsList>(weak.lock());
                if (!self || self->disposed()) return;
                self->onFriends(request ? request->result() : std::nullopt);
            },
            false);
    }

private:
    void removeSandWatch() {
        if (!sandWatch_) return;
        sandWatch_->removeFromParent();
        sandWatch_->dispose();
        sandWatch_.reset();
    }

    std::shared_ptr<SandWatchMovie> sandWatch_;
    bool waiting_ = false;
};

}  // namespace zelvo
