// The popups that close a purchase: the three congratulations with their texts, "Back to game"
// and the close button, one popup per kind, and the payment error window whose "Close" only
// closes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/errors/server/payment/PaymentErrorView.h"
#include "gameViews/PopupWindows/errors/server/payment/PaymentsErrorController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationView.h"
#include "gameViews/PopupWindows/shops/SilverShopController.h"
#include "platform/controls/Button.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/SmallPopupBtnClose.h"
#include "ui/components/buttons/cButton.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {
namespace {

using platform::json::Json;

// A screen that counts its re-logins.
class ReloginCountingScreen : public GameMain {
public:
    // Replaces the base's re-login without calling it, so a test can tell that one was asked for
    // while nothing else happens.
    void ReLogin() override { ++relogins; }
    int relogins = 0;
};

// The one item is always named silver, also for the spins package: the plain congratulation prints
// the package's name, while the x5 and spins ones print the item's count with a word of their own.
std::shared_ptr<StorePackage> bought(const std::string& name, int count) {
    return std::make_shared<StorePackage>(
        Json{{"id", 402}, {"name", name}, {"items", Json::array({Json{{"id", 1}, {"entity_name", "silver"}, {"count", count}}})}});
}

// Popups are opened through the screen's real popup manager, so the tests see its rules at work:
// which window is on top, and when an open popup is handed back instead of a new one.
class PurchasePopupsTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }
    void SetUp() override { build(); }

    // Null when the manager returns something other than a congratulation. If a matching popup is
    // already open, the result is that one, with its old package.
    std::shared_ptr<BuyCongratulationController> open(const PopupKind& kind, std::shared_ptr<StorePackage> package) {
        return std::dynamic_pointer_cast<BuyCongratulationController>(screen->popupWindows()->createPopub(kind, package));
    }
    // Compares by identity, so a second popup of the same kind would not count as this one.
    bool isOpen(const std::shared_ptr<ProtoPopupController>& popup) const {
        const auto& open = screen->popupWindows()->windows();
        return std::find(open.begin(), open.end(), popup) != open.end();
    }
    // Sends the button's event directly, without a touch on the stage, so the result does not
    // depend on where the button lies or on what covers it.
    static void press(BigGoldButton& button) { button.dispatchEventWith(platform::controls::Button::TRIGGERED); }
};

TEST_F(PurchasePopupsTest, EachCongratulationSaysWhatWasBought) {
    struct Row {
        // A reference into the manager's static kinds, which outlive the table.
        const PopupKind& kind;
        std::shared_ptr<StorePackage> package;
        std::vector<std::string> texts;
        double width, height, size;  // of the first text
    };
    const std::vector<Row> rows = {
        {PopupWindowsController::BUY_CONGRATULATION, bought("Silver 5000", 5000),
         {"You\u2019ve just bought Silver 5000.", "Good luck changing your zelvo!"}, 200, 100, 22},
        {PopupWindowsController::BUY_X5_CONGRATULATION, bought("Five-fold bonus", 5000), {"You've bought 5000 silver"}, 220,
         100, 25},
        {PopupWindowsController::BUY_SPINS_CONGRATULATION, bought("Free spins", 5), {"You've bought 5 spins"}, 220, 100, 25},
        {PopupWindowsController::BUY_SPINS_CONGRATULATION, nullptr, {"You've bought 0 spins"}, 220, 100, 25},
        {PopupWindowsController::BUY_CONGRATULATION, nullptr, {"You\u2019ve just bought .", "Good luck changing your zelvo!"},
         200, 100, 22},
    };
    // The rows with a null package show the fallback: the count becomes 0 and the name empty,
    // which leaves the sentence "You've just bought ." with nothing before its full stop.
    for (const auto& row : rows) {
        auto popup = open(row.kind, row.package);
        ASSERT_TRUE(popup);
        SCOPED_TRACE(row.texts[0]);
        EXPECT_EQ(popup->package(), row.package);
        std::vector<std::string> texts;
        for (const auto& field : popup->info()) texts.push_back(field->text());
        EXPECT_EQ(texts, row.texts);
        const auto& first = *popup->info()[0];
        EXPECT_EQ(first.width(), row.width);
        EXPECT_EQ(first.height(), row.height);
        EXPECT_EQ(first.fontSize(), row.size);
        EXPECT_EQ(first.color(), 0xFFFFFFu);
        EXPECT_EQ(first.hAlign(), platform::canvas::TextAlign::Center);
        // Only the plain congratulation has a second text, smaller and below the first.
        if (texts.size() > 1) {
            EXPECT_EQ(popup->info()[1]->fontSize(), 16);
            EXPECT_GT(popup->info()[1]->y(), first.y());
        }
        // The window: 317 by 342, centred, its header 250 by 40, the one button "Back to game".
        const auto& view = dynamic_cast<BuyCongratulationView&>(*popup->view());
        EXPECT_EQ(popup->model()->width(), 317);
        EXPECT_EQ(popup->model()->height(), 342);
        // The division is done in whole numbers: 783 / 2 gives 391, and with the 8 the window
        // stands at x 399; in the same way y is 191 + 8 = 199. The header's x below keeps its
        // half, 33.5.
        EXPECT_EQ(view.x(), (1100 - 317) / 2 + 8);
        EXPECT_EQ(view.y(), (724 - 342) / 2 + 8);
        ASSERT_TRUE(view.header());
        EXPECT_EQ(view.header()->width(), 250);
        EXPECT_EQ(view.header()->height(), 40);
        EXPECT_EQ(view.header()->x(), (317 - 250) / 2.0);
        EXPECT_EQ(popup->backButton()->label(), "Back to game");
        // Has to happen before the next row, since the manager would otherwise hand back this
        // popup, with this row's texts, for a matching kind.
        screen->popupWindows()->dellPopub(popup);
    }
}

TEST_F(PurchasePopupsTest, BackToGameAlsoClosesAnOpenSilverShopTheCloseButtonAndEscapeOnlyTheCongratulation) {
    const auto popups = screen->popupWindows();
    // Without a shop.
    auto alone = open(PopupWindowsController::BUY_CONGRATULATION, bought("Silver 1000", 1000));
    int closes = 0;
    alone->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    press(*alone->backButton());
    // One press must announce the closing exactly once, although the button both acts and closes
    // its own popup.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popups->popupOpen());

    // Over the shop: "Back to game" closes both.
    auto shop = popups->createPopub(PopupWindowsController::SILVER_STORES);
    // The shop is found through this static pointer, which has to be null again once the shop is
    // closed, as checked below.
    EXPECT_EQ(SilverShopController::silverShop(), shop.get());
    press(*open(PopupWindowsController::BUY_CONGRATULATION, bought("Silver 1000", 1000))->backButton());
    EXPECT_FALSE(popups->popupOpen());
    EXPECT_EQ(SilverShopController::silverShop(), nullptr);

    // The close button and Escape leave the shop open.
    shop = popups->createPopub(PopupWindowsController::SILVER_STORES);
    auto byButton = open(PopupWindowsController::BUY_X5_CONGRATULATION, bought("Five-fold bonus", 2500));
    // Calls the click handler itself, which stands for a finished click on the button.
    byButton->closeButton()->buttonClick()();
    EXPECT_FALSE(isOpen(byButton));
    EXPECT_TRUE(isOpen(shop));
    auto byEscape = open(PopupWindowsController::BUY_SPINS_CONGRATULATION, bought("Free spins", 5));
    // 27 is the key code of Escape. It reaches the top window only, so the shop underneath
    // survives.
    director.stage().keyUp(27);
    EXPECT_FALSE(isOpen(byEscape));
    EXPECT_TRUE(isOpen(shop));
    EXPECT_EQ(SilverShopController::silverShop(), shop.get());
}

TEST_F(PurchasePopupsTest, OnePopupPerKindCountingADerivedKindAsItsBase) {
    const auto popups = screen->popupWindows();
    auto x5 = open(PopupWindowsController::BUY_X5_CONGRATULATION, bought("Five-fold bonus", 2500));
    auto asked = popups->createPopub(PopupWindowsController::BUY_CONGRATULATION, bought("Silver 1000", 1000));
    // The x5 popup derives from the plain one, so it answers a request for the base kind. The new
    // package is dropped with the request, and the text below still names 2500.
    EXPECT_EQ(asked, x5);
    EXPECT_EQ(popups->windows().size(), 1u);
    EXPECT_EQ(x5->info()[0]->text(), "You've bought 2500 silver");
    popups->dellPopub(x5);

    const Json message{{"message", "Cannot complete<br>your request."}};
    auto first = popups->createPopub(PopupKind::of<PaymentsErrorController>(), message);
    auto second = popups->createPopub(PopupKind::of<PaymentsErrorController>(), Json{{"message", "Another"}});
    // The second message is lost in the same way: the window keeps the text it was opened with.
    EXPECT_EQ(first, second);
    EXPECT_EQ(popups->windows().size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<PaymentsErrorController>(first)->message(), "Cannot complete<br>your request.");
}

class PaymentErrorPopupTest : public PurchasePopupsTest {
protected:
    // Replaces the parent's SetUp instead of extending it, so that only one screen is built, and
    // that one counts.
    void SetUp() override { counting = build<ReloginCountingScreen>(); }
    std::shared_ptr<ReloginCountingScreen> counting;
};

TEST_F(PaymentErrorPopupTest, ThePaymentErrorShowsTwoLinesAndCloseOnlyClosesIt) {
    auto popup = std::dynamic_pointer_cast<PaymentsErrorController>(screen->popupWindows()->createPopub(
        PopupKind::of<PaymentsErrorController>(), Json{{"message", "Cannot complete<br>your request."}}));
    ASSERT_TRUE(popup);
    auto& view = dynamic_cast<PaymentErrorView&>(*popup->view());
    // The <br> in the message must become a real line break, counted in the laid-out text.
    EXPECT_EQ(view.description()->nativeField().numLines(), 2);
    EXPECT_EQ(view.button()->view()->text(), "Close");
    EXPECT_EQ(popup->popupType, ProtoPopupController::SYSTEM_TYPE);
    int closes = 0;
    popup->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    view.button()->buttonClick()();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    // Closing this error must leave the session alone; the counter would show a re-login that came
    // with the button.
    EXPECT_EQ(counting->relogins, 0);
}

}  // namespace
}  // namespace zelvo
