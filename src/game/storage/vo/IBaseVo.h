#pragma once

#include <cstdint>
#include <string>

#include "storage/vo/IVo.h"

namespace zelvo {

// A value object with an identity.
class IBaseVo : public virtual IVo {
public:
    ~IBaseVo() override = default;
    virtual const std::string& name() const = 0;
    virtual void name(std::string value) = 0;
    virtual std::int32_t id() const = 0;
    virtual void id(std::int32_t value) = 0;
};

}  // namespace zelvo
