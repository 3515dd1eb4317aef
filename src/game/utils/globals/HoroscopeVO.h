#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "utils/globals/BonusVO.h"

namespace zelvo {

// A start bonus that can carry the day's horoscope (zodiac id -1: none).
class HoroscopeVO : public BonusVO {
public:
    explicit HoroscopeVO(const Json& object = nullptr);

    std::int32_t zodiac_id() const { return zodiac_id_; }
    void zodiac_id(std::int32_t value) { zodiac_id_ = value; }
    bool isHoroscopeExist() const { return zodiac_id_ > -1; }
    const std::string& zodiac_title() const { return zodiac_title_; }
    void zodiac_title(std::string value) { zodiac_title_ = std::move(value); }
    const std::string& zodiac_description() const { return zodiac_description_; }
    void zodiac_description(std::string value) { zodiac_description_ = std::move(value); }
    const std::string& zodiac_image() const { return zodiac_image_; }
    void zodiac_image(std::string value) { zodiac_image_ = std::move(value); }
    const std::string& horoscope() const { return horoscope_; }
    void horoscope(std::string value) { horoscope_ = std::move(value); }

    // The rule of the bonus windows' label templates: the first occurrence of `placeholder` in
    // `label` is replaced by `value` (later ones stay as they are).
    static std::string fillLabel(std::string label, std::string_view placeholder, std::string_view value);
    // The same with the decimal text of a number.
    static std::string fillLabel(std::string label, std::string_view placeholder, std::int32_t value);
    // "{sign}" by the sign's title inside double quotes, or by the empty text without a title.
    static std::string fillSign(std::string label, const std::string& title);

    static const platform::json::PropertyTable<HoroscopeVO>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t zodiac_id_ = -1;
    std::string zodiac_title_;
    std::string zodiac_description_;
    std::string zodiac_image_;
    std::string horoscope_;
};

}  // namespace zelvo
