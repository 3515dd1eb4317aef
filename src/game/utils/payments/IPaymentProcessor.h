#pragma once

#include <memory>
#include <string>

namespace zelvo {

class IPaymentResponder;
class StorePackage;

// One purchase on one payment road. A new processor is made for every purchase; it keeps the
// package and the responder until the purchase has ended, and is not used again.
class IPaymentProcessor {
public:
    virtual ~IPaymentProcessor() = default;
    // The store product id being bought: "" until `make` accepted a package (always "" on the
    // social network's road).
    virtual const std::string& id() const = 0;
    // The package given to `make`; on the store roads none when `make` refused it.
    virtual const std::shared_ptr<StorePackage>& storePackage() const = 0;
    // Starts the purchase; its end reaches the responder only.
    virtual void make(std::shared_ptr<StorePackage> package, std::shared_ptr<IPaymentResponder> responder) = 0;
};

}  // namespace zelvo
