/*
 * Describes one store item as plain fields, filled through the property table by the constructor
 * or a later newValues. Optional strings keep a text that was not given apart from an empty one.
 * StorePackage makes these from its "items" value and holds them by shared pointer, so a change
 * through a setter is seen by every holder of the same item.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "utils/globals/ProtoGlobalVars.h"

namespace zelvo {

// One item of a store offer: an amulet, silver coins, free spins or a button.
class StoreItem : public ProtoGlobalVars {
public:
    // These four are C strings: compare them with a std::string, since == between two char
    // pointers compares addresses. They can't be values of type(), which is a number.
    static constexpr const char* AMULET = "amulet";
    static constexpr const char* BUTTON = "button";
    static constexpr const char* FREE_SPIN = "free-spin";
    static constexpr const char* SILVER = "silver";

    // A null object leaves a blank item with the defaults below.
    explicit StoreItem(const Json& object = nullptr);

    std::int32_t id() const { return id_; }
    void id(std::int32_t value) { id_ = value; }
    const std::optional<std::string>& facebook_object_id() const { return facebook_object_id_; }
    void facebook_object_id(std::optional<std::string> value) { facebook_object_id_ = std::move(value); }
    const std::optional<std::string>& name() const { return name_; }
    void name(std::optional<std::string> value) { name_ = std::move(value); }
    std::int32_t type() const { return type_; }
    void type(std::int32_t value) { type_ = value; }
    const std::optional<std::string>& big_animations() const { return big_animations_; }
    void big_animations(std::optional<std::string> value) { big_animations_ = std::move(value); }
    const std::optional<std::string>& image() const { return image_; }
    void image(std::optional<std::string> value) { image_ = std::move(value); }
    std::int32_t count() const { return count_; }
    void count(std::int32_t value) { count_ = value; }
    std::int32_t limited_time() const { return limited_time_; }
    void limited_time(std::int32_t value) { limited_time_ = value; }
    std::int32_t limitedTime() const { return limited_time_; }
    bool is_active() const { return is_active_; }
    void is_active(bool value) { is_active_ = value; }
    bool isActive() const { return is_active_; }
    const std::optional<std::string>& description() const { return description_; }
    void description(std::optional<std::string> value) { description_ = std::move(value); }
    const std::string& entity_name() const { return entity_name_; }
    void entity_name(std::string value) { entity_name_ = std::move(value); }

    static const platform::json::PropertyTable<StoreItem>& properties();

protected:
    // The constructor reaches this override through newValues, because the object already counts
    // as a StoreItem while its own constructor body runs.
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> facebook_object_id_;
    std::optional<std::string> name_;
    // Starts at -1, so an item without a type differs from one of type 0.
    std::int32_t type_ = -1;
    std::optional<std::string> big_animations_;
    std::optional<std::string> image_;
    std::int32_t count_ = 0;
    std::int32_t limited_time_ = 0;
    bool is_active_ = false;
    std::optional<std::string> description_;
    // Not optional, unlike the other texts: an item without this key reads as "".
    std::string entity_name_;
};

}  // namespace zelvo
