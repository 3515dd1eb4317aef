// The game server's answer to a purchase's verification, as a whole body, on each payment road:
// the first byte chooses the road (iOS store, Android billing, the pay dialog; its value modulo 3)
// and the responder that grants the purchase (the value divided by 3, modulo 6: none, or one of
// the five), the rest is the answer of the verification (or of the payment check). The recovery
// of unfinished purchases then verifies what the answer left unfinished, with the same answer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/GameWorld.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/PaymentsRecovery.h"
#include "utils/payments/StorePurchases.h"
#include "utils/payments/responders/AmuletItemResponder.h"
#include "utils/payments/responders/BuySaleResponder.h"
#include "utils/payments/responders/BuySpinResponder.h"
#include "utils/payments/responders/BuyX5Responder.h"
#include "utils/payments/responders/SilverItemResponder.h"

using namespace zelvo;

namespace {
class QuietResponder : public IPaymentResponder {
public:
    void onSuccess(const fuzz::Json&, const std::shared_ptr<IPaymentProcessor>&) override {}
    void onFail(const fuzz::Json&, const std::shared_ptr<IPaymentProcessor>&) override {}
    void onDeferred(const fuzz::Json&, const std::shared_ptr<IPaymentProcessor>&) override {}
};

std::shared_ptr<IPaymentResponder> responderOf(int which) {
    switch (which) {
    case 1: return std::make_shared<SilverItemResponder>();
    case 2: return std::make_shared<AmuletItemResponder>();
    case 3: return std::make_shared<BuySaleResponder>();
    case 4: return std::make_shared<BuySpinResponder>();
    case 5: {
        auto x5 = std::make_shared<BuyX5Responder>();
        x5->x5Value(500);
        return x5;
    }
    default: return std::make_shared<QuietResponder>();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    auto& world = fuzz::GameWorld::get();
    world.guestLogin();
    StorePurchases::getInstance().reset();
    const int road = data[0] % 3;
    world.app.platform(road == 0 ? "iphone" : "android");
    world.app.prepareStoreBilling();
    if (road == 2) world.app.androidBilling()->supported(false);
    world.app.socialSdk().transport([](const std::string&, const std::string&, const platform::device::SocialSdk::Params&,
                                       platform::device::SocialSdk::TransportReply reply) { reply(200, R"({"id": "9001"})", ""); });
    world.rt.advance(1);
    const std::string_view body(reinterpret_cast<const char*>(data + 1), size - 1);
    const char* path = road == 0 ? "payments/apple-transaction" : road == 1 ? "payments/google-transaction" : "payments/check-status/";
    auto package = std::make_shared<StorePackage>(fuzz::Json{
        {"id", 401},
        {"name", "Silver 1000"},
        {"apple_in_app_id", "p"},
        {"google_play_id", "p"},
        {"url_package", "http://o/401"},
        {"items",
         {{{"id", 1}, {"entity_name", "silver"}, {"count", 1000}},
          {{"id", 42}, {"entity_name", "amulet"}, {"type", 2}, {"limited_time", 86400}, {"count", 1}}}}});
    PaymentsProcessor::getInstance().makePayment(package, responderOf(data[0] / 3 % 6));
    world.rt.advance(1);
    // The answer must have reached the client: otherwise this target tests nothing.
    if (!world.serve(path, body)) __builtin_trap();
    if (auto* recovery = world.app.paymentsRecovery()) {
        recovery->afterLogin();
        world.rt.advance(1);
        world.serve(path, body);
    }
    return 0;
}
