/*
 * Maps the keys of a bonus record to its fields through one table, built on first use and shared
 * by all objects.
 */
#include "utils/globals/BonusVO.h"

namespace zelvo {

BonusVO::BonusVO(const Json& object) { newValues(object); }

const platform::json::PropertyTable<BonusVO>& BonusVO::properties() {
    // "x5_package" needs a setter because its record is built into a StorePackage.
    static const auto table =
        platform::json::PropertyTable<BonusVO>()
            .field("name_bonus", &BonusVO::name_bonus_)
            .field("total", &BonusVO::total_)
            .field("x5_button", &BonusVO::x5_button_)
            .setter<Json>("x5_package", [](BonusVO& b, const Json& v) { b.x5_package(v); })
            .field("x5_button_value", &BonusVO::x5_button_value_);
    return table;
}

}  // namespace zelvo
