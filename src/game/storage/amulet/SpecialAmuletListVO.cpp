/*
 * Keeps the special amulets in arrival order and removes one when its expiry event comes. Both
 * ways in, single additions and whole server lists, go through append, which pairs an amulet with
 * its listener. list_ and watches_ run in parallel: entry i of one belongs to entry i of the
 * other.
 */
#include "storage/amulet/SpecialAmuletListVO.h"

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/vo/IgnoredRecord.h"

namespace zelvo {

namespace pj = platform::json;

SpecialAmuletListVO::~SpecialAmuletListVO() { unwatchAll(); }

void SpecialAmuletListVO::add(const Json& record) {
    addAmuletVO(makeParsed<AmuletVO>(record));
}

void SpecialAmuletListVO::addAmuletVO(const std::shared_ptr<IAmulet>& amulet) {
    if (!amulet) return;
    // Appended before the event, so listeners already find the amulet in the list.
    append(amulet);
    dispatchEventWith(AMULET_ADDED, false, amulet);
}

void SpecialAmuletListVO::parseServerResponse(const Json& record) {
    if (!pj::isSet(record, "specialAmulets")) {
        Vo::parseServerResponse(record);
        return;
    }
    const Json& amulets = *pj::find(record, "specialAmulets");
    if (!amulets.is_array()) {
        logIgnoredRecord("specialAmulets is no list", amulets);
        Vo::parseServerResponse(record);
        return;
    }
    // Must come before the clear, as it needs the old amulets to detach their listeners. Refilling
    // sends no added or removed events from here.
    unwatchAll();
    list_.clear();
    for (const Json& element : amulets) {
        if (!element.is_object()) {
            logIgnoredRecord("specialAmulets entry is no record", element);
            continue;
        }
        append(makeParsed<AmuletVO>(element));
    }
    Vo::parseServerResponse(record);
}

void SpecialAmuletListVO::append(const std::shared_ptr<IAmulet>& amulet) {
    list_.push_back(amulet);
    // A weak pointer, because a shared one inside the amulet's own listener would keep it alive
    // for ever.
    std::weak_ptr<IAmulet> weak = amulet;
    watches_.push_back(amulet->addEventListener(AmuletVO::EVENT_EXPIRED, [this, weak] {
        if (auto a = weak.lock()) expired(a);
    }));
}

void SpecialAmuletListVO::unwatchAll() {
    for (std::size_t i = 0; i < list_.size(); ++i) list_[i]->removeEventListener(AmuletVO::EVENT_EXPIRED, watches_[i]);
    watches_.clear();
}

void SpecialAmuletListVO::remove(const std::shared_ptr<IAmulet>& amulet) {
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (list_[i] != amulet) continue;
        // Both vectors lose the same index, or later listeners would be matched to the wrong
        // amulets.
        amulet->removeEventListener(AmuletVO::EVENT_EXPIRED, watches_[i]);
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(i));
        watches_.erase(watches_.begin() + static_cast<std::ptrdiff_t>(i));
        dispatchEventWith(AMULET_REMOVED, false, amulet);
        // Stops at the first match; the erase shifted the indexes and a listener may have changed
        // the list.
        return;
    }
}

void SpecialAmuletListVO::expired(const std::shared_ptr<IAmulet>& amulet) {
    // The store, if there is one, hears of the expiry while the amulet is still listed.
    if (auto* store = AmuletStoreController::amuletStore()) store->timeIsOver(amulet->id());
    remove(amulet);
}

}  // namespace zelvo
