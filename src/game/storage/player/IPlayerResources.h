/*
 * Declares how the rest of the client reads and changes what a player owns, without tying it to an
 * implementation. PlayerVO hands the object out as a shared pointer and uses the two balance
 * accessors to subtract winnings not yet shown.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/amulet/IAmulet.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/chakra/IChakraList.h"
#include "storage/vo/IVo.h"

namespace zelvo {

// A talisman the player owns and may put on: the amulet id and the address of its small picture.
struct AvailableTalisman {
    std::int32_t id = 0;
    std::string image;

    // Compares both fields, so two entries with the same id but different pictures are unequal.
    bool operator==(const AvailableTalisman&) const = default;
};

// A player's balances, worn and good-points amulets, special amulets, chakras and talismans.
class IPlayerResources : public virtual IVo {
public:
    using Talismans = std::vector<AvailableTalisman>;

    ~IPlayerResources() override = default;
    virtual void changeAmulet(const std::shared_ptr<IAmulet>& amulet) = 0;
    virtual const Talismans& available_talismans() const = 0;
    // A call without arguments picks this overload, because the one for a single talisman has a
    // required first parameter. The defaults come from the static type of the caller's pointer, so
    // an override should not declare other ones.
    virtual void UpdateAvailableTalismans(const Talismans& newTalisman = {},
                                          const std::optional<AvailableTalisman>& removedTalisman = std::nullopt) = 0;
    virtual void UpdateAvailableTalismans(const AvailableTalisman& newTalisman,
                                          const std::optional<AvailableTalisman>& removedTalisman = std::nullopt) = 0;
    virtual const std::shared_ptr<IAmulet>& good_zelvo_amulet() const = 0;
    virtual void good_zelvo_amulet(const std::shared_ptr<IAmulet>& amulet) = 0;
    virtual void clearAmulet() = 0;
    virtual std::shared_ptr<ISpecialAmuletList> special_amulets() const = 0;
    virtual std::int32_t zelvo() const = 0;
    virtual void zelvo(std::int32_t value) = 0;
    virtual std::int32_t silver() const = 0;
    virtual void silver(std::int32_t value) = 0;
    virtual std::shared_ptr<IChakraList> chakras() const = 0;
    virtual const std::shared_ptr<IAmulet>& amulet() const = 0;
};

}  // namespace zelvo
