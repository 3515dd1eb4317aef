/*
 * Stores the properties of a received gift, as a plain gift or as the base of an amulet gift; the
 * setters store the value without any announcement.
 */
#pragma once

#include "storage/gifts/IGift.h"
#include "storage/vo/Vo.h"

namespace zelvo {

// The virtual base gives `AmuletGiftVO` one `IGift`, shared with `IGiftAmulet`, instead of two.
class GiftVO : public Vo, public virtual IGift {
public:
    static constexpr const char* TYPE_AMULET = "amulet";
    static constexpr const char* TYPE_SILVER = "free_silver";
    static constexpr const char* TYPE_SILVER_SEND = "silver";

    GiftVO() = default;

    // Reads a gift record; the sender becomes a player of its own, wearing the amulet it wears.
    void parseServerResponse(const Json& record) override;

    std::int32_t transaction_id() const override { return transaction_id_; }
    void transaction_id(std::int32_t value) override { transaction_id_ = value; }
    const std::shared_ptr<IPlayer>& from_user() const override { return from_user_; }
    void from_user(std::shared_ptr<IPlayer> value) override { from_user_ = std::move(value); }
    std::int32_t amount() const override { return amount_; }
    void amount(std::int32_t value) override { amount_ = value; }
    std::int32_t created_at() const override { return created_at_; }
    void created_at(std::int32_t value) override { created_at_ = value; }
    const std::string& type() const override { return type_; }
    void type(std::string value) override { type_ = std::move(value); }

private:
    // Records without an id all keep 0, so a gift list holds at most one of them.
    std::int32_t transaction_id_ = 0;
    std::shared_ptr<IPlayer> from_user_;
    // One, not zero, when the record names no amount.
    std::int32_t amount_ = 1;
    std::int32_t created_at_ = 0;
    // Stays when the record sets no type. Whether an amulet gift is made depends on the record's
    // "amulet" key, not on this text.
    std::string type_ = TYPE_AMULET;
};

}  // namespace zelvo
