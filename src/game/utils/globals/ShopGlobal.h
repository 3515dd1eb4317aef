#pragma once

#include <memory>
#include <vector>

#include "utils/globals/StorePackage.h"

namespace zelvo {

// The store catalogue: the amulet store's offers (shop 1) and the silver shop's (shop 3), each
// list replaced whole by its store answer, in the answer's order.
class ShopGlobal {
public:
    using PackageList = std::vector<std::shared_ptr<StorePackage>>;

    const PackageList& amulets() const { return amulets_; }
    void amulets(PackageList value) { amulets_ = std::move(value); }
    const PackageList& silver() const { return silver_; }
    void silver(PackageList value) { silver_ = std::move(value); }

private:
    PackageList amulets_;
    PackageList silver_;
};

}  // namespace zelvo
