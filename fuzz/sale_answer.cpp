// The sale answer, as a whole body: the fetch's validity test and the sale record read from it;
// a valid sale's pictures (which fail here: no fetcher) and its activation, answered with the same
// body (a refusing one offers nothing); then the timed sale window built and freed on the sale.
// On hostile records, on the state right after a guest login.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/sales/SalesModel.h"
#include "gameViews/sales/vo/BaseSale.h"
#include "gameViews/sales/windows/SaleWindowData.h"
#include "gameViews/sales/windows/SalesTimeWindowModel.h"
#include "gameViews/sales/windows/SalesTimeWindowView.h"
#include "support/GameWorld.h"

using namespace zelvo;

namespace {
// Answers the open transfer whose URL ends with `path` (after the API base) with `body`.
bool answer(fuzz::GameWorld& world, const std::string& path, const std::string& body) {
    for (std::size_t i = 0; i < world.http->count(); ++i) {
        if (!world.http->at(i).open()) continue;
        if (world.http->request(i).url != std::string(fuzz::GameWorld::BASE) + path) continue;
        world.http->answer(i, 200, body);
        world.rt.runPosted();
        return true;
    }
    return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    auto& world = fuzz::GameWorld::get();
    world.guestLogin();
    const auto record = platform::json::Json::parse(body, nullptr, false);
    if (!record.is_discarded()) (void)SalesModel::holdsSale(record);

    auto model = std::make_shared<SalesModel>();
    std::shared_ptr<BaseSale> ready;
    model->addEventListener(SalesModel::SALE_READY, [&](platform::core::Event& event) {
        if (const auto* sale = event.dataAs<std::shared_ptr<BaseSale>>()) ready = *sale;
    });
    model->GetSalesFromServer();
    answer(world, "sales", body);
    for (int turn = 0; turn < 20 && model->queue(); ++turn) {
        world.rt.runPosted();
        world.rt.advance(1);
    }
    if (const auto sale = model->GetActiveSale()) answer(world, "sales/" + std::to_string(sale->id()), body);
    if (ready) {
        (void)ready->time_left();
        SaleWindowData window;
        window.sale = ready;
        window.time_left = ready->time_left();
        auto windowModel = std::make_shared<SalesTimeWindowModel>();
        auto view = std::make_shared<SalesTimeWindowView>();
        windowModel->initClass(view, std::any(window));
        view->initClass(std::any(window), windowModel);
        view->isEnableBuyAction(true);
        view->dispose();
        windowModel->dispose();
    }
    model->dispose();
    world.settle();
    return 0;
}
