/*
 * Adds the bonus amounts, the amulet and the label texts to the property table inherited from the
 * horoscope record, so that one copy fills both parts.
 */
#include "utils/globals/WelcomeBonusVO.h"

#include "storage/amulet/AmuletVO.h"

namespace zelvo {

WelcomeBonusVO::WelcomeBonusVO(const Json& object) { newValues(object); }

const platform::json::PropertyTable<WelcomeBonusVO>& WelcomeBonusVO::properties() {
    // This class's copyFields uses this table alone; without the inherit step the horoscope keys
    // would not be copied.
    static const auto table =
        platform::json::PropertyTable<WelcomeBonusVO>()
            .inherit(HoroscopeVO::properties())
            .field("silver_bonus", &WelcomeBonusVO::silver_bonus_)
            .field("special_bonus", &WelcomeBonusVO::special_bonus_)
            .setter<Json>("amulet", [](WelcomeBonusVO& b, const Json& v) { b.amulet(v); })
            .field("_LABEL_WELCOME_BONUS", &WelcomeBonusVO::_LABEL_WELCOME_BONUS)
            .field("_LABEL_SPECIAL_BONUS", &WelcomeBonusVO::_LABEL_SPECIAL_BONUS)
            .field("_LABEL_FREE_AMULET", &WelcomeBonusVO::_LABEL_FREE_AMULET)
            .field("_LABEL_TOTAL", &WelcomeBonusVO::_LABEL_TOTAL);
    return table;
}

void WelcomeBonusVO::amulet(const Json& value) {
    auto amulet = std::make_shared<AmuletVO>();
    amulet->parseServerResponse(value);
    // Replaces the pointer only after parsing; code still holding the earlier amulet keeps that
    // object unchanged.
    amulet_ = std::move(amulet);
}

}  // namespace zelvo
