// The price line of an offer: the currency's icon and the price, the struck price and the red
// discount, centred on the line's origin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "gameViews/PopupWindows/shops/PriceElement.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/StorePackage.h"

namespace zelvo::test {
namespace {

using platform::json::Json;

// Each test builds one price line from a JSON record and compares its layout with widths measured
// on the line's own fields and on the coin picture, so the expected positions hold whatever the
// font or the art measures.
class PriceElementTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }

    // The StorePackage is a temporary that ends with the initClass statement, so everything the
    // tests read from the element is read after that package is gone.
    static std::shared_ptr<PriceElement> line(Json record) {
        auto element = std::make_shared<PriceElement>();
        element->initClass(StorePackage(record));
        return element;
    }
    // The width of the drawn text, not of the field: a price field is 50 wide whatever it says,
    // while the layout follows the text inside it.
    static double textWidth(const platform::canvas::GpuTextField& field) { return field.textBounds().width; }

    // Declared before the director, which takes it in its constructor; members are built in this
    // order and destroyed in the reverse one.
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
};

TEST_F(PriceElementTest, SilverWithADiscountShowsTheCoinTheStruckPriceAndTheRedDiscount) {
    auto e = line({{"price", 500}, {"currency", "Silver"}, {"discount_price", 400}});
    const double coin = MainTextureUI::createImgByName(MainTextureUI::GAME_SILVER_ICON)->width();
    // Every part is dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(e->priceIcon() && e->priceText() && e->discountIcon() && e->discountText() && e->strikeLine());
    EXPECT_TRUE(dynamic_cast<platform::display::Image*>(e->priceIcon().get()));
    EXPECT_EQ(e->priceIcon()->width(), coin);
    EXPECT_EQ(e->priceText()->text(), "500");
    EXPECT_EQ(e->priceText()->color(), *InterfaceVars::STORE_SLVER.color);
    EXPECT_EQ(e->discountText()->text(), "400");
    EXPECT_EQ(e->discountText()->color(), 0xFF0000u);
    // The stroke is 6 wider than the price's text. The two comparisons of x below only ask that it
    // covers the text from end to end, not how the 6 is shared between the sides.
    EXPECT_EQ(e->strikeLine()->width(), textWidth(*e->priceText()) + 6);
    EXPECT_EQ(e->strikeLine()->height(), 20);
    EXPECT_LE(e->strikeLine()->x(), e->priceText()->x());
    EXPECT_GE(e->strikeLine()->x() + e->strikeLine()->width(), e->priceText()->x() + textWidth(*e->priceText()));

    // Left to right from -h: coin, price, 7 pixels, coin, discount; h counts 6 for the gap.
    const double h = (coin + textWidth(*e->priceText()) + 6 + coin + textWidth(*e->discountText())) / 2;
    // With a coin of 20, a price of 30 and a discount of 28, h is (20 + 30 + 6 + 20 + 28) / 2 =
    // 52: the coin stands at -52, the price at -32, the second coin at 5 and the discount at 25.
    // The discount then ends at 53, one past h, because the gap is laid out as 7 and counted as 6.
    EXPECT_DOUBLE_EQ(e->halfWidth(), h);
    EXPECT_DOUBLE_EQ(e->priceIcon()->x(), -h);
    EXPECT_DOUBLE_EQ(e->priceText()->x(), -h + coin);
    EXPECT_DOUBLE_EQ(e->discountIcon()->x(), -h + coin + textWidth(*e->priceText()) + 7);
    EXPECT_DOUBLE_EQ(e->discountText()->x(), e->discountIcon()->x() + coin);
    EXPECT_TRUE(e->isFlattened());
}

TEST_F(PriceElementTest, TheIconFollowsTheCurrencyAndOnlyARealDiscountIsShown) {
    struct Case {
        const char* name;
        Json record;
        std::string icon;  // "$", "coin" or ""
        // The room the icon takes in the line, which for the dollar sign is 9 although its field
        // is 20 wide.
        double iconWidth;
        std::string price;
        std::uint32_t priceColour;
    };
    const double coin = MainTextureUI::createImgByName(MainTextureUI::GAME_SILVER_ICON)->width();
    const std::vector<Case> cases = {
        {"dollars", {{"price", 4.99}, {"currency", "USD"}}, "$", 9, "4.99", *InterfaceVars::STORE_USD.color},
        {"dollars, discount 0", {{"price", 4.99}, {"currency", "USD"}, {"discount_price", 0}}, "$", 9, "4.99",
         *InterfaceVars::STORE_USD.color},
        {"silver, discount null", {{"price", 1200}, {"currency", "Silver"}, {"discount_price", nullptr}}, "coin", coin,
         "1200", *InterfaceVars::STORE_SLVER.color},
        {"another currency", {{"price", 3}, {"currency", "EUR"}}, "", 0, "3", *InterfaceVars::STORE_SLVER.color},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = line(c.record);
        // A discount that is absent, 0 or null leaves out all three parts, so the line must not
        // reserve room for them either.
        EXPECT_FALSE(e->discountText());
        EXPECT_FALSE(e->discountIcon());
        EXPECT_FALSE(e->strikeLine());
        ASSERT_TRUE(e->priceText());
        EXPECT_EQ(e->priceText()->text(), c.price);
        EXPECT_EQ(e->priceText()->color(), c.priceColour);
        EXPECT_EQ(e->priceText()->width(), 50);
        EXPECT_EQ(e->priceText()->height(), 22);
        // A currency other than the two known ones gets no icon, yet its price still takes the
        // silver colour.
        if (c.icon.empty()) {
            EXPECT_FALSE(e->priceIcon());
        } else {
            ASSERT_TRUE(e->priceIcon());
            if (c.icon == "$") {
                // The cast gives null for a picture, so the assertion also proves that the sign is
                // drawn as text.
                auto* sign = dynamic_cast<platform::canvas::GpuTextField*>(e->priceIcon().get());
                ASSERT_TRUE(sign);
                EXPECT_EQ(sign->text(), "$");
                EXPECT_EQ(sign->width(), 20);
                EXPECT_EQ(sign->color(), *InterfaceVars::STORE_USD.color);
            }
        }
        // Only the icon and the price count here. A sign of 9 and a text of 31 give h = 20, with
        // the price at -11; without an icon the text alone is centred and starts at -h.
        const double h = (c.iconWidth + textWidth(*e->priceText())) / 2;
        EXPECT_DOUBLE_EQ(e->halfWidth(), h);
        EXPECT_DOUBLE_EQ(e->priceText()->x(), -h + c.iconWidth);
        if (e->priceIcon()) {
            EXPECT_DOUBLE_EQ(e->priceIcon()->x(), -h);
        }
    }
}

TEST_F(PriceElementTest, ADollarDiscountShowsTheSignInRed) {
    auto e = line({{"price", 9.99}, {"currency", "USD"}, {"discount_price", 4.99}});
    auto* sign = dynamic_cast<platform::canvas::GpuTextField*>(e->discountIcon().get());
    ASSERT_TRUE(sign);
    EXPECT_EQ(sign->text(), "$");
    // The sign takes the discount's red instead of the dollar colour it has beside a full price,
    // and keeps the same step of 9 to its number.
    EXPECT_EQ(sign->color(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(e->discountText()->x(), sign->x() + 9);
}

}  // namespace
}  // namespace zelvo::test
