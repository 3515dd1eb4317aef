/*
 * Holds an amulet's id and two optional image names, which the property table fills from JSON or
 * the setters write one by one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "utils/globals/ProtoGlobalVars.h"

namespace zelvo {

// An amulet as a chakra definition lists it among the chakra's rewards.
class UserAmulet : public ProtoGlobalVars {
public:
    // With the default null the object is built without a record to read from.
    explicit UserAmulet(const Json& object = nullptr);

    std::int32_t id() const { return id_; }
    void id(std::int32_t value) { id_ = value; }
    // Second name for id_; there is no separate value behind it.
    std::int32_t amulet_id() const { return id_; }
    const std::optional<std::string>& small_image() const { return small_image_; }
    void small_image(std::optional<std::string> value) { small_image_ = std::move(value); }
    const std::optional<std::string>& smallImage() const { return small_image_; }
    const std::optional<std::string>& middle_image() const { return middle_image_; }
    void middle_image(std::optional<std::string> value) { middle_image_ = std::move(value); }
    const std::optional<std::string>& middleImage() const { return middle_image_; }

    static const platform::json::PropertyTable<UserAmulet>& properties();

protected:
    // Virtual, so that the shared copying code of the base reaches this class's own table.
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t id_ = 0;
    // Stays empty until an image is given, which differs from an empty string.
    std::optional<std::string> small_image_;
    std::optional<std::string> middle_image_;
};

}  // namespace zelvo
