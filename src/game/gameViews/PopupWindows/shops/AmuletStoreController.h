#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

class StorePackage;

// The amulet store window (popup kind STORES), opened without data or with {"clickAmuletId"}. Here
// in its least form: a big window with its title and a close button. While a store exists it is
// reachable as `amuletStore`, so that the state can tell it of amulets whose time has run out.
class AmuletStoreController : public BaseWindowController {
public:
    AmuletStoreController();
    ~AmuletStoreController() override;
    AmuletStoreController(const AmuletStoreController&) = delete;
    AmuletStoreController& operator=(const AmuletStoreController&) = delete;

    // The open store, or null while none is open.
    static AmuletStoreController* amuletStore();

    // A special amulet of the current player with that id has expired.
    virtual void timeIsOver(std::int32_t id);
    // The worn amulet may have changed: the owned columns re-check their worn marks.
    virtual void updateActivation() {}
    // A package of the store was bought for money and its amulet switched on (here it does
    // nothing yet).
    virtual void responseBuy(const std::shared_ptr<StorePackage>& /*package*/) {}

    void dispose() override;

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
};

}  // namespace zelvo
