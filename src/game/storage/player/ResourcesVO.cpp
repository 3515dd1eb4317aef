/*
 * Keeps a player's balances, worn amulet, good-zelvo amulet and talismans, and announces changes
 * to the balances, the worn amulet and the talismans. A server record overwrites the fields
 * directly, while the methods that announce a change store it first, so a listener that reads back
 * sees the new state. After construction, each change of an amulet field also moves that field's
 * Watch, and an amulet that expires comes back through expired(), which empties the fields holding
 * it.
 */
#include "storage/player/ResourcesVO.h"

#include <algorithm>

#include "storage/amulet/AmuletVO.h"
#include "storage/vo/IgnoredRecord.h"
#include "storage/vo/ValueChange.h"

namespace zelvo {

namespace pj = platform::json;

// The listener holds the amulet weakly because the amulet itself keeps the listener; a shared
// pointer in it would keep the amulet alive. The plain reference to the owner relies on the Watch
// being a member of that owner, so that it removes the listener when the owner is destroyed. A
// null amulet only ends the previous following.
void ResourcesVO::Watch::follow(const std::shared_ptr<IAmulet>& amulet, ResourcesVO& owner) {
    reset();
    if (!amulet) return;
    amulet_ = amulet;
    std::weak_ptr<IAmulet> weak = amulet;
    id_ = amulet->addEventListener(AmuletVO::EVENT_EXPIRED, [&owner, weak] {
        if (auto a = weak.lock()) owner.expired(a);
    });
}

void ResourcesVO::Watch::reset() {
    if (auto a = amulet_.lock()) a->removeEventListener(AmuletVO::EVENT_EXPIRED, id_);
    amulet_.reset();
    id_ = 0;
}

// Both amulet fields hold an empty amulet before any record; empty amulets are not followed.
ResourcesVO::ResourcesVO() : amulet_(std::make_shared<AmuletVO>()), good_zelvo_amulet_(std::make_shared<AmuletVO>()) {}

ResourcesVO::~ResourcesVO() = default;

void ResourcesVO::parseServerResponse(const Json& record) {
    if (!record.is_object()) return;
    if (const Json* v = pj::find(record, "silver")) silver_ = pj::toInt(*v);
    if (const Json* v = pj::find(record, "zelvo")) zelvo_ = pj::toInt(*v);
    if (pj::isSet(record, "amulet")) {
        amulet_ = makeParsed<AmuletVO>(*pj::find(record, "amulet"));
        amuletWatch_.follow(amulet_, *this);
    }
    if (pj::isSet(record, "available_talismans")) {
        const Json& list = *pj::find(record, "available_talismans");
        if (list.is_array()) {
            // The list is built aside and then replaces the old one whole: an empty list clears
            // the talismans, entries that are no records are skipped, and a value that is no list
            // keeps the old talismans.
            Talismans talismans;
            for (const Json& element : list) {
                if (element.is_object())
                    talismans.push_back({pj::readInt(element, "id"), pj::readText(element, "small_image")});
                else
                    logIgnoredRecord("available_talismans entry is no record", element);
            }
            available_talismans_ = std::move(talismans);
        } else {
            logIgnoredRecord("available_talismans is no list", list);
        }
    }
    if (pj::isSet(record, "good_zelvo_amulet")) {
        good_zelvo_amulet_ = makeParsed<AmuletVO>(*pj::find(record, "good_zelvo_amulet"));
        goodZelvoWatch_.follow(good_zelvo_amulet_, *this);
    }
    special_amulets_->parseServerResponse(record);
    chakras_->parseServerResponse(record);
    Vo::parseServerResponse(record);
}

void ResourcesVO::wear(const std::shared_ptr<IAmulet>& amulet) {
    amulet_ = amulet;
    amuletWatch_.follow(amulet_, *this);
    dispatchEventWith(RESOURCE_CHANGE_AMULET, false, amulet_);
}

void ResourcesVO::changeAmulet(const std::shared_ptr<IAmulet>& amulet) {
    if (!amulet || amulet == amulet_) return;
    wear(amulet);
}

void ResourcesVO::clearAmulet() { wear(nullptr); }

void ResourcesVO::good_zelvo_amulet(const std::shared_ptr<IAmulet>& amulet) {
    if (amulet == good_zelvo_amulet_) return;
    good_zelvo_amulet_ = amulet;
    goodZelvoWatch_.follow(good_zelvo_amulet_, *this);
}

// Both fields are checked because one amulet object can sit in both. The worn one is cleared and
// announced first, so a listener of that event can still see the old good-zelvo amulet.
void ResourcesVO::expired(const std::shared_ptr<IAmulet>& amulet) {
    if (amulet == amulet_) clearAmulet();
    if (amulet == good_zelvo_amulet_) {
        goodZelvoWatch_.reset();
        good_zelvo_amulet_ = nullptr;
    }
}

void ResourcesVO::UpdateAvailableTalismans(const Talismans& newTalisman,
                                           const std::optional<AvailableTalisman>& removedTalisman) {
    // Appending comes before removal, so the older of two equal ids goes: with ids 4, 7, a new 7
    // and a removed 7, the list ends as 4 and the new 7.
    available_talismans_.insert(available_talismans_.end(), newTalisman.begin(), newTalisman.end());
    if (removedTalisman) {
        auto it = std::find_if(available_talismans_.begin(), available_talismans_.end(),
                               [&](const AvailableTalisman& t) { return t.id == removedTalisman->id; });
        if (it != available_talismans_.end()) available_talismans_.erase(it);
    }
    dispatchEventWith(AVAILABLE_TALISMAN_UPDATED);
}

void ResourcesVO::UpdateAvailableTalismans(const AvailableTalisman& newTalisman,
                                           const std::optional<AvailableTalisman>& removedTalisman) {
    UpdateAvailableTalismans(Talismans{newTalisman}, removedTalisman);
}

void ResourcesVO::zelvo(std::int32_t value) {
    if (value == zelvo_) return;
    const std::int32_t old = zelvo_;
    zelvo_ = value;
    // Going from 50 to 80 sends {50, 80, 80}; silver sends {50, 80} with the third value empty.
    dispatchEventWith(RESOURCE_UPDATE_ZELVO, false, ValueChange{old, value, value});
}

void ResourcesVO::silver(std::int32_t value) {
    if (value == silver_) return;
    const std::int32_t old = silver_;
    silver_ = value;
    dispatchEventWith(RESOURCE_UPDATE_SILVER, false, ValueChange{old, value, std::nullopt});
}

}  // namespace zelvo
