#pragma once

#include <cstdint>
#include <string>

#include "storage/vo/BaseVO.h"

namespace zelvo {

// A chakra (level) of the event-driven model; its colour is a number. Plain properties only.
class ChakraVO : public BaseVO {
public:
    ChakraVO() = default;

    // Copies every key the record holds (presence is enough), then "name" and "id".
    void parseServerResponse(const Json& record) override;
    // The chakra as a record with the property names, which parses back into an equal chakra.
    Json record() const;

    const std::string& description() const { return description_; }
    void description(std::string value) { description_ = std::move(value); }
    std::int32_t zelvo() const { return zelvo_; }
    void zelvo(std::int32_t value) { zelvo_ = value; }
    std::int32_t free_spins() const { return free_spins_; }
    void free_spins(std::int32_t value) { free_spins_ = value; }
    std::uint32_t color() const { return color_; }
    void color(std::uint32_t value) { color_ = value; }
    const std::string& icon_image() const { return icon_image_; }
    void icon_image(std::string value) { icon_image_ = std::move(value); }
    const std::string& full_image() const { return full_image_; }
    void full_image(std::string value) { full_image_ = std::move(value); }
    const std::string& tint_image() const { return tint_image_; }
    void tint_image(std::string value) { tint_image_ = std::move(value); }
    const std::string& mini_icon() const { return mini_icon_; }
    void mini_icon(std::string value) { mini_icon_ = std::move(value); }
    std::int32_t lacking_amount_of_zelvo() const { return lacking_amount_of_zelvo_; }
    void lacking_amount_of_zelvo(std::int32_t value) { lacking_amount_of_zelvo_ = value; }

private:
    std::string description_;
    std::int32_t zelvo_ = 0;
    std::int32_t free_spins_ = 0;
    std::uint32_t color_ = 0;
    std::string icon_image_;
    std::string full_image_;
    std::string tint_image_;
    std::string mini_icon_;
    std::int32_t lacking_amount_of_zelvo_ = 0;
};

}  // namespace zelvo
