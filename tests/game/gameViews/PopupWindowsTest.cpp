// The popup manager: one popup per kind (derived kinds included), the dim under the topmost popup,
// the order of a last close, Escape and its spared kinds, the animated removal and the ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/ScreenFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/PopupWindowsModel.h"
#include "gameViews/PopupWindows/PopupWindowsView.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/PopupWindows/base/BaseWindowController.h"
#include "gameViews/PopupWindows/base/BigWindowView.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"
#include "gameViews/PopupWindows/errors/server/payment/PaymentsErrorController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationSpinsController.h"
#include "gameViews/sales/windows/SalesTimeWindowController.h"
#include "platform/display/TouchEvent.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/ResourcesVO.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "utils/wrappers/ScrollTextControls.h"

namespace zelvo {
namespace {

using platform::display::DisplayObject;

// A plain big window with its title and close button.
class BigWindowPopup : public BaseWindowController {
protected:
    // Only the view differs from the base controller, so a test can open this popup through
    // createPopub and reach the view's close button by a cast.
    std::shared_ptr<ProtoPopupView> createView() override { return std::make_shared<BigWindowView>("BIG"); }
};

// The manager stands on the bare stage here. No test in this class calls build(), so screen stays
// null and the popups on show are those a test opened itself.
class PopupWindowsTest : public test::ScreenFixture {
protected:
    PopupWindowsTest() {
        manager = std::make_shared<PopupWindowsController>();
        manager->initClass();
        director.stage().addChild(manager->view());
    }
    // Runs before the base fixture's members go, so the popups still open are taken down while the
    // clock and the stage exist. The test's own locals are gone by then, so a listener that may
    // still fire here must not refer to them.
    ~PopupWindowsTest() override { manager->dispose(); }

    // Read afresh at each call, because the manager drops the dim after a fade-out and the handle
    // is then null.
    const std::shared_ptr<DisplayObject>& dark() const { return manager->view()->darkRect(); }
    int indexOf(const std::shared_ptr<ProtoPopupController>& popup) const {
        return manager->view()->getChildIndex(popup->view());
    }
    // The dim lies directly under the popup.
    bool dimUnder(const std::shared_ptr<ProtoPopupController>& popup) const {
        // The null test comes first, so a missing dim answers false. With a lower popup at index
        // 0, the dim at 1 and an upper popup at 2, the upper one passes (1 == 2 - 1) and the lower
        // one fails.
        return dark() && manager->view()->getChildIndex(dark()) == indexOf(popup) - 1;
    }
    // 27 is the key code of Escape. It goes in through the stage, so the manager's own key
    // listening is part of what is tested.
    void escape() { director.stage().keyUp(27); }

    std::shared_ptr<PopupWindowsController> manager;
};

// The match runs one way: a request for the base kind accepts an open derived popup, while a
// request for the derived kind does not accept an open base popup. The two halves open them in
// opposite orders to show both.
TEST_F(PopupWindowsTest, OnePopupPerKindAndDerivedKindsCountAsTheirBase) {
    auto spins = manager->createPopub(PopupWindowsController::BUY_SPINS_CONGRATULATION);
    // Asking for the base kind finds the derived popup; its data are ignored.
    EXPECT_EQ(manager->createPopub(PopupWindowsController::BUY_CONGRATULATION, std::string("ignored")), spins);
    EXPECT_EQ(manager->windows().size(), 1u);
    // Empties the stack. Otherwise the next request for the base kind would return this derived
    // popup again instead of making a plain one.
    manager->dellPopub(spins);

    auto plain = manager->createPopub(PopupWindowsController::BUY_CONGRATULATION);
    auto second = manager->createPopub(PopupWindowsController::BUY_SPINS_CONGRATULATION);
    EXPECT_NE(second, plain);
    EXPECT_EQ(manager->windows().size(), 2u);
    EXPECT_EQ(manager->checkExist(PopupWindowsController::BUY_CONGRATULATION), plain);  // the lowest

    // The payment error window counts as a server error window and keeps its own message.
    auto payment = manager->createPopub(PopupKind::of<PaymentsErrorController>(),
                                        Json{{"message", "Cannot complete<br>your request."}});
    // The payment window is still open and derives from the server error kind, so this request
    // returns it and opens nothing.
    auto error = manager->createPopub(PopupWindowsController::ERROR_POPUP, Json{{"message", "Oops!"}});
    EXPECT_EQ(error, payment);
    EXPECT_TRUE(manager->createPopub<BuyCongratulationController>() != nullptr);
}

TEST_F(PopupWindowsTest, TheDimLiesUnderTheTopmostPopupAndCatchesTouches) {
    auto first = manager->createPopub(PopupWindowsController::SCORES);
    ASSERT_TRUE(dark());
    EXPECT_TRUE(dimUnder(first));
    EXPECT_TRUE(dark()->touchable());
    // Still fully transparent in the frame it is made, yet touchable already: touches are blocked
    // from the start and not only once the fade has ended.
    EXPECT_EQ(dark()->alpha(), 0);
    frames(24);  // 0.5 s: the fade-in of 0.3 s is over
    EXPECT_DOUBLE_EQ(dark()->alpha(), PopupWindowsModel::DARK_ALPHA);
    // One unit wider than the stage on either side: from -1 to 1101 on a stage of 1100.
    EXPECT_EQ(dark()->width(), 1102);
    EXPECT_EQ(dark()->x(), -1);

    auto second = manager->createPopub(PopupWindowsController::SILVER_STORES);
    EXPECT_TRUE(dimUnder(second));
    // Closing the lower one keeps the dim under the upper one, and no "all closed" yet.
    // The count outlives the test's body: the fixture's manager closes the upper one as it goes.
    auto allClosed = std::make_shared<int>(0);
    manager->addEventListener(PopupWindowsController::EVENT_ALL_WINDOW_CLOSED, [allClosed] { ++*allClosed; });
    // The children go from first, dim, second to dim, second. The dim keeps its place under the
    // upper popup and its full alpha, with no new fade.
    manager->dellPopub(first);
    EXPECT_TRUE(dimUnder(second));
    EXPECT_EQ(*allClosed, 0);
    EXPECT_DOUBLE_EQ(dark()->alpha(), PopupWindowsModel::DARK_ALPHA);
}

TEST_F(PopupWindowsTest, TheLastCloseUndimsAtOnceForTouchesThenInOrder) {
    player(100);
    std::vector<std::string> order;
    auto overlay = std::make_shared<platform::display::Sprite>();
    // The controls are a singleton that outlives the test, so the overlay registered here has to
    // be unregistered at the end.
    ScrollTextControls::getInstance().register_(overlay);
    auto popup = manager->createPopub(PopupWindowsController::SCORES);
    EXPECT_FALSE(overlay->visible());
    // A raw pointer for comparison only. A shared one held by the view's own listener would keep
    // the view alive through itself.
    const auto* popupView = popup->view().get();
    popup->view()->addEventListener(DisplayObject::REMOVED, [&, popupView](platform::core::Event& e) {
        // Lets through the removal of the popup's view itself and drops events that come from
        // another object, such as a child of the view.
        if (e.target() != popupView) return;
        order.push_back(overlay->visible() ? "removed, overlays shown" : "removed, overlays hidden");
    });
    manager->addEventListener(PopupWindowsController::EVENT_ALL_WINDOW_CLOSED, [&] { order.push_back("all closed"); });
    auto resources = GameStorage::getInstance().playerStorage()->current()->resources();
    auto talismans = resources->addEventListener(ResourcesVO::AVAILABLE_TALISMAN_UPDATED, [&] { order.push_back("talismans"); });
    frames(24);

    // No frame passes between this call and the check of the order, so all three steps must happen
    // inside the call, without waiting for the fade-out.
    manager->dellPopub(popup);
    EXPECT_EQ(order, (std::vector<std::string>{"removed, overlays shown", "all closed", "talismans"}));
    ASSERT_TRUE(dark());
    EXPECT_FALSE(dark()->touchable());  // at once, while it fades
    EXPECT_FALSE(manager->model()->darkRectOpened());
    frames(24);
    EXPECT_FALSE(dark());  // faded out and taken out of the layer
    // The resources belong to the player in the global storage, and this listener writes to a
    // local vector, so it must be taken off before the test returns.
    resources->removeEventListener(talismans);
    ScrollTextControls::getInstance().unregister(overlay);
}

TEST_F(PopupWindowsTest, APopupOpenedDuringTheFadeOutGetsTheDimBack) {
    auto first = manager->createPopub(PopupWindowsController::SCORES);
    frames(24);
    manager->dellPopub(first);
    // At 48 frames a second this is about 0.1 s, enough for the alpha to have left its full value
    // without reaching zero.
    frames(5);  // part-way out
    ASSERT_TRUE(dark());
    const double partWay = dark()->alpha();
    EXPECT_GT(partWay, 0);
    EXPECT_LT(partWay, PopupWindowsModel::DARK_ALPHA);
    auto second = manager->createPopub(PopupWindowsController::SILVER_STORES);
    EXPECT_TRUE(dark()->touchable());
    EXPECT_TRUE(dimUnder(second));
    // Long enough for the interrupted fade-out to have finished and removed the dim, had it not
    // been stopped by the second popup.
    frames(24);
    ASSERT_TRUE(dark());
    EXPECT_DOUBLE_EQ(dark()->alpha(), PopupWindowsModel::DARK_ALPHA);
    EXPECT_TRUE(dimUnder(second));
}

TEST_F(PopupWindowsTest, EscapeClosesTheTopmostUnlessItIsSpared) {
    // Stands below each spared popup in turn. If Escape passed through a spared popup to the next
    // one down, this one would close and the count would fall to 1.
    auto scores = manager->createPopub(PopupWindowsController::SCORES);
    int closes = 0;
    scores->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    for (const PopupKind* spared : {&PopupWindowsController::BALANCING_BONUS, &PopupWindowsController::SALES,
                                    &PopupKind::of<SalesTimeWindowController>()}) {
        auto top = manager->createPopub(*spared);
        escape();
        EXPECT_EQ(manager->windows().size(), 2u) << spared->type().name();
        // Escape left it open, so it is removed by hand, and the next spared kind again stands
        // directly above the scores.
        manager->dellPopub(top);
    }
    director.stage().keyUp(13);  // another key
    EXPECT_EQ(manager->windows().size(), 1u);
    escape();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(manager->popupOpen());
    escape();  // nothing open: nothing happens
}

TEST_F(PopupWindowsTest, AnimatedRemovalUndimsFirstAndRemovesWhenTheAnimationEnds) {
    auto sale = manager->createPopub(PopupWindowsController::SALES);
    auto congratulation = manager->createPopub(PopupWindowsController::BUY_CONGRATULATION);
    int allClosed = 0;
    manager->addEventListener(PopupWindowsController::EVENT_ALL_WINDOW_CLOSED, [&] { ++allClosed; });
    // The sale stands below the congratulation: the congratulation keeps its dim.
    std::function<void()> finish;
    // The manager hands the animation a completion callback. Keeping it in finish instead of
    // running it lets the test choose the moment the animation ends and look at the state before
    // that.
    manager->RemoveWindowByController(sale, [&](std::function<void()> done) { finish = std::move(done); });
    EXPECT_TRUE(manager->checkExist(PopupWindowsController::SALES));
    EXPECT_TRUE(dimUnder(congratulation));
    finish();
    EXPECT_FALSE(manager->checkExist(PopupWindowsController::SALES));
    EXPECT_TRUE(dimUnder(congratulation));
    EXPECT_EQ(allClosed, 0);
    manager->dellPopub(congratulation);
    EXPECT_EQ(allClosed, 1);

    // Alone, the sale's removal fades the dim at once while the sale still stands.
    auto alone = manager->createPopub(PopupWindowsController::SALES);
    manager->RemoveWindowByController(alone, [&](std::function<void()> done) { finish = std::move(done); });
    EXPECT_FALSE(dark()->touchable());
    EXPECT_TRUE(manager->popupOpen());
    finish();
    // The count of closes must stay at 2: one from the congratulation, one from this sale. A
    // second removal would raise it to 3.
    finish();  // a second completion changes nothing
    EXPECT_FALSE(manager->popupOpen());
    EXPECT_EQ(allClosed, 2);
}

TEST_F(PopupWindowsTest, IdsFollowTheCounter) {
    auto a = manager->createPopub(PopupWindowsController::SCORES);
    auto b = manager->createPopub(PopupWindowsController::SILVER_STORES);
    manager->dellPopub(a);
    auto c = manager->createPopub(PopupWindowsController::INFO);
    EXPECT_EQ(a->id, 1);
    EXPECT_EQ(b->id, 2);
    // The counter goes 1, 2, back to 1 when a is removed, then 2 again. So c has the same id as b
    // while both are open: an id does not identify a popup.
    EXPECT_EQ(c->id, 2);
    // Removing a popup the manager does not hold changes neither counter nor stack.
    manager->dellPopub(a);
    EXPECT_EQ(manager->counter(), 2);
    EXPECT_EQ(manager->windows().size(), 2u);
}

TEST_F(PopupWindowsTest, CloseAnnouncesBeforeTheRemovalAndAPopupOpenedThenLandsOnTop) {
    auto first = manager->createPopub(PopupWindowsController::SCORES);
    std::shared_ptr<ProtoPopupController> next;
    // Runs inside close(), while the scores popup is still held. The new popup therefore goes
    // above it, and the removal that follows must take away the old popup and leave the new one
    // with the dim.
    first->addEventListener(ProtoPopupController::CLOSE, [&] {
        EXPECT_TRUE(manager->checkExist(PopupWindowsController::SCORES));
        next = manager->createPopub(PopupWindowsController::INFO);
    });
    first->close();
    ASSERT_TRUE(next);
    EXPECT_EQ(manager->windows().size(), 1u);
    EXPECT_TRUE(dimUnder(next));
    EXPECT_TRUE(first->disposed());
}

TEST_F(PopupWindowsTest, PlacementCentresTheWindowOnTheLayout) {
    struct Case {
        int stage;
        const PopupKind* kind;
        double x, y;
    } cases[] = {
        {1100, &PopupWindowsController::SCORES, 103, 5},
        {908, &PopupWindowsController::SCORES, 7, 5},
        {1100, &PopupWindowsController::ERROR_POPUP, 399, 199},
        {908, &PopupWindowsController::ERROR_POPUP, 303, 199},
    };
    for (const auto& c : cases) {
        stageSize(c.stage, 724);
        // Checked with no frame in between, so the popup has to be placed during its creation.
        // From 1100 to 908 the stage loses 192, and x loses half of that, 96: 103 becomes 7 and
        // 399 becomes 303.
        auto popup = manager->createPopub(*c.kind);
        EXPECT_EQ(popup->view()->x(), c.x) << c.stage;
        EXPECT_EQ(popup->view()->y(), c.y) << c.stage;
        // Rows in a pair ask for the same kind. Left open, the popup of the first row would be
        // returned for the second instead of a new one.
        manager->dellPopub(popup);
    }
    // A resize places an open popup again.
    auto popup = manager->createPopub(PopupWindowsController::SCORES);
    stageSize(1100, 724);
    manager->reposition();
    EXPECT_EQ(popup->view()->x(), 103);
}

TEST_F(PopupWindowsTest, TheBigWindowsCloseButtonClosesOnce) {
    auto popup = manager->createPopub<BigWindowPopup>();
    auto* view = dynamic_cast<BigWindowView*>(popup->view().get());
    ASSERT_NE(view, nullptr);
    int closes = 0;
    popup->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    auto button = view->closeButton();
    button->dispatchEventWith(BaseButton::TRIGGERED);
    // Comes after the first trigger has already closed the popup and must not announce a second
    // close.
    button->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(manager->popupOpen());
}

// A view with two parts that arrive later: the popup is placed only when the second is in.
class LoadingView : public ProtoPopupView {
public:
    void initClass(const std::any&, const std::shared_ptr<ProtoPopupModel>&) override {
        mLoadList = {{"first", false}, {"second", false}};
    }
    void arrive(const std::string& part) {
        // The flag is set before elementLoaded() runs, since that call decides from the list
        // whether the popup can be shown.
        mLoadList[part] = true;
        elementLoaded();
    }
};

class CountingModel : public ProtoPopupModel {
public:
    int shown = 0;

protected:
    void afterShow() override { ++shown; }
};

TEST_F(PopupWindowsTest, ALoadListShowsThePopupOnceItsLastPartIsIn) {
    auto view = std::make_shared<LoadingView>();
    auto model = std::make_shared<CountingModel>();
    model->initClass(view);
    view->initClass({}, model);
    // A position that placement would not give, so an unchanged x proves the view was not placed
    // after the first part.
    view->x(-500);
    view->arrive("first");
    EXPECT_EQ(model->shown, 0);
    EXPECT_EQ(view->x(), -500);
    view->arrive("second");
    EXPECT_EQ(model->shown, 1);
    EXPECT_EQ(view->x(), 103);
    // The list is complete at this call too, so completeness alone must not show the popup: it is
    // shown once.
    view->arrive("second");
    EXPECT_EQ(model->shown, 1);
}

}  // namespace
}  // namespace zelvo
