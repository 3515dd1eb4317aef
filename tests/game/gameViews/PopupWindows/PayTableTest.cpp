// The pay table window: its pictures, its close button kept on screen on narrow stages (also after
// a resize), one window however often it is asked for, and Escape.
#include <gtest/gtest.h>

#include <memory>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PayTable/PayTableController.h"
#include "gameViews/PopupWindows/PayTable/PayTableView.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/display/Image.h"
#include "ui/components/buttons/WindowCloseBigButton.h"

namespace zelvo {
namespace {

// Opens the pay table through the popup controller of a built game screen and checks placement,
// resizing and closing. openTable() goes through the same call whether or not a window is open, so
// its result shows both the first opening and the reuse. The width tests set the stage size before
// build(), except where the resize itself is tested.
class PayTableTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }

    // Gives null when the popup made is not a pay table, so callers can assert on the result.
    std::shared_ptr<PayTableController> openTable() {
        return std::dynamic_pointer_cast<PayTableController>(screen->popupWindows()->createPopub(PopupWindowsController::PAY_TABLE));
    }
};

TEST_F(PayTableTest, ThePicturesStandInTheBigWindowAndItShowsAtOnce) {
    build();
    const auto table = openTable();
    ASSERT_TRUE(table);
    const auto view = std::dynamic_pointer_cast<PayTableView>(table->view());
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->table());
    EXPECT_EQ(view->table()->x(), 0);
    EXPECT_EQ(view->table()->y(), 0);
    // Child order is drawing order: shadow 0, background 1, pictures 2, and the close button at 3
    // on top of them.
    EXPECT_EQ(view->getChildIndex(view->table().get()), 2) << "above the shadow and the background";
    EXPECT_EQ(view->getChildIndex(table->closeButton().get()), 3);
    EXPECT_EQ(table->closeButton()->y(), 10);
    // Shown and centred at once: (1100 - 910) / 2 + 8, (724 - 731) / 2 + 8.
    EXPECT_EQ(view->x(), 103);
    // The formula gives -3.5 + 8 = 4.5, and the window is expected on the whole pixel 5.
    EXPECT_EQ(view->y(), 5);
}

TEST_F(PayTableTest, TheCloseButtonStaysOnNarrowStagesAlsoAfterAResize) {
    const struct {
        int stageWidth;
        bool narrower;
    } widths[] = {{1100, false}, {1300, false}, {965, false}, {800, true}, {700, true}};
    for (const auto& w : widths) {
        SCOPED_TRACE(w.stageWidth);
        stageSize(w.stageWidth, 724);
        build();
        const auto table = openTable();
        ASSERT_TRUE(table);
        const auto& button = table->closeButton();
        // The largest x that leaves 10 px between the button and the stage's right edge, with the
        // screen's own offset taken off.
        const double fitted = w.stageWidth - screen->view()->x() - button->width() - 10;
        // Checks the table's flag against the measured button, so a change in the art's width
        // cannot quietly move a case to the other side of 840.
        EXPECT_EQ(fitted < 840, w.narrower);
        EXPECT_EQ(button->x(), w.narrower ? fitted : 840);
        // Each width needs a new screen, so the old one is disposed and released before the next
        // build().
        screen->dispose();
        screen.reset();
    }
    // A resize moves the open window's button.
    stageSize(1100, 724);
    build();
    const auto table = openTable();
    EXPECT_EQ(table->closeButton()->x(), 840);
    stageSize(900, 724);
    // The screen is laid out before the event goes out, because the button's limit depends on the
    // screen's x.
    screen->resizeContent();
    director.stage().dispatchEventWith(platform::display::Stage::RESIZE);
    EXPECT_EQ(table->closeButton()->x(), 900 - screen->view()->x() - table->closeButton()->width() - 10);
}

TEST_F(PayTableTest, ASecondOpenKeepsOneWindowAndEscapeOrTheButtonClosesIt) {
    build();
    const auto first = openTable();
    int closes = 0;
    first->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    // Asking again while the window is open must return the same object, not a second window that
    // covers it.
    EXPECT_EQ(openTable(), first);
    EXPECT_EQ(screen->popupWindows()->windows().size(), 1u);
    director.stage().keyUp(27);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    // The local pointer still holds the closed controller, which is why its state can be read
    // here.
    EXPECT_TRUE(first->disposed());

    const auto second = openTable();
    // A closed window is not reused; the next request makes a new one.
    ASSERT_NE(second, first);
    second->closeButton()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

}  // namespace
}  // namespace zelvo
