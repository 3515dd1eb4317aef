#pragma once

#include <map>

#include "storage/chakra/IChakraList.h"
#include "storage/vo/Vo.h"

namespace zelvo {

class ChakraListVO : public Vo, public virtual IChakraList {
public:
    static constexpr const char* CHAKRA_OPENED = "chakra_opened";

    ChakraListVO() = default;

    // A player record replaces the entries: its "chakras", then its "current_chakra" last.
    void parseServerResponse(const Json& record) override;
    // Announces "chakra_opened" with the new chakra.
    void add(const Json& record) override;
    void add(const std::shared_ptr<ChakraVO>& chakra) override;
    ChakraList list(bool onlyOpened = false) const override;

private:
    ChakraList entries_;
    std::map<std::int32_t, std::size_t> addedIds_;  // ids appended by add, with their positions
};

}  // namespace zelvo
