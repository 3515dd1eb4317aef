// The game server's answer to a purchase's verification, as a whole body, on each payment road:
// the first byte chooses the road (iOS store, Android billing, the pay dialog), the rest is the
// answer of the verification (or of the payment check). The recovery of unfinished purchases
// then verifies what the answer left unfinished, with the same answer.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "support/GameWorld.h"
#include "utils/globals/StorePackage.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/payments/PaymentsRecovery.h"
#include "utils/payments/StorePurchases.h"

using namespace zelvo;

namespace {
class QuietResponder : public IPaymentResponder {
public:
    void onSuccess(const fuzz::Json&, const std::shared_ptr<IPaymentProcessor>&) override {}
    void onFail(const fuzz::Json&, const std::shared_ptr<IPaymentProcessor>&) override {}
    void onDeferred(const fuzz::Json&, const std::shared_ptr<IPaymentProcessor>&) override {}
};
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
    auto package = std::make_shared<StorePackage>(
        fuzz::Json{{"id", 401}, {"apple_in_app_id", "p"}, {"google_play_id", "p"}, {"url_package", "http://o/401"}});
    PaymentsProcessor::getInstance().makePayment(package, std::make_shared<QuietResponder>());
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
