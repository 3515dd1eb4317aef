#pragma once

#include <memory>

#include "storage/amulet/IAmulet.h"
#include "storage/gifts/IGift.h"

namespace zelvo {

// A gift that carries an amulet.
class IGiftAmulet : public virtual IGift {
public:
    ~IGiftAmulet() override = default;
    virtual const std::shared_ptr<IAmulet>& amulet() const = 0;
    virtual void amulet(std::shared_ptr<IAmulet> value) = 0;
};

}  // namespace zelvo
