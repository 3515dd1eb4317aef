#pragma once

#include <vector>

#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/vo/Vo.h"

namespace zelvo {

// Holds the special amulets while their time runs; an amulet leaves the list when it expires.
class SpecialAmuletListVO : public Vo, public virtual ISpecialAmuletList {
public:
    static constexpr const char* AMULET_ADDED = "amulet_added";
    static constexpr const char* AMULET_REMOVED = "amulet_removed";

    SpecialAmuletListVO() = default;
    ~SpecialAmuletListVO() override;

    void add(const Json& record) override;
    void addAmuletVO(const std::shared_ptr<IAmulet>& amulet) override;
    const AmuletList& list() const override { return list_; }

    // A record holding "specialAmulets" replaces the amulets held, silently.
    void parseServerResponse(const Json& record) override;

private:
    void append(const std::shared_ptr<IAmulet>& amulet);
    void unwatchAll();
    void remove(const std::shared_ptr<IAmulet>& amulet);
    void expired(const std::shared_ptr<IAmulet>& amulet);

    AmuletList list_;
    std::vector<platform::core::ListenerId> watches_;  // one per entry of the list
};

}  // namespace zelvo
