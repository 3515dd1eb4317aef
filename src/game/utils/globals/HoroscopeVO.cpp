/*
 * Adds the zodiac keys to the base bonus's property table and holds the text filling for bonus
 * labels. The number and sign variants turn their argument into text and hand it to the
 * string_view overload, which does the replacing.
 */
#include "utils/globals/HoroscopeVO.h"

namespace zelvo {

HoroscopeVO::HoroscopeVO(const Json& object) { newValues(object); }

const platform::json::PropertyTable<HoroscopeVO>& HoroscopeVO::properties() {
    static const auto table = platform::json::PropertyTable<HoroscopeVO>()
                                  .inherit(BonusVO::properties())
                                  .field("zodiac_id", &HoroscopeVO::zodiac_id_)
                                  .field("zodiac_title", &HoroscopeVO::zodiac_title_)
                                  .field("zodiac_description", &HoroscopeVO::zodiac_description_)
                                  .field("zodiac_image", &HoroscopeVO::zodiac_image_)
                                  .field("horoscope", &HoroscopeVO::horoscope_);
    return table;
}

std::string HoroscopeVO::fillLabel(std::string label, std::string_view placeholder, std::string_view value) {
    // An empty placeholder would be found at position 0, and the value would land in front of the
    // label.
    if (placeholder.empty()) return label;
    // "Friends bonus ({count})" with "3" becomes "Friends bonus (3)"; a label without the
    // placeholder comes back unchanged.
    if (const auto at = label.find(placeholder); at != std::string::npos) label.replace(at, placeholder.size(), value);
    return label;
}

std::string HoroscopeVO::fillLabel(std::string label, std::string_view placeholder, std::int32_t value) {
    return fillLabel(std::move(label), placeholder, std::to_string(value));
}

std::string HoroscopeVO::fillSign(std::string label, const std::string& title) {
    // The title Leo is inserted as "Leo", quotes included; an empty title must not leave a bare
    // pair of quotes.
    return fillLabel(std::move(label), "{sign}", title.empty() ? std::string() : "\"" + title + "\"");
}

}  // namespace zelvo
