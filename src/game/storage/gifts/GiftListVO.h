#pragma once

#include "storage/gifts/IGiftList.h"
#include "storage/vo/Vo.h"

namespace zelvo {

class GiftListVO : public Vo, public virtual IGiftList {
public:
    static constexpr const char* REMOVE = "remove";

    GiftListVO() = default;

    // Appends the gift made from the record unless one with its transaction id is held. Silent.
    void add(const Json& value) override;
    // An amulet gift when the record holds "amulet", otherwise a plain gift.
    std::shared_ptr<IGift> createVO(const Json& value) override;
    // Takes the gift out and announces "remove" with a list holding it.
    void remove(std::int32_t transaction_id) override;
    const GiftList& list() const override { return gifts_; }
    std::size_t count() const override { return gifts_.size(); }
    std::shared_ptr<IGift> getById(std::int32_t transaction_id) const override;

private:
    GiftList gifts_;
};

}  // namespace zelvo
