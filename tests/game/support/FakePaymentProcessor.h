#pragma once

#include <memory>
#include <string>
#include <utility>

#include "utils/payments/IPaymentProcessor.h"

namespace zelvo::test {

// A payment road that records each purchase and lets the test end it.
class FakeProcessor : public IPaymentProcessor {
public:
    std::shared_ptr<StorePackage> package;
    std::shared_ptr<IPaymentResponder> responder;
    const std::string& id() const override { return id_; }
    const std::shared_ptr<StorePackage>& storePackage() const override { return package; }
    void make(std::shared_ptr<StorePackage> p, std::shared_ptr<IPaymentResponder> r) override {
        package = std::move(p);
        responder = std::move(r);
    }

private:
    std::string id_;
};

}  // namespace zelvo::test
