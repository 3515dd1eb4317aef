#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/display/Point.h"

namespace platform::display {
class DisplayObject;
class Stage;
}

namespace zelvo {

class AmuletStoreView;
class BandRows;
class ItemAmuletBase;
class ScrollForAmulets;
class StorePackage;

// The amulet store (popup kind STORES), opened without data or with {"clickAmuletId": amulet id}:
// every offer of the amulet catalogue (shop 1) as a column of a paged strip. It asks for the
// catalogue when it opens and shows the spinner until it arrives; opened with an amulet, it then
// glides to the step that shows that amulet's column.
//
// While open it is reachable as `amuletStore`, through which the answer handlers, the player's
// state and other popups patch it in place (the hooks below); each hook is a no-op before the
// catalogue has come (but `responseBuy` still plays its sound). Hooks look columns up by amulet
// id, the first item's id of their package; `amuletsLib` keys them by package id. Closing stops
// the glide, every countdown and the late placement of the close button; a catalogue answer that
// comes after closing builds nothing.
//
// Only the columns within `BAND_MARGIN` of the strip's window are built, as the strip glides
// (`amuletsLib` and the hooks see those); a hook for an amulet whose column is not built changes
// its package's count, which the column shows once built.
class AmuletStoreController : public ProtoPopupController {
public:
    static constexpr double PACET_WIDTH = 160;
    static constexpr double PACET_HEIGHT = 290;
    static constexpr int SHOP_ID = 1;
    static constexpr std::int64_t CLOSE_PLACEMENT_MS = 100;
    static constexpr double BAND_MARGIN = 12 * PACET_WIDTH;

    using Library = std::map<std::int32_t, std::shared_ptr<ItemAmuletBase>>;

    // A new store is the open one from its making on (the popup manager makes it to open it).
    AmuletStoreController();
    ~AmuletStoreController() override;
    AmuletStoreController(const AmuletStoreController&) = delete;
    AmuletStoreController& operator=(const AmuletStoreController&) = delete;

    // The open store, or null while none is open.
    static AmuletStoreController* amuletStore();

    void initClass(const std::any& obj = {}) override;

    // A package was bought (for money, with the package; for silver, without: then the one of
    // `buyAmulet`): its column gains a copy, every column re-checks the worn amulet, and the sound
    // `switch_amulet` plays.
    virtual void responseBuy(const std::shared_ptr<StorePackage>& package = nullptr);
    // The worn amulet may have changed: the owned columns re-check their worn marks.
    virtual void updateActivation();
    // A talisman was sent: its column loses a copy.
    virtual void removeUsedAmulet(std::int32_t amuletId);
    // A special amulet expired, or an amulet gift was accepted: its column gains a copy.
    virtual void timeIsOver(std::int32_t amuletId);
    // The column leaves the store (its slot stays empty) and the strip glides to step 1.
    virtual void removeAmulet(std::int32_t amuletId);
    // Glides to the step that shows the amulet's column (step 0 for an unknown id).
    virtual void scrollToAmulet(std::int32_t amuletId);
    // Shows the to-unlock bubble for a locked package, centred on a point of the store's view
    // (replacing the bubble there is).
    virtual void createPopup(const std::shared_ptr<StorePackage>& package, const platform::display::Point& point);
    // Takes the to-unlock bubble away.
    virtual void clearPopUp();

    const std::shared_ptr<StorePackage>& buyAmulet() const { return buyAmulet_; }
    void buyAmulet(const std::shared_ptr<StorePackage>& package) { buyAmulet_ = package; }
    const Library& amuletsLib() const { return amuletsLib_; }
    std::int32_t clickAmuletId() const { return clickAmuletId_; }
    bool awaitingCatalogue() const { return awaiting_; }

    std::shared_ptr<AmuletStoreView> storeView() const;
    const std::shared_ptr<ScrollForAmulets>& scroller() const { return scroller_; }
    // The column that shows the amulet, or none.
    std::shared_ptr<ItemAmuletBase> columnOf(std::int32_t amuletId) const;

    // "GET SILVER" pressed.
    void getSilver();

    void dispose() override;

private:
    void onCatalogue();
    // Builds the columns near the strip's window and frees the others.
    void showBand();
    std::shared_ptr<ItemAmuletBase> makeColumn(int index);
    void collectColumns();
    // The package's count moved by `by` where no column shows it.
    void countUnbuilt(std::int32_t amuletId, int by, bool byPackageId);
    void stopListening();
    void placeCloseButton();

    std::shared_ptr<StorePackage> buyAmulet_;
    Library amuletsLib_;
    // The columns in strip order, the packages as they were when the columns were built.
    std::vector<std::shared_ptr<ItemAmuletBase>> columns_;
    std::vector<std::shared_ptr<StorePackage>> packages_;
    std::int32_t clickAmuletId_ = -1;
    std::shared_ptr<ScrollForAmulets> scroller_;
    std::shared_ptr<BandRows> strip_;
    // Slots whose column left the store.
    std::vector<bool> removed_;
    double shownX_ = 1;
    platform::core::ListenerId frameListener_ = 0;
    bool awaiting_ = false;
    platform::core::ListenerId answerListener_ = 0;
    std::weak_ptr<platform::core::EventDispatcher> router_;
    std::weak_ptr<platform::display::Stage> stage_;
    platform::core::ListenerId resize_ = 0;
    platform::core::ListenerId getSilverListener_ = 0;
    platform::core::TimeoutHandle closePlacement_;
};

}  // namespace zelvo
