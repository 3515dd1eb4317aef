#pragma once

#include <memory>
#include <vector>

#include "storage/amulet/IAmulet.h"
#include "storage/vo/IVo.h"

namespace zelvo {

// The current player's timed special amulets, in order of arrival.
class ISpecialAmuletList : public virtual IVo {
public:
    using AmuletList = std::vector<std::shared_ptr<IAmulet>>;

    ~ISpecialAmuletList() override = default;
    // Makes an amulet from its record, appends it and announces "amulet_added".
    virtual void add(const Json& record) = 0;
    // Appends an amulet object and announces "amulet_added".
    virtual void addAmuletVO(const std::shared_ptr<IAmulet>& amulet) = 0;
    virtual const AmuletList& list() const = 0;
};

}  // namespace zelvo
