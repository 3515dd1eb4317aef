#pragma once

#include <memory>

#include "platform/core/Runtime.h"
#include "ui/components/list/IScrollContainer.h"

namespace zelvo {

// The lists' scroll container: the controls package's container wearing the game's vertical
// scroll bar, with the item group as its only content. Once it is first on the stage it tells
// the group where the content stands 100 ms after the last scroll notification (the settle
// wait), so a steady scroll lays the group out once, when it pauses.
class BaseScrollContainer : public IScrollContainer {
public:
    static constexpr std::int64_t SETTLE_MS = 100;

    BaseScrollContainer();

    // Takes the previous group out (not freed) and makes the new one the content.
    void itemsContainer(std::shared_ptr<IScrollGroupList> group) override;
    const std::shared_ptr<IScrollGroupList>& itemsContainer() const override { return itemsContainer_; }

    // Whether a settle wait runs.
    bool settling() const { return scrollTimerFilter_.pending(); }

    void dispose() override;

protected:
    virtual void configureSkin();
    // The settle wait: (re)starts the 100 ms one-shot.
    virtual void onScrollChange();

private:
    void onFirstOnStage();
    void onScrollTimerComplete();

    std::shared_ptr<IScrollGroupList> itemsContainer_;
    platform::core::TimeoutHandle scrollTimerFilter_;
    platform::core::ListenerId stageListener_ = 0, scrollListener_ = 0;
};

}  // namespace zelvo
