/*
 * Finds a chakra of the static catalogue by id and copies it field by field into a new `ChakraVO`,
 * so later changes to the copy leave the catalogue alone.
 */
#include "storage/chakra/Helper.h"

#include "storage/chakra/ChakraVO.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace pj = platform::json;

std::shared_ptr<ChakraVO> Helper::ConvertOldChakra(const std::shared_ptr<GlobalChackra>& chakra) {
    if (!chakra) return nullptr;
    auto out = std::make_shared<ChakraVO>();
    out->id(chakra->id());
    // Optional texts of the old model become empty strings when they are absent.
    out->name(chakra->name().value_or(""));
    out->description(chakra->description());
    out->zelvo(chakra->zelvo());
    out->free_spins(chakra->free_spins());
    // Wrapped as JSON because `toColor` reads a JSON value; the text "0x0000ff" becomes 255.
    out->color(pj::toColor(Json(chakra->color())));
    out->full_image(chakra->full_image().value_or(""));
    out->icon_image(chakra->icon_image().value_or(""));
    out->mini_icon(chakra->mini_icon().value_or(""));
    out->tint_image(chakra->tint_image().value_or(""));
    out->lacking_amount_of_zelvo(chakra->lacking_amount_of_zelvo());
    return out;
}

std::shared_ptr<ChakraVO> Helper::GetOldChakraById(std::int32_t chakra_id) {
    const auto& catalogue = MainServerVars::user().allChackras();
    if (!catalogue) return nullptr;
    // A linear search: null entries are skipped and the first match wins.
    for (const auto& chakra : *catalogue)
        if (chakra && chakra->id() == chakra_id) return ConvertOldChakra(chakra);
    return nullptr;
}

}  // namespace zelvo
