#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

// What the check lists share on top of their list `Base`: they hear some row events on their
// group with `onCheckedInListHandler`, which passes each on from the list unchanged (a subclass
// may replace it, to refuse a check), and stop hearing before the list is freed.
template <class Base>
class CheckEventsList : public Base {
public:
    void dispose() override {
        if (this->disposed()) return;
        stopHearing();
        Base::dispose();
    }

protected:
    explicit CheckEventsList(std::vector<std::string> events) : events_(std::move(events)) {}

    void setupEvents() override {
        Base::setupEvents();
        for (const auto& name : events_)
            heard_.push_back(this->scrollGroupList_->addEventListener(
                name, [this](platform::core::Event& e) { onCheckedInListHandler(e); }));
    }
    void removeEvents() override {
        stopHearing();
        Base::removeEvents();
    }
    virtual void onCheckedInListHandler(platform::core::Event& event) {
        this->dispatchEventWith(event.type(), false, event.data());
    }

private:
    void stopHearing() {
        if (this->scrollGroupList_)
            for (auto id : heard_) this->scrollGroupList_->removeEventListener(id);
        heard_.clear();
    }

    std::vector<std::string> events_;
    std::vector<platform::core::ListenerId> heard_;
};

}  // namespace zelvo
