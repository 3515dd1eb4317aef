/*
 * Declares read and write access to a gift's properties, the common ground of plain and amulet
 * gifts.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "storage/vo/IVo.h"

namespace zelvo {

// A declaration is enough for a shared pointer; code that uses the sender's members needs the
// player's header.
class IPlayer;

// A gift another player sent: an amulet, free silver or silver.
class IGift : public virtual IVo {
public:
    ~IGift() override = default;
    // The key by which a gift list finds, removes and refuses duplicate gifts.
    virtual std::int32_t transaction_id() const = 0;
    virtual void transaction_id(std::int32_t value) = 0;
    virtual const std::shared_ptr<IPlayer>& from_user() const = 0;
    virtual void from_user(std::shared_ptr<IPlayer> value) = 0;
    virtual std::int32_t amount() const = 0;
    virtual void amount(std::int32_t value) = 0;
    virtual std::int32_t created_at() const = 0;
    virtual void created_at(std::int32_t value) = 0;
    virtual const std::string& type() const = 0;
    virtual void type(std::string value) = 0;
};

}  // namespace zelvo
