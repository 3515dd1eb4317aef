#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/globals/HoroscopeVO.h"

namespace zelvo {

class AmuletVO;

// The start bonus of kind "welcome": the welcome bonus of a player's first login, with the special
// bonus of the player's sign, a free talisman and the texts of its window's rows. A key of a
// label's name replaces its default.
class WelcomeBonusVO : public HoroscopeVO {
public:
    explicit WelcomeBonusVO(const Json& object = nullptr);

    std::int32_t silver_bonus() const { return silver_bonus_; }
    void silver_bonus(std::int32_t value) { silver_bonus_ = value; }
    std::int32_t special_bonus() const { return special_bonus_; }
    void special_bonus(std::int32_t value) { special_bonus_ = value; }
    // None until written; writing builds a new amulet from the value (null: an empty amulet).
    const std::shared_ptr<AmuletVO>& amulet() const { return amulet_; }
    void amulet(const Json& value);

    std::string _LABEL_WELCOME_BONUS = "Welcome bonus";
    std::string _LABEL_SPECIAL_BONUS = "Special {sign} bonus";
    std::string _LABEL_FREE_AMULET = "Free Talisman";
    std::string _LABEL_TOTAL = "Total";

    // The special-bonus row's title with the sign filled in.
    std::string specialBonusLabel() const { return fillSign(_LABEL_SPECIAL_BONUS, zodiac_title()); }

    static const platform::json::PropertyTable<WelcomeBonusVO>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t silver_bonus_ = 0;
    std::int32_t special_bonus_ = 0;
    std::shared_ptr<AmuletVO> amulet_;
};

}  // namespace zelvo
