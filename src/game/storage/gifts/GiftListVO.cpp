/*
 * Builds gifts from records and holds them by transaction id. `createVO` picks the class and
 * parses; `add` then discards the new gift if its id is already held, so the earlier one stays.
 */
#include "storage/gifts/GiftListVO.h"

#include <algorithm>

#include "storage/gifts/AmuletGiftVO.h"
#include "storage/vo/IgnoredRecord.h"

namespace zelvo {

std::shared_ptr<IGift> GiftListVO::createVO(const Json& value) {
    std::shared_ptr<GiftVO> gift;
    if (platform::json::present(value, "amulet")) gift = std::make_shared<AmuletGiftVO>();
    else gift = std::make_shared<GiftVO>();
    gift->parseServerResponse(value);
    return gift;
}

void GiftListVO::add(const Json& value) {
    if (!value.is_object()) {
        logIgnoredRecord("gift is no record", value);
        return;
    }
    // Built before the duplicate test because the id is read from the parsed gift.
    auto gift = createVO(value);
    if (getById(gift->transaction_id())) return;
    gifts_.push_back(std::move(gift));
}

void GiftListVO::remove(std::int32_t transaction_id) {
    auto it = std::find_if(gifts_.begin(), gifts_.end(),
                           [&](const auto& g) { return g->transaction_id() == transaction_id; });
    if (it == gifts_.end()) return;
    // Copied out first, since `erase` invalidates the iterator and drops the list's own reference.
    GiftList removed{*it};
    gifts_.erase(it);
    dispatchEventWith(REMOVE, false, removed);
}

std::shared_ptr<IGift> GiftListVO::getById(std::int32_t transaction_id) const {
    for (const auto& gift : gifts_)
        if (gift->transaction_id() == transaction_id) return gift;
    return nullptr;
}

}  // namespace zelvo
