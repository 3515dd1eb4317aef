#pragma once

#include <map>
#include <memory>
#include <utility>

#include "platform/core/Event.h"
#include "ui/components/list/IScrollItemRender.h"
#include "ui/components/list/events/ListItemEvents.h"
#include "ui/components/list/filtered/ICheckScrollItemRender.h"

namespace zelvo {

// What the check groups share on top of their item group `Base`: they hear "checked" and
// "unchecked" of every render from its adding to its removal, and pass events on from
// themselves unchanged.
template <class Base>
class CheckEventsGroup : public Base {
protected:
    void setupItemEvents(const std::shared_ptr<IScrollItemRender>& render) override {
        Base::setupItemEvents(render);
        const auto checked = render->addEventListener(
            ListItemEvents::CHECKED, [this](platform::core::Event& e) { onItemCheckHandler(e); });
        const auto unchecked = render->addEventListener(
            ListItemEvents::UNCHECKED, [this](platform::core::Event& e) { onItemUnCheckHandler(e); });
        checkListeners_[render.get()] = {checked, unchecked};
    }
    void removeItemEvents(const std::shared_ptr<IScrollItemRender>& render) override {
        if (auto it = checkListeners_.find(render.get()); it != checkListeners_.end()) {
            render->removeEventListener(it->second.first);
            render->removeEventListener(it->second.second);
            checkListeners_.erase(it);
        }
        Base::removeItemEvents(render);
    }

    virtual void onItemCheckHandler(platform::core::Event& event) = 0;
    virtual void onItemUnCheckHandler(platform::core::Event& event) = 0;

    void passOn(const platform::core::Event& event) { this->dispatchEventWith(event.type(), false, event.data()); }
    // The render an event is about.
    static std::shared_ptr<IScrollItemRender> renderOf(const platform::core::Event& event) {
        const auto* render = event.dataAs<std::shared_ptr<IScrollItemRender>>();
        return render ? *render : nullptr;
    }
    static ICheckScrollItemRender* asCheck(const std::shared_ptr<IScrollItemRender>& render) {
        return dynamic_cast<ICheckScrollItemRender*>(render.get());
    }

private:
    std::map<const IScrollItemRender*, std::pair<platform::core::ListenerId, platform::core::ListenerId>> checkListeners_;
};

}  // namespace zelvo
