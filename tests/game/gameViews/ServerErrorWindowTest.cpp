// The server error window: its message as HTML on three centred lines, its one button, and
// "Try again" closing it and logging in again.
#include <gtest/gtest.h>

#include <memory>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorView.h"
#include "gameViews/login/CLoginComponent.h"
#include "gameViews/login/LoginView.h"
#include "platform/canvas/Fonts.h"
#include "ui/components/buttons/cButton.h"

namespace zelvo {
namespace {

// A screen that counts its re-logins.
class ReloginCountingScreen : public GameMain {
public:
    void ReLogin() override {
        ++relogins;
        GameMain::ReLogin();
    }
    int relogins = 0;
};

class ServerErrorWindowTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }

    ServerErrorView& open(const Json& data) {
        popup = screen->popupWindows()->createPopub(PopupWindowsController::ERROR_POPUP, data);
        return dynamic_cast<ServerErrorView&>(*popup->view());
    }

    std::shared_ptr<ProtoPopupController> popup;
};

TEST_F(ServerErrorWindowTest, TheMessageStandsOnThreeCentredLinesUnderTheTop) {
    build();
    auto& view = open(Json{{"message", "Oops!<br>Session<br>timeout."}});
    const auto& text = view.description();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isHtmlText());
    EXPECT_EQ(text->text(), "Oops!<br>Session<br>timeout.");
    EXPECT_EQ(text->fontName(), platform::canvas::Fonts::TITLE);
    EXPECT_EQ(text->fontSize(), 35);
    EXPECT_EQ(text->color(), 0xFFFFFFu);
    EXPECT_EQ(text->y(), 65);
    EXPECT_EQ(text->x(), view.backgroundWidth() / 2 - 120);
    EXPECT_EQ(text->nativeField().numLines(), 3);
    EXPECT_EQ(view.button()->view()->text(), ServerErrorView::BTN_REFRESH_TITLE);
    EXPECT_EQ(view.button()->y(), 220);
    EXPECT_EQ(view.header(), nullptr);  // no header and no close button
    EXPECT_EQ(popup->popupType, ProtoPopupController::SYSTEM_TYPE);
}

TEST_F(ServerErrorWindowTest, WithoutAMessageTheWindowShowsNone) {
    build();
    EXPECT_EQ(open(Json::object()).description()->text(), "");
    screen->popupWindows()->dellPopub(popup);
    EXPECT_EQ(open(Json()).description()->text(), "");
}

TEST_F(ServerErrorWindowTest, ALaterErrorKeepsTheFirstMessage) {
    build();
    open(Json{{"message", "Oops!<br>Something<br>went wrong."}});
    auto again = screen->popupWindows()->createPopub(PopupWindowsController::ERROR_POPUP,
                                                     Json{{"message", "Oops!<br>Session<br>timeout."}});
    EXPECT_EQ(again, popup);
    EXPECT_EQ(dynamic_cast<ServerErrorView&>(*popup->view()).description()->text(), "Oops!<br>Something<br>went wrong.");
}

TEST_F(ServerErrorWindowTest, TryAgainClosesTheWindowAndLogsInAgain) {
    auto recording = build<ReloginCountingScreen>();
    auto& view = open(Json{{"message", "Oops!<br>Something<br>went wrong."}});
    int closes = 0;
    popup->addEventListener(ProtoPopupController::CLOSE, [&] { ++closes; });
    view.button()->buttonClick()();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    EXPECT_EQ(recording->relogins, 1);
    // The re-login ran and, answered, took its loading state away again.
    EXPECT_FALSE(screen->loginComponent()->view()->loadingShown());
}

}  // namespace
}  // namespace zelvo
