#pragma once

#include <memory>
#include <vector>

#include "storage/chakra/ChakraVO.h"
#include "storage/vo/IVo.h"

namespace zelvo {

// A player's chakras: the opened ones in order, the one being worked towards last.
class IChakraList : public virtual IVo {
public:
    using ChakraList = std::vector<std::shared_ptr<ChakraVO>>;

    ~IChakraList() override = default;
    // Appends a chakra from its record unless `add` appended that id before.
    virtual void add(const Json& record) = 0;
    // The same with a chakra of this model in place of its record.
    virtual void add(const std::shared_ptr<ChakraVO>& chakra) = 0;
    // All entries, or (onlyOpened) all but the last.
    virtual ChakraList list(bool onlyOpened = false) const = 0;
};

}  // namespace zelvo
