#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utils/globals/ProtoGlobalVars.h"
#include "utils/globals/UserAmulet.h"

namespace zelvo {

class SharingObject;

// A chakra (level) of the static model: the catalogue entries, the player's opened chakras, the
// chakra being worked towards and the chakra a store offer requires.
class GlobalChackra : public ProtoGlobalVars {
public:
    using AmuletList = std::vector<std::shared_ptr<UserAmulet>>;

    explicit GlobalChackra(const Json& object = nullptr);

    std::int32_t id() const { return id_; }
    void id(std::int32_t value) { id_ = value; }
    const std::optional<std::string>& name() const { return name_; }
    void name(std::optional<std::string> value) { name_ = std::move(value); }
    std::int32_t zelvo() const { return zelvo_; }
    void zelvo(std::int32_t value) { zelvo_ = value; }
    std::int32_t free_spins() const { return free_spins_; }
    void free_spins(std::int32_t value) { free_spins_ = value; }
    const std::string& color() const { return color_; }
    void color(std::string value) { color_ = std::move(value); }
    const std::optional<std::string>& icon_image() const { return icon_image_; }
    void icon_image(std::optional<std::string> value) { icon_image_ = std::move(value); }
    const std::optional<std::string>& iconImage() const { return icon_image_; }
    const std::optional<std::string>& full_image() const { return full_image_; }
    void full_image(std::optional<std::string> value) { full_image_ = std::move(value); }
    const std::optional<std::string>& fullImage() const { return full_image_; }
    const std::optional<std::string>& mini_icon() const { return mini_icon_; }
    void mini_icon(std::optional<std::string> value) { mini_icon_ = std::move(value); }
    const std::optional<std::string>& miniIcon() const { return mini_icon_; }
    const std::optional<std::string>& tint_image() const { return tint_image_; }
    void tint_image(std::optional<std::string> value) { tint_image_ = std::move(value); }
    const std::optional<std::string>& tintImage() const { return tint_image_; }
    std::int32_t lacking_amount_of_zelvo() const { return lacking_amount_of_zelvo_; }
    void lacking_amount_of_zelvo(std::int32_t value) { lacking_amount_of_zelvo_ = value; }
    std::int32_t lackingAmountOfZelvo() const { return lacking_amount_of_zelvo_; }
    const std::string& description() const { return description_; }
    void description(std::string value) { description_ = std::move(value); }

    // None until written; writing builds one UserAmulet per element (null gives an empty list).
    const std::optional<AmuletList>& amulets() const { return amulets_; }
    void amulets(const Json& value);

    // Writing a share post that is not null registers it under "chackra_" + id (the first record
    // registered under that id stays) and keeps the registered post as `sharing_object`.
    const Json& share_object() const { return share_object_; }
    void share_object(const Json& value);
    const std::shared_ptr<SharingObject>& sharing_object() const { return sharing_object_; }

    std::string SHARING_OBJECT_ID;

    static const platform::json::PropertyTable<GlobalChackra>& properties();

protected:
    void copyFields(const Json& object) override;

private:
    std::int32_t id_ = 0;
    std::optional<std::string> name_;
    std::int32_t zelvo_ = 0;
    std::int32_t free_spins_ = 0;
    std::string color_ = "0x000";
    std::optional<std::string> icon_image_;
    std::optional<std::string> full_image_;
    std::optional<std::string> mini_icon_;
    std::optional<std::string> tint_image_;
    std::int32_t lacking_amount_of_zelvo_ = 0;
    std::string description_;
    std::optional<AmuletList> amulets_;
    Json share_object_;
    std::shared_ptr<SharingObject> sharing_object_;
};

}  // namespace zelvo
