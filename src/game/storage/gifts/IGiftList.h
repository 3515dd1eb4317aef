#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "storage/gifts/IGift.h"
#include "storage/vo/IVo.h"

namespace zelvo {

// The gifts a player has received, at most one per transaction id, in the order they came.
class IGiftList : public virtual IVo {
public:
    using GiftList = std::vector<std::shared_ptr<IGift>>;

    ~IGiftList() override = default;
    virtual void add(const Json& value) = 0;
    virtual std::shared_ptr<IGift> createVO(const Json& value) = 0;
    virtual void remove(std::int32_t transaction_id) = 0;
    virtual const GiftList& list() const = 0;
    virtual std::size_t count() const = 0;
    virtual std::shared_ptr<IGift> getById(std::int32_t transaction_id) const = 0;
};

}  // namespace zelvo
