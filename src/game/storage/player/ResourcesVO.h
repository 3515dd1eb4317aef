#pragma once

#include "platform/core/EventDispatcher.h"
#include "storage/amulet/SpecialAmuletListVO.h"
#include "storage/chakra/ChakraListVO.h"
#include "storage/player/IPlayerResources.h"
#include "storage/vo/Vo.h"

namespace zelvo {

class ResourcesVO : public Vo, public virtual IPlayerResources {
public:
    static constexpr const char* RESOURCE_UPDATE_ZELVO = "resource_update_zelvo";
    static constexpr const char* RESOURCE_UPDATE_SILVER = "resource_update_silver";
    static constexpr const char* RESOURCE_CHANGE_AMULET = "resource_change_amulet";
    static constexpr const char* AVAILABLE_TALISMAN_UPDATED = "AVAILABLE_TALISMAN_UPDATED";

    ResourcesVO();
    ~ResourcesVO() override;

    // Reads the balances, both amulets and the talismans without events, then the special-amulet
    // and chakra lists from the same record.
    void parseServerResponse(const Json& record) override;

    // Wears another amulet and announces it; none, or the worn one, does nothing.
    void changeAmulet(const std::shared_ptr<IAmulet>& amulet) override;
    const Talismans& available_talismans() const override { return available_talismans_; }
    // Appends the new entries, removes the first entry with the removed id, and announces
    // "AVAILABLE_TALISMAN_UPDATED" on every call.
    void UpdateAvailableTalismans(const Talismans& newTalisman = {},
                                  const std::optional<AvailableTalisman>& removedTalisman = std::nullopt) override;
    void UpdateAvailableTalismans(const AvailableTalisman& newTalisman,
                                  const std::optional<AvailableTalisman>& removedTalisman = std::nullopt) override;
    const std::shared_ptr<IAmulet>& good_zelvo_amulet() const override { return good_zelvo_amulet_; }
    void good_zelvo_amulet(const std::shared_ptr<IAmulet>& amulet) override;
    // Wears none and announces it, also when none was worn.
    void clearAmulet() override;
    std::shared_ptr<ISpecialAmuletList> special_amulets() const override { return special_amulets_; }
    // Balances announce on a different value: Zelvo points with {old, total, new}, silver with {old, new}.
    std::int32_t zelvo() const override { return zelvo_; }
    void zelvo(std::int32_t value) override;
    std::int32_t silver() const override { return silver_; }
    void silver(std::int32_t value) override;
    std::shared_ptr<IChakraList> chakras() const override { return chakras_; }
    const std::shared_ptr<IAmulet>& amulet() const override { return amulet_; }

private:
    // Follows one amulet's "expired"; assigning another amulet stops following the old one.
    class Watch {
    public:
        ~Watch() { reset(); }
        void follow(const std::shared_ptr<IAmulet>& amulet, ResourcesVO& owner);
        void reset();

    private:
        std::weak_ptr<IAmulet> amulet_;
        platform::core::ListenerId id_ = 0;
    };

    void wear(const std::shared_ptr<IAmulet>& amulet);
    void expired(const std::shared_ptr<IAmulet>& amulet);

    std::int32_t zelvo_ = 0;
    std::int32_t silver_ = 0;
    std::shared_ptr<SpecialAmuletListVO> special_amulets_ = std::make_shared<SpecialAmuletListVO>();
    std::shared_ptr<ChakraListVO> chakras_ = std::make_shared<ChakraListVO>();
    std::shared_ptr<IAmulet> amulet_;
    std::shared_ptr<IAmulet> good_zelvo_amulet_;
    Talismans available_talismans_;
    Watch amuletWatch_;
    Watch goodZelvoWatch_;
};

}  // namespace zelvo
