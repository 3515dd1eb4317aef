// The sale against the stand-in server: what its control request chooses reaches the client as
// the sale it is (none, a null data, "errors" next to a valid data, a timed sale), its pictures
// load from the resource base (one that fails is left out) and its activation is recorded once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/support/GameDevServerFixture.h"
#include "gameViews/sales/SalesModel.h"
#include "gameViews/sales/vo/BaseSale.h"
#include "utils/DebugTrace.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"

namespace zelvo::test {
namespace {

class SalesDevServerTest : public GameDevServerFixture {
protected:
    // A new model's fetch, its pictures and its activation, run to their end; the sale once ready.
    std::shared_ptr<BaseSale> fetch(std::shared_ptr<SalesModel>& model) {
        model = std::make_shared<SalesModel>();
        std::shared_ptr<BaseSale> ready;
        model->addEventListener(SalesModel::SALE_READY, [&](platform::core::Event& event) {
            if (const auto* sale = event.dataAs<std::shared_ptr<BaseSale>>()) ready = *sale;
        });
        // The model's own trace tells when it has come to an end: no sale, ready, or failed.
        bool ended = false;
        DebugTrace::sink([&](const std::string& line) {
            if (line == "sale: no sale" || line.find(" ready, ") != std::string::npos || line.find(" failed: ") != std::string::npos)
                ended = true;
        });
        model->GetSalesFromServer();
        EXPECT_TRUE(rt.waitFor([&] { return ended; }, 10000));
        DebugTrace::sink(nullptr);
        return ready;
    }
};

TEST_F(SalesDevServerTest, TheServersChoiceReachesTheClientAsTheSaleItIs) {
    login("sales-device");
    struct Case {
        const char* name;
        Json choice;
        bool sale;
    };
    const std::vector<Case> cases = {
        {"the default: none", nullptr, false},
        {"a null data", Json{{"answer", "null"}}, false},
        {"errors next to a valid data", Json{{"answer", "errors"}, {"limited", 60}}, false},
        {"a timed sale of free spins", Json{{"answer", "sale"}, {"limited", 3600}, {"product", 802}, {"id", 72}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.choice.is_null()) server.control("POST", "game/sale", c.choice);
        std::shared_ptr<SalesModel> model;
        const auto sale = fetch(model);
        EXPECT_EQ(static_cast<bool>(sale), c.sale);
        if (!sale) {
            EXPECT_TRUE(server.control("GET", "game/sales")["activations"].empty());
            continue;
        }
        EXPECT_EQ(sale->id(), 72);
        EXPECT_EQ(sale->time_left(), 3600);
        ASSERT_TRUE(sale->background() && sale->image() && sale->icon());
        EXPECT_EQ(sale->background()->width, 700);
        // The content picture is as large as the window it is shown in from its top-left corner.
        EXPECT_EQ(sale->image()->width, 526);
        EXPECT_EQ(sale->image()->height, 432);
        EXPECT_DOUBLE_EQ(sale->icon()->width(), 72);
        ASSERT_TRUE(sale->store_package());
        ASSERT_EQ(sale->store_package()->items().size(), 1u);
        EXPECT_EQ(sale->store_package()->items()[0]->entity_name(), "free-spin");
        EXPECT_EQ(sale->store_package()->items()[0]->count(), 10);
        EXPECT_EQ(sale->store_package()->google_play_id(), "stand-in.sale.spins");
        const Json activations = server.control("GET", "game/sales")["activations"];
        ASSERT_EQ(activations.size(), 1u);
        EXPECT_EQ(activations[0]["sale_id"], 72);
        model->dispose();
    }
}

TEST_F(SalesDevServerTest, APictureThatFailsIsLeftOutAndARefusedActivationOffersNothing) {
    login("sales-device-2");
    server.control("POST", "game/sale", Json{{"answer", "sale"}, {"broken", "icon"}});
    std::shared_ptr<SalesModel> model;
    auto sale = fetch(model);
    ASSERT_TRUE(sale);
    EXPECT_FALSE(sale->icon());
    EXPECT_TRUE(sale->background() && sale->image());
    EXPECT_EQ(sale->time_left(), 0);
    model->dispose();

    server.addRule(Json{{"path", "/sales/71"}, {"action", "answer"}, {"body", {{"data", nullptr}, {"errors", {{"sale", "over"}}}}},
                        {"times", 1}});
    sale = fetch(model);
    EXPECT_FALSE(sale);
    ASSERT_TRUE(model->GetActiveSale());
    EXPECT_FALSE(model->GetActiveSale()->isActive());
    model->dispose();
}

}  // namespace
}  // namespace zelvo::test
