#pragma once

#include <memory>

#include "ui/components/list/filtered/CheckEventsGroup.h"
#include "ui/components/list/filtered/ISingleCheckItemsList.h"

namespace zelvo {

// The single-check behaviour on top of an item group `Base`: checking a row by a tap unchecks
// the row checked before (silently); programmatic changes send nothing.
template <class Base>
class SingleCheckGroup : public CheckEventsGroup<Base>, public ISingleCheckItemsList {
public:
    std::shared_ptr<IScrollItemRender> getCheckedItem() const override { return checked_; }
    void resetCheckedItems() override {
        if (!checked_) return;
        if (auto* c = this->asCheck(checked_)) c->checked(false);
        checked_.reset();
    }
    void setCheckedItem(int id, bool checked = true) override {
        auto render = this->getItemById(id);
        auto* c = this->asCheck(render);
        if (!c) return;
        resetCheckedItems();
        c->checked(checked);
        checked_ = checked ? render : nullptr;
    }
    void dispose() override {
        checked_.reset();
        CheckEventsGroup<Base>::dispose();
    }

protected:
    void onItemCheckHandler(platform::core::Event& event) override {
        auto render = this->renderOf(event);
        if (checked_ && checked_ != render)
            if (auto* c = this->asCheck(checked_)) c->checked(false);
        checked_ = render;
        this->passOn(event);
    }
    void onItemUnCheckHandler(platform::core::Event& event) override {
        checked_.reset();
        this->passOn(event);
    }
    // A removed row is checked no more.
    void removeItemEvents(const std::shared_ptr<IScrollItemRender>& render) override {
        if (render == checked_) checked_.reset();
        CheckEventsGroup<Base>::removeItemEvents(render);
    }

    std::shared_ptr<IScrollItemRender> checked_;
};

}  // namespace zelvo
