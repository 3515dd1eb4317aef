#pragma once

#include <cstdint>
#include <memory>

namespace zelvo {

class ChakraVO;
class GlobalChackra;

// Turns the chakras of the static model into those of the event-driven one.
class Helper {
public:
    Helper() = delete;

    // A new ChakraVO with the chakra's fields; its text colour ("0x" + hexadecimal digits, or a
    // number) becomes a number, text that is no number 0. None for none.
    static std::shared_ptr<ChakraVO> ConvertOldChakra(const std::shared_ptr<GlobalChackra>& chakra);
    // The first chakra of that id in the catalogue, converted; none when the catalogue has not
    // come or holds no such id.
    static std::shared_ptr<ChakraVO> GetOldChakraById(std::int32_t chakra_id);
};

}  // namespace zelvo
