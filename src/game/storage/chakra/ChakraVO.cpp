/*
 * Carries a chakra between its JSON record and its fields in both directions. The parser takes
 * over the keys that are present and `record` writes them all, so `ChakraListVO::add` can copy a
 * chakra by writing and parsing it.
 */
#include "storage/chakra/ChakraVO.h"

namespace zelvo {

namespace pj = platform::json;

void ChakraVO::parseServerResponse(const Json& record) {
    if (record.is_null()) return;
    // An absent key leaves its field as it was, so of the fields below a record with only "zelvo"
    // changes `zelvo_` alone.
    if (const Json* v = pj::find(record, "description")) description_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "zelvo")) zelvo_ = pj::toInt(*v);
    if (const Json* v = pj::find(record, "free_spins")) free_spins_ = pj::toInt(*v);
    if (const Json* v = pj::find(record, "color")) color_ = pj::toColor(*v);
    if (const Json* v = pj::find(record, "icon_image")) icon_image_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "full_image")) full_image_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "tint_image")) tint_image_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "mini_icon")) mini_icon_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "lacking_amount_of_zelvo")) lacking_amount_of_zelvo_ = pj::toInt(*v);
    BaseVO::parseServerResponse(record);
}

Json ChakraVO::record() const {
    // A field added to the class needs its key here and in the parser, spelled alike, or copies
    // made through the record lose it.
    return Json{{"id", id()},
                {"name", name()},
                {"description", description_},
                {"zelvo", zelvo_},
                {"free_spins", free_spins_},
                {"color", color_},
                {"icon_image", icon_image_},
                {"full_image", full_image_},
                {"tint_image", tint_image_},
                {"mini_icon", mini_icon_},
                {"lacking_amount_of_zelvo", lacking_amount_of_zelvo_}};
}

}  // namespace zelvo
