// Buying an amulet for silver from the store: the confirmation and not-enough-silver popups, the
// purchase's answer bound to its own package, and the to-unlock bubble of a locked column.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/PopupWindows/shops/AmuletStoreFixture.h"
#include "game/gameViews/SpinWindows.h"
#include "gameViews/PopupWindows/shops/AmuletStoreView.h"
#include "gameViews/PopupWindows/shops/ConfirnBuyController.h"
#include "gameViews/PopupWindows/shops/ConfirnBuyModel.h"
#include "gameViews/PopupWindows/shops/ConfirnBuyView.h"
#include "gameViews/PopupWindows/shops/NotEnoughtSilverController.h"
#include "gameViews/PopupWindows/shops/PopupSprite.h"
#include "gameViews/PopupWindows/shops/PriceElement.h"
#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"
#include "gameViews/PopupWindows/shops/TextYouHave.h"
#include "gameViews/PopupWindows/shops/ToUnlockYouNeedController.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmulets.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsModel.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoController.h"
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "ui/components/buttons/cButtonWithTwoFonts.h"
#include "ui/components/buttons/SmallPopupBtnClose.h"
#include "ui/components/buttons/vButtonWithTwoFonts.h"
#include "game/ui/components/buttons/LabelShadows.h"
#include "utils/connections/serverBridges/StoresBuyPackage.h"

namespace zelvo::test {
namespace {

// The tests play a purchase through to its end: a popup is opened, a button pressed, and the fake
// server's answer given by hand. This lets them look at the state between the sending, the status
// and the body.
class SilverPurchaseTest : public AmuletStoreTest {
protected:
    void SetUp() override {
        AmuletStoreTest::SetUp();
        // Every sum below starts from 5000 silver. An offer without a price of its own costs 1000,
        // so a full-price purchase leaves 4000.
        player(5000, 25);
    }

    std::shared_ptr<ConfirnBuyController> confirm(const std::shared_ptr<StorePackage>& package,
                                                  const PopupKind& kind = PopupWindowsController::CONFIRM_BY) {
        // The popup for too little silver derives from the confirmation, so one cast serves both
        // kinds.
        return std::dynamic_pointer_cast<ConfirnBuyController>(screen->popupWindows()->createPopub(kind, package));
    }
    static std::shared_ptr<StorePackage> package(const Json& record) { return std::make_shared<StorePackage>(record); }
    static void press(cButton& button) {
        // An assertion here leaves only this helper, not the test that called it; it keeps an
        // empty handler from being called.
        ASSERT_TRUE(button.buttonClick());
        button.buttonClick()();
    }
    // A button's label as shown: its text, and the second line of a two-line button.
    static std::string label(const cButton& button) {
        std::string text = button.view()->text();
        // The cast tells a two-line button from a plain one. An empty second line adds no line
        // break, so a button of either sort can read just "BUY".
        if (const auto two = std::dynamic_pointer_cast<vButtonWithTwoFonts>(button.view()))
            if (const auto& second = two->secondField(0); second && !second->text().empty()) text += "\n" + second->text();
        return text;
    }

    // The purchases sent, in order.
    std::vector<std::size_t> purchases() const { return sentTo("stores/buy-package/"); }
    // Delivers the answer and then runs the work it has posted; without the second step a test
    // would look at the state too early.
    void answer(std::size_t sent, int status, const Json& body) {
        fake->answer(sent, status, body.dump());
        rt.runPosted();
    }
    // The number on the profile's label, which can differ from the stored silver while the label
    // is counting towards it.
    std::string shownSilver() const { return screen->userProfile()->silver()->view()->valueLabel()->text(); }
    // The amulet as the server sends it after a purchase. Type 2 is the special sort, and only
    // that one carries a running time.
    static Json amuletRecord(int id, int type) {
        Json record{{"id", id}, {"name", "Amulet " + std::to_string(id)}, {"type_amulet", type}};
        if (type == 2) record["timer_seconds"] = 3600;
        return record;
    }
};

TEST_F(SilverPurchaseTest, TheConfirmationShowsItsPartsInOrderAndTheNotEnoughPopupChangesHeadlineAndButton) {
    const auto bought = package(offer(1, 50, 1, {{"discount_price", 800}}, {{"name", "Luck charm"}}));
    auto popup = confirm(bought);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->package(), bought);
    EXPECT_EQ(popup->model()->width(), 317);
    EXPECT_EQ(popup->model()->height(), 342);
    // The window's middle is the project's middle, moved by 8; the vertical place follows the same
    // rule from the height of 724.
    EXPECT_EQ(popup->view()->x(), (InterfaceVars::progectWidth() - 317) / 2 + 8);
    EXPECT_EQ(popup->view()->y(), (724 - 342) / 2 + 8);
    const auto view = popup->confirmView();
    ASSERT_TRUE(view->back() && view->line() && popup->closeButton());
    EXPECT_EQ(popup->funds()->youHave()->text(), "You have  ");
    EXPECT_EQ(popup->funds()->amount()->text(), "5000 coins");
    EXPECT_EQ(popup->funds()->toSpend()->text(), " to spend.");
    EXPECT_EQ(popup->funds()->amount()->color(), InterfaceVars::STORE_POPUP_CONFIRM3.color);
    EXPECT_EQ(popup->headline()->text(), "Confirm your purchase");
    EXPECT_EQ(popup->headline()->width(), 310);
    EXPECT_EQ(popup->headline()->height(), 20);
    // The picture is the same element the store's columns use, but here it must not react to
    // clicks.
    EXPECT_FALSE(popup->picture()->isClickable());
    EXPECT_EQ(popup->picture()->id(), 50);
    EXPECT_EQ(popup->itemName()->text(), "Luck charm");
    EXPECT_EQ(popup->description()->text(), "Luck");
    EXPECT_EQ(popup->description()->width(), 217);
    ASSERT_TRUE(popup->price());
    EXPECT_EQ(label(*popup->cancelButton()), "CANCEL");
    EXPECT_EQ(label(*popup->okButton()), "BUY");
    EXPECT_TRUE(std::dynamic_pointer_cast<cButtonWithTwoFonts>(popup->okButton()));
    expectLabelShadows(*popup->cancelButton(), LabelKind::Gold);
    expectLabelShadows(*popup->okButton(), LabelKind::Gold);
    EXPECT_LT(popup->cancelButton()->x(), popup->okButton()->x());
    // Top to bottom, in the order they were added.
    const std::vector<double> ys = {popup->funds()->y(), view->line()->y(), popup->headline()->y(), popup->picture()->y(),
                                    popup->itemName()->y(), popup->description()->y(), popup->price()->y(),
                                    popup->okButton()->y()};
    // Strictly increasing, so two parts on the same height would fail too. Cancel is not in the
    // list, as it is compared with the other button by x alone.
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_LT(ys[i - 1], ys[i]) << i;
    std::vector<const platform::display::DisplayObject*> order;
    // Compares the children by address, which catches a part that is missing, doubled or added in
    // another place.
    for (int i = 0; i < view->numChildren(); ++i) order.push_back(view->getChildAt(i).get());
    const std::vector<const platform::display::DisplayObject*> expected = {
        view->back().get(),         popup->closeButton().get(), popup->funds().get(),  view->line().get(),
        popup->headline().get(),    popup->picture().get(),     popup->itemName().get(), popup->description().get(),
        popup->price().get(),       popup->cancelButton().get(), popup->okButton().get()};
    EXPECT_EQ(order, expected);
    // The confirmation has to go first, because the manager can hand back an open popup of a
    // related kind instead of making a new one.
    closePopups();

    auto short_ = confirm(bought, PopupWindowsController::NOT_ENOUGTH_SILVER);
    ASSERT_TRUE(std::dynamic_pointer_cast<NotEnoughtSilverController>(short_));
    EXPECT_EQ(short_->headline()->text(), "Not enough silver to buy");
    EXPECT_EQ(short_->headline()->height(), 30);
    EXPECT_EQ(short_->headline()->color(), InterfaceVars::STORE_POPUP_NOT_ENOUGTH.color);
    EXPECT_EQ(label(*short_->cancelButton()), "CANCEL");
    EXPECT_EQ(label(*short_->okButton()), "GET COINS");
    expectLabelShadows(*short_->cancelButton(), LabelKind::Gold);
    expectLabelShadows(*short_->okButton(), LabelKind::Purple);
    EXPECT_EQ(short_->funds()->amount()->text(), "5000 coins");
    // The same number of parts as in the confirmation: this popup changes texts and colours but
    // adds and removes nothing.
    EXPECT_EQ(short_->confirmView()->numChildren(), 11);
}

TEST_F(SilverPurchaseTest, BuyNamesTheTimeABoughtCopyLasts) {
    struct Case {
        // Seconds. From 3600 on the label counts whole hours and never turns to days, so 25 * 3600
        // reads 25 hours. Below that it counts whole minutes, rounded down: 3599 gives 59 and 59
        // gives 0. Only 0 itself leaves out the second line.
        int limited;
        std::string label;
    };
    for (const auto& c : std::vector<Case>{{7200, "BUY\nfor 2 hours"},
                                           {25 * 3600, "BUY\nfor 25 hours"},
                                           {3599, "BUY\nfor 59 min"},
                                           {59, "BUY\nfor 0 min"},
                                           {0, "BUY"}}) {
        SCOPED_TRACE(c.limited);
        auto popup = confirm(package(offer(1, 50, 2, {}, {{"limited_time", c.limited}})));
        EXPECT_EQ(label(*popup->okButton()), c.label);
        closePopups();
    }
}

TEST_F(SilverPurchaseTest, TheFundsLineKeepsTheSilverOfTheOpeningAndStaysCentred) {
    auto popup = confirm(package(offer(1, 50, 1)));
    // The silver changes behind the open popup. The line must go on showing the amount it was
    // opened with, even after some frames.
    current()->resources()->silver(1234);
    frames(3);
    const auto& funds = *popup->funds();
    EXPECT_EQ(funds.amount()->text(), "5000 coins");
    const auto view = popup->confirmView();
    // The line's middle on the popup's middle, the three texts side by side without overlap.
    const auto centred = [&] {
        // All bounds are taken in the popup's own coordinates, where the middle is 158.5. The
        // outer ends of the first and last text give the line's middle, and the tolerance allows
        // for rounding in the measured widths.
        const auto left = funds.youHave()->getBounds(view.get());
        const auto right = funds.toSpend()->getBounds(view.get());
        EXPECT_NEAR((left.x + right.x + right.width) / 2, 317 / 2.0, 0.01);
        EXPECT_LE(left.x + left.width, funds.amount()->getBounds(view.get()).x);
        EXPECT_LE(funds.amount()->getBounds(view.get()).x + funds.amount()->width(), right.x);
    };
    centred();
    // A text that measures itself anew while the window shows is centred again on the next frame.
    funds.amount()->text("1234567890 coins");
    frames(2);
    centred();
}

TEST_F(SilverPurchaseTest, EachButtonSendsItsAnalyticsAndEscapeAndGetCoinsNone) {
    auto store = openWith(Json::array({offer(7, 50, 1)}));
    // The package object from the shop itself, since the store is later asked for this very
    // object.
    const auto bought = MainServerVars::shop()->amulets()[0];
    const std::string amulet = "{\"amulet\":\"Amulet 50\"}";
    struct Case {
        std::string pressed;
        const PopupKind& kind;
        // What the press must report, complete and in order; an empty list demands silence.
        std::vector<std::string> events;
        std::string top;
    };
    const std::vector<Case> cases = {
        {"buy", PopupWindowsController::CONFIRM_BY, {"store_popup confirmpurchase_buy " + amulet}, "STORES"},
        {"cancel", PopupWindowsController::CONFIRM_BY, {"store_popup confirmpurchase_cancel " + amulet}, "STORES"},
        {"close", PopupWindowsController::CONFIRM_BY, {"store_popup confirmpurchase_close " + amulet}, "STORES"},
        {"escape", PopupWindowsController::CONFIRM_BY, {}, "STORES"},
        {"cancel", PopupWindowsController::NOT_ENOUGTH_SILVER, {"store_popup confirmpurchase_cancel " + amulet}, "STORES"},
        {"close", PopupWindowsController::NOT_ENOUGTH_SILVER, {"store_popup confirmpurchase_close " + amulet}, "STORES"},
        {"escape", PopupWindowsController::NOT_ENOUGTH_SILVER, {}, "STORES"},
        {"coins", PopupWindowsController::NOT_ENOUGTH_SILVER, {}, "SILVER_STORES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed + (c.kind == PopupWindowsController::CONFIRM_BY ? " in the confirmation" : " when short"));
        auto popup = confirm(bought, c.kind);
        // The fake server keeps the requests of earlier cases, so only the growth of this number
        // says anything about the current one.
        const std::size_t sent = purchases().size();
        // Cleared after the popup has opened, so that events sent by the opening are not taken for
        // those of the button.
        events.clear();
        if (c.pressed == "buy" || c.pressed == "coins") press(*popup->okButton());
        if (c.pressed == "cancel") press(*popup->cancelButton());
        if (c.pressed == "close") popup->closeButton()->buttonClick()();
        if (c.pressed == "escape") director.stage().keyUp(27);
        // The test still holds the popup, so it can be asked after the manager has let go of it.
        EXPECT_TRUE(popup->disposed()) << "the popup is gone";
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(topKind(), c.top);
        // Only BUY makes the store remember the package; any other way out must leave its memory
        // empty.
        EXPECT_EQ(store->buyAmulet() == bought, c.pressed == "buy");
        EXPECT_EQ(purchases().size(), sent + (c.pressed == "buy" ? 1u : 0u));
        if (c.pressed == "buy") {
            // The request carries the id of the package, 7, and not that of the amulet in it, 50.
            EXPECT_EQ(valueOf(fake->request(purchases().back()).query, "id"), "7");
            EXPECT_NE(fake->request(purchases().back()).url.find("stores/buy-package/7"), std::string::npos);
            // Ends the purchase with a failure: no silver is taken, and no command stays open that
            // would hold back a later one.
            answer(purchases().back(), 500, "{}");
            // The next cases expect an empty memory, so this one is wiped by hand.
            store->buyAmulet(nullptr);
        }
        // GET COINS has opened the silver shop over the store; without removing it the later cases
        // would start with the wrong window on top.
        if (topKind() == "SILVER_STORES") screen->popupWindows()->dellPopub(screen->popupWindows()->windows().back());
    }
}

TEST_F(SilverPurchaseTest, TheAnswersStatusChargesOrRefusesAndItsBodyRecordsTheAmulet) {
    struct Case {
        std::string name;
        Json extra;         // of the package
        int type;           // of the amulet
        int status;
        bool storeOpen;
        // 5000 less what was charged: 4000 at full price, 4200 with a discount price of 800, and
        // 5000 when the purchase is refused. A discount of 0 counts as none, not as a free amulet.
        int silverAfter;
        std::string top;    // what is on top after the answer
        bool recorded;
    };
    const std::vector<Case> cases = {
        {"200 without a discount", Json::object(), 1, 200, true, 4000, "STORES", true},
        {"200 with a discount of 0", {{"discount_price", 0}}, 1, 200, true, 4000, "STORES", true},
        {"200 with a discount", {{"discount_price", 800}}, 1, 200, true, 4200, "STORES", true},
        {"200 of a special amulet", Json::object(), 2, 200, true, 4000, "STORES", true},
        {"403 with the store open", Json::object(), 1, 403, true, 5000, "NOT_ENOUGTH_SILVER", false},
        {"403 with the store closed", Json::object(), 1, 403, false, 5000, "none", false},
        {"another status", Json::object(), 1, 500, true, 5000, "STORES", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case may have spent silver and changed the amulets, so the funds, the worn amulet 44
        // and the empty list of special ones are set again for each.
        player(5000, 25);
        wear(44);
        current()->resources()->parseServerResponse(Json{{"specialAmulets", Json::array()}});
        auto store = openWith(Json::array({offer(7, 50, c.type, c.extra)}));
        const auto bought = MainServerVars::shop()->amulets()[0];
        const std::size_t sent = purchases().size();
        press(*confirm(bought)->okButton());
        ASSERT_EQ(purchases().size(), sent + 1);
        const std::size_t request = purchases().back();
        // Closed after the sending and before the answer, so the answer finds no store to show
        // anything on.
        if (!c.storeOpen) store->close();
        // The status first: the silver goes at once, shown without counting.
        fake->status(request, c.status);
        EXPECT_EQ(silver(), c.silverAfter);
        if (c.status == 200) {
            // The label must already show the final number, with no frame in between.
            EXPECT_EQ(shownSilver(), std::to_string(c.silverAfter));
        }
        // A refusal carries no amulet, so whatever gets recorded can only come from a successful
        // answer.
        const Json body = c.status == 200 ? Json{{"data", amuletRecord(50, c.type)}} : Json{{"data", nullptr}};
        answer(request, c.status, body);
        EXPECT_EQ(topKind(), c.top);
        if (c.top == "NOT_ENOUGTH_SILVER") {
            const auto popup = std::dynamic_pointer_cast<ConfirnBuyController>(screen->popupWindows()->windows().back());
            // The popup for too little silver names the package that was refused, which is the one
            // bound to the request.
            EXPECT_EQ(popup->package(), bought);
        }
        const auto& resources = *current()->resources();
        // A special amulet goes into the list of its own and leaves 44 worn; a regular one
        // replaces the worn amulet and leaves the list empty.
        const bool special = c.recorded && c.type == 2;
        EXPECT_EQ(resources.amulet()->id(), c.recorded && !special ? 50 : 44);
        EXPECT_EQ(resources.special_amulets()->list().size(), special ? 1u : 0u);
        // With the store closed there is no column to update, so the number of copies is compared
        // only while it is open.
        if (c.storeOpen) {
            EXPECT_EQ(bought->itemsNumber(), c.recorded ? 1 : 0) << "the column shows the copy";
        }
        closePopups();
        // Ends the requests this case has left open and runs what follows from that, so that
        // nothing of it arrives during the next case.
        fake->failAll();
        rt.runPosted();
    }
}

TEST_F(SilverPurchaseTest, TwoQuickPurchasesEachTakeTheirOwnCostAndCopy) {
    auto store = openWith(Json::array({offer(7, 50, 1), offer(8, 51, 1, {{"price", 300}})}));
    const auto first = MainServerVars::shop()->amulets()[0];
    const auto second = MainServerVars::shop()->amulets()[1];
    press(*confirm(first)->okButton());
    press(*confirm(second)->okButton());
    // The store remembers just the latest package. The first answer is still to come at this
    // point, so its cost cannot be taken from here.
    EXPECT_EQ(store->buyAmulet(), second);
    ASSERT_EQ(purchases().size(), 1u) << "one command at a time";
    answer(purchases()[0], 200, Json{{"data", amuletRecord(50, 1)}});
    EXPECT_EQ(silver(), 4000);
    // The second purchase leaves only after the first has been answered.
    ASSERT_EQ(purchases().size(), 2u);
    answer(purchases()[1], 200, Json{{"data", amuletRecord(51, 1)}});
    // 5000 - 1000 - 300. Had both answers used the remembered package, the sum would be 4400.
    EXPECT_EQ(silver(), 3700);
    EXPECT_EQ(first->itemsNumber(), 1);
    EXPECT_EQ(second->itemsNumber(), 1);
    EXPECT_EQ(stateName(*column(*store, 50)), "owned");
    EXPECT_EQ(stateName(*column(*store, 51)), "owned");
    // Both amulets are owned, and the one recorded last is the one worn.
    EXPECT_EQ(current()->resources()->amulet()->id(), 51);
}

TEST_F(SilverPurchaseTest, AStoreClosedBeforeTheAnswerStillChargesTheBoundPackageAndRecordsTheAmulet) {
    auto store = openWith(Json::array({offer(7, 50, 2, {{"discount_price", 700}})}));
    press(*confirm(MainServerVars::shop()->amulets()[0])->okButton());
    store->close();
    answer(purchases()[0], 200, Json{{"data", amuletRecord(50, 2)}});
    // 5000 less the discount price of 700, taken although the store and its columns are gone.
    EXPECT_EQ(silver(), 4300);
    ASSERT_EQ(current()->resources()->special_amulets()->list().size(), 1u);
    EXPECT_EQ(current()->resources()->special_amulets()->list()[0]->id(), 50);
    EXPECT_EQ(topKind(), "none");

    // A malformed body records nothing.
    store = openWith(Json::array({offer(7, 50, 1)}));
    wear(44);
    press(*confirm(MainServerVars::shop()->amulets()[0])->okButton());
    // Three bodies that parse as JSON but hold no usable amulet: a list, a record without an id
    // and a plain text. Each answers the purchase sent before it, and the press at the end of the
    // loop sends the one for the next body.
    for (const char* body : {"{\"data\": [1, 2]}", "{\"data\": {\"name\": \"no id\"}}", "{\"data\": \"x\"}"}) {
        fake->answer(purchases().back(), 200, body);
        rt.runPosted();
        press(*confirm(MainServerVars::shop()->amulets()[0])->okButton());
    }
    // The status was 200 each time, yet the amulet worn before must still be there.
    EXPECT_EQ(current()->resources()->amulet()->id(), 44);
}

// ---- the to-unlock bubble --------------------------------------------------------------------

class UnlockBubbleTest : public SilverPurchaseTest {
protected:
    // Six regular columns come first, so the locked one has index 6 in the shop's list. It is
    // reached by moving the strip one step.
    std::shared_ptr<AmuletStoreController> lockedStore(Json chakra = kChakra) {
        Json list = regulars(6);
        list.push_back(offer(7, 52, 1, {{"unavailable_by_chakra", std::move(chakra)}}));
        return openWith(list);
    }
    // Null when no bubble is shown, as the cast passes a null pointer on.
    static std::shared_ptr<ToUnlockYouNeedController> bubble(const AmuletStoreController& store) {
        return std::dynamic_pointer_cast<ToUnlockYouNeedController>(store.storeView()->popupSprite()->popup());
    }
    // Counts what hangs on the layer that holds the bubble, so a forgotten older bubble would show
    // up as 2.
    static int shown(const AmuletStoreController& store) { return store.storeView()->popupSprite()->numChildren(); }
    // A tap near the top of the column's cover, beside the bubble it opens.
    void tapCover(AmuletStateLocked& state) {
        // Taken in stage coordinates at the moment of the tap, so the strip has to stand still by
        // then. 80 is the middle of the column's width.
        const auto bounds = state.cover()->getBounds(&director.stage());
        director.stage().pointerDown(bounds.x + 80, bounds.y + 20);
        director.stage().pointerUp(bounds.x + 80, bounds.y + 20);
    }
};

TEST_F(UnlockBubbleTest, ATapOnALockedColumnShowsOneBubbleNamingTheChakraCentredOnTheColumn) {
    auto store = lockedStore();
    store->scroller()->scrollToStep(1);
    // Lets the strip finish its step on the virtual clock before the cover is measured.
    rt.advance(1100);
    const auto state = stateOf<AmuletStateLocked>(*store, 52);
    tapCover(*state);
    auto first = bubble(*store);
    ASSERT_TRUE(first);
    EXPECT_EQ(shown(*store), 1);
    EXPECT_EQ(topKind(), "STORES") << "the manager does not hold it";
    // The one window is the store itself; the bubble lives on the store's own layer, outside the
    // manager's list.
    EXPECT_EQ(screen->popupWindows()->windows().size(), 1u);
    EXPECT_EQ(first->text()->text(), "To unlock this talisman you need to open");
    EXPECT_EQ(first->chakraName()->text(), "Throat");
    EXPECT_EQ(first->chakraName()->color(), 0x3399FFu);
    EXPECT_EQ(first->back()->width(), 210);
    EXPECT_EQ(first->icon()->externalUrl().find("c.png") != std::string::npos, true);
    // The column moves with the strip, so its origin goes through stage coordinates into those of
    // the store's view. The bubble's middle, 105 from its corner, must lie 80 to the right of that
    // point and 150 below it.
    const auto origin = store->view()->globalToLocal(column(*store, 52)->localToGlobal({0, 0}));
    EXPECT_EQ(first->view()->x() + 105, origin.x + 80);
    EXPECT_EQ(first->view()->y() + 105, origin.y + 150);

    // The same column again: a new bubble at the same place, never two.
    const double firstX = first->view()->x(), firstY = first->view()->y();
    tapCover(*state);
    const auto second = bubble(*store);
    // Holding the first bubble keeps its address in use, so different pointers really mean
    // different bubbles.
    EXPECT_NE(second, first);
    EXPECT_EQ(shown(*store), 1);
    EXPECT_EQ(second->view()->x(), firstX);
    EXPECT_EQ(second->view()->y(), firstY);
    rt.runPosted();
    EXPECT_TRUE(first->disposed()) << "the replaced bubble is freed once the tap has returned";

    // OK takes it away; it is freed after its own click.
    tapOn(director.stage(), *second->okButton());
    if (bubble(*store)) second->okButton()->buttonClick()();
    EXPECT_FALSE(bubble(*store));
    EXPECT_EQ(shown(*store), 0);
    // The click handler belongs to the bubble's own button, so the bubble must outlive the call.
    // It leaves the screen at once, and the posted work frees it.
    EXPECT_FALSE(second->disposed());
    rt.runPosted();
    EXPECT_TRUE(second->disposed());
    EXPECT_EQ(topKind(), "STORES");
}

TEST_F(UnlockBubbleTest, AStepOfTheStripRemovesTheBubbleBeforeTheColumnsMoveAndEscapeClosesTheStoreWithIt) {
    auto store = lockedStore();
    // Opened directly at a given point instead of by a tap, to show the rounding: 400.7 becomes
    // 400, and less the half width of 105 the corner lies at 295; 300.2 gives 195.
    store->createPopup(MainServerVars::shop()->amulets()[6], {400.7, 300.2});
    const auto shownBubble = bubble(*store);
    ASSERT_TRUE(shownBubble);
    EXPECT_EQ(shownBubble->view()->x(), 400 - 105) << "whole numbers, the fraction cut";
    EXPECT_EQ(shownBubble->view()->y(), 300 - 105);
    const double before = store->scroller()->strip()->x();
    store->scroller()->scrollToStep(1);
    // Checked before any time passes: the removal belongs to the call itself, while the strip
    // moves only as the clock runs. A bubble left in place would point at the wrong column.
    EXPECT_EQ(shown(*store), 0);
    EXPECT_EQ(store->scroller()->strip()->x(), before) << "the strip has not moved yet";
    rt.advance(1100);

    store->createPopup(MainServerVars::shop()->amulets()[6], {300, 300});
    const auto last = bubble(*store);
    // The manager does not know the bubble, so Escape goes to the store and takes both away. The
    // store is disposed at once, the bubble only with the posted work.
    director.stage().keyUp(27);
    EXPECT_EQ(topKind(), "none");
    EXPECT_TRUE(store->disposed());
    rt.runPosted();
    EXPECT_TRUE(last->disposed());
}

TEST_F(UnlockBubbleTest, AChakraWithoutAColourIsNamedInBlack) {
    // The record has no colour entry at all, which must give black and not the colour of another
    // chakra.
    auto store = lockedStore(Json{{"id", 6}, {"name", "Crown"}, {"icon_image", "c.png"}});
    store->createPopup(MainServerVars::shop()->amulets()[6], {300, 300});
    ASSERT_TRUE(bubble(*store));
    EXPECT_EQ(bubble(*store)->chakraName()->text(), "Crown");
    EXPECT_EQ(bubble(*store)->chakraName()->color(), 0x000000u);
    // A package without a chakra record shows an empty bubble rather than failing.
    store->createPopup(package(offer(9, 60, 1)), {300, 300});
    EXPECT_EQ(bubble(*store)->chakraName()->text(), "");
}

}  // namespace
}  // namespace zelvo::test
