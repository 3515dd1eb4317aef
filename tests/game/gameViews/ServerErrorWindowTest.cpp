// The server error window: its message as HTML on three centred lines, its one button, and
// "Try again" closing it and logging in again.
#include <gtest/gtest.h>

#include <memory>

#include "game/ui/components/buttons/LabelShadows.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "game/utils/connections/FakeTransport.h"
#include "game/utils/string/LongTexts.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorView.h"
#include "gameViews/login/CLoginComponent.h"
#include "gameViews/login/VLoginComponent.h"
#include "platform/canvas/Fonts.h"
#include "platform/controls/Label.h"
#include "platform/display/FragmentFilter.h"
#include "ui/components/buttons/cButton.h"
#include "utils/connections/Log.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"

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

TEST_F(ServerErrorWindowTest, TryAgainHasTheGoldLabelColoursAndShadowsInEveryState) {
    build();
    auto& view = open(Json{{"message", "Oops!<br>Something<br>went wrong."}});
    test::expectLabelShadows(*view.button(), test::LabelKind::Gold);
}

TEST_F(ServerErrorWindowTest, WithoutAMessageTheWindowShowsNone) {
    build();
    EXPECT_EQ(open(Json::object()).description()->text(), "");
    screen->popupWindows()->dellPopub(popup);
    EXPECT_EQ(open(Json()).description()->text(), "");
}

// A message of 10,000 characters, plain words, one word, and lines of markup: the window shows
// the lines its box holds, closed by "...", and draws no more.
TEST_F(ServerErrorWindowTest, AMessageOf10000CharactersIsCutToItsBox) {
    build();
    for (const std::string& message : {test::longText(10000), std::string(10000, 'W'), test::longText(10000, "Oops!<br>")}) {
        auto& view = open(Json{{"message", message}});
        const auto& text = view.description();
        ASSERT_TRUE(text);
        EXPECT_EQ(text->text().substr(text->text().size() - 3), "...");
        test::expectTextsBounded(view, "server error", 2000);
        screen->popupWindows()->dellPopub(popup);
    }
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
    // The re-login ran behind the loading screen and, ended (here it cannot reach a server),
    // took it away again.
    EXPECT_EQ(screen->loginComponent()->state(), CLoginComponent::LOADING_STATE);
    for (int i = 0; i < 100 && screen->loginComponent()->view()->current(); ++i) rt.advance(10);
    EXPECT_FALSE(screen->loginComponent()->view()->current());
}

// The server layer opens the window: an error answer of a named command, and the player-record
// command failing to reach the server; other failures and good answers open nothing.
TEST_F(ServerErrorWindowTest, TheCommandRouteOpensTheWindowForAnErrorAnswerAndTheFailedPlayerRecord) {
    build();
    auto fake = std::make_shared<test::FakeTransport>();
    test::InstalledTransport installed(fake);
    const std::string previousBase = HTTPConnect::serverPath();
    HTTPConnect::serverPath("http://127.0.0.1:9/api/");
    struct Case {
        const char* command;
        const char* path;
        int status;              // 0: the transfer breaks off
        const char* body;
        bool opens;
    } cases[] = {
        {ServerRequest::CHAKRAS, "chakras", 500, R"({"error":500,"message":"broken"})", true},
        {ServerRequest::CHAKRAS, "chakras", 200, R"({"errors":{"chakra":"none"}})", true},
        {ServerRequest::CHAKRAS, "chakras", 200, R"({"data":[],"error":null})", false},
        {HTTPConnect::USERS, "users", 0, "", true},
        {ServerRequest::CHAKRAS, "chakras", 0, "", false},  // other failures tell nobody
        {ServerRequest::CHAKRAS, "chakras", 502, "<html>bad gateway</html>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.status) + " " + c.body);
        rt.advance(Log::SAME_MESSAGE_INTERVAL_MS);  // records of one message go once a minute
        int answers = 0;
        auto& router = HTTPConnect::connect().resonseParser();
        const auto listener = router.addEventListener(c.command, [&] { ++answers; });
        const std::size_t first = fake->count();
        HTTPConnect::connect().Request(c.command, c.path);
        ASSERT_EQ(fake->count(), first + 1);
        if (c.status == 0)
            fake->fail(first);
        else
            fake->answer(first, c.status, c.body);
        router.removeEventListener(c.command, listener);

        auto open = screen->popupWindows()->checkExist(PopupWindowsController::ERROR_POPUP);
        EXPECT_EQ(open != nullptr, c.opens);
        if (open) {
            EXPECT_EQ(dynamic_cast<ServerErrorView&>(*open->view()).description()->text(), ServerResponses::ERROR_MESSAGE);
            screen->popupWindows()->dellPopub(open);
        }
        // An error answer still reaches the command's listeners.
        EXPECT_EQ(answers, c.status != 0 && c.body[0] == '{' ? 1 : 0);
        // The window comes with a log to the server; the log's own answer opens nothing.
        const bool logged = fake->count() == first + 2 && fake->request(first + 1).url.find("logs") != std::string::npos;
        EXPECT_EQ(logged, c.opens);
        if (logged) {
            EXPECT_EQ(test::valueOf(fake->request(first + 1).form, "category"), "SERVER");
            EXPECT_EQ(test::valueOf(fake->request(first + 1).form, "priority"), "5");
            fake->answer(first + 1, 500, R"({"error":500})");
            EXPECT_FALSE(screen->popupWindows()->popupOpen());
        }
    }
    EXPECT_EQ(HTTPConnect::connect().queued(), 0u);
    HTTPConnect::serverPath(previousBase);
}

}  // namespace
}  // namespace zelvo
