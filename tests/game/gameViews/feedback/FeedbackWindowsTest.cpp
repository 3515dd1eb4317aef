// The feedback form and its thank-you popup, and the info window, on the virtual clock: what SEND
// sends (and what a blank text does not), a lost send sent once and logged locally, closing, and
// the info window's title pictures over its scrolling text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/SlotFixture.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/PopupWindows/info/InfoWindowController.h"
#include "gameViews/PopupWindows/info/InfoWindowModel.h"
#include "gameViews/PopupWindows/info/InfoWindowView.h"
#include "gameViews/PopupWindows/info/ScrolableTextField.h"
#include "gameViews/feedback/CFeedbackThanksWindow.h"
#include "gameViews/feedback/CFeedbackWindow.h"
#include "gameViews/feedback/FeedbackEvent.h"
#include "gameViews/feedback/MFeedbackWindow.h"
#include "gameViews/feedback/VFeedbackThanksWindow.h"
#include "gameViews/feedback/VFeedbackWindow.h"
#include "platform/display/Image.h"
#include "ui/components/buttons/MediumGoldButton.h"
#include "ui/components/buttons/SmallGoldButton.h"
#include "ui/components/input/CustomTextArea.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo::test {
namespace {

using Json = platform::json::Json;

// Each test gets a freshly built game screen. The helpers look popups up through the screen's
// popup controller on each call instead of keeping pointers, so form() and thanks() turn null as
// soon as their window is closed, and the tests use that to see what is open.
class FeedbackWindowsTest : public SlotFixture {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }
    std::vector<std::string> trace;
    void SetUp() override {
        SlotFixture::SetUp();
        build();
        // rfind with position 0 is a starts-with test. Other trace lines are dropped, so
        // trace.size() counts only the failed sends that were logged.
        DebugTrace::sink([this](const std::string& line) {
            if (line.rfind("feedback not sent", 0) == 0) trace.push_back(line);
        });
    }
    // The sink goes first because its lambda holds this: a line traced later, after the fixture is
    // destroyed, would write into a dead vector. The popups are closed next, while the screen that
    // owns their controller still stands.
    void TearDown() override {
        DebugTrace::sink({});
        closePopups();
        SlotFixture::TearDown();
    }
    std::shared_ptr<CFeedbackWindow> form() const {
        return std::dynamic_pointer_cast<CFeedbackWindow>(screen->popupWindows()->checkExist(PopupKind::of<CFeedbackWindow>()));
    }
    std::shared_ptr<CFeedbackThanksWindow> thanks() const {
        return std::dynamic_pointer_cast<CFeedbackThanksWindow>(
            screen->popupWindows()->checkExist(PopupKind::of<CFeedbackThanksWindow>()));
    }
    // The result comes from a fresh lookup after the create call, so opening the form while it
    // already stands yields the standing one.
    std::shared_ptr<CFeedbackWindow> openForm() {
        screen->popupWindows()->createPopub(PopupKind::of<CFeedbackWindow>());
        return form();
    }
    // Needs an open form, since form() is dereferenced without a check. The trigger event is
    // dispatched on the button itself, so no pointer position or hit test plays a part.
    void typeAndSend(const std::string& text) {
        auto view = form()->feedbackView();
        view->textArea()->text(text);
        view->sendButton()->dispatchEventWith(BaseButton::TRIGGERED);
    }
    // The requests to "comments", in order.
    std::vector<std::size_t> comments() const {
        // Positions in the fake's request list are returned, not the requests, so that a test can
        // inspect, answer or fail the very same one. The last element is the newest send.
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < fake->count(); ++i)
            if (endsWith(fake->request(i).url, "comments")) found.push_back(i);
        return found;
    }
    std::string messageOf(std::size_t i) const {
        for (const auto& [k, v] : fake->request(i).form)
            if (k == "message") return v;
        return "<none>";
    }
};

TEST_F(FeedbackWindowsTest, TheFormStandsInItsWindowInOrder) {
    auto shown = openForm();
    ASSERT_TRUE(shown);
    auto view = shown->feedbackView();
    ASSERT_TRUE(view->titlePicture());
    EXPECT_EQ(view->titlePicture()->texture(), MainTextureUI::textureByName(MainTextureUI::FEEDBACK_SEND_TITLE));
    EXPECT_EQ(view->description()->text(), "Please tell us how we can improve the game.");
    EXPECT_EQ(view->description()->x(), view->titlePicture()->x()) << "left-aligned with the title";
    EXPECT_GE(view->description()->y(), view->titlePicture()->y() + view->titlePicture()->height());
    // The area hangs 20 px below the description's measured height, so a longer description pushes
    // the area down with it.
    EXPECT_EQ(view->textArea()->y(), view->description()->y() + view->description()->height() + 20);
    EXPECT_EQ(view->textArea()->width(), 390);
    EXPECT_EQ(view->textArea()->height(), 200);
    EXPECT_EQ(view->textArea()->text(), "");
    EXPECT_EQ(view->sendButton()->label(), "SEND");
    EXPECT_EQ(view->sendButton()->x() + view->sendButton()->width(), view->textArea()->x() + 390) << "at the area's right edge";
    EXPECT_GT(view->sendButton()->y(), view->textArea()->y() + 200 - 1);
    // Centred as a window of 526 by 432.
    EXPECT_EQ(view->x(), (InterfaceVars::progectWidth() - 526) / 2 + 8);
    // (724 - 432) / 2 + 8 = 154: half the free height of the 724 px stage, plus an 8 px inset that
    // the x position has as well.
    EXPECT_EQ(view->y(), (724 - 432) / 2 + 8);
    // A second opening gives the same form.
    EXPECT_EQ(openForm(), shown);
}

TEST_F(FeedbackWindowsTest, ABlankTextSendsNothingAndStillThanks) {
    // Empty, spaces only, and mixed whitespace with a line break and a tab. The thanks must be
    // closed at the end of each round so that the next one starts without a popup.
    for (const std::string text : {"", "   ", " \n\t "}) {
        SCOPED_TRACE("[" + text + "]");
        ASSERT_TRUE(openForm());
        typeAndSend(text);
        EXPECT_TRUE(comments().empty());
        EXPECT_FALSE(form());
        ASSERT_TRUE(thanks());
        thanks()->close();
    }
}

TEST_F(FeedbackWindowsTest, TheTextIsSentAsTypedAndTheThanksReplaceTheForm) {
    ASSERT_TRUE(openForm());
    // Outer spaces would show trimming; & = + have a meaning in form encoding, and the accented
    // letters and the tick take several bytes in UTF-8. The comparison below is for the exact
    // string.
    const std::string text = "  Ça va & more = 1+1, ünïcødé ✓  ";
    // Fetched before the send, because afterwards form() is null and the button can no longer be
    // reached through it.
    const auto button = form()->feedbackView()->sendButton();
    typeAndSend(text);
    EXPECT_FALSE(button->isEnabled()) << "SEND disabled itself";
    ASSERT_EQ(comments().size(), 1u);
    EXPECT_EQ(fake->request(comments()[0]).method, platform::net::HttpMethod::Post);
    EXPECT_EQ(messageOf(comments()[0]), text) << "untrimmed and unchanged";
    EXPECT_FALSE(form());
    ASSERT_TRUE(thanks());
    // Exactly one window is left: the form was removed, not merely covered by the thanks.
    EXPECT_EQ(screen->popupWindows()->windows().size(), 1u);
    // The answer reaches no one: the form is gone.
    fake->answer(comments()[0], 200, R"({"data": true})");
    // Runs the posted work that the answer may have queued. A good answer arriving this late must
    // neither log a line nor disturb the thanks.
    rt.runPosted();
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(thanks());
}

TEST_F(FeedbackWindowsTest, AFailingSendIsNotRetriedAndIsLogged) {
    ASSERT_TRUE(openForm());
    typeAndSend("The drums are slow");
    // Fails the newest request for as long as one is open, up to five rounds. With a single send,
    // round one fails it and round two finds it closed and breaks. A retry would be failed in its
    // turn and then show up in the count below; advancing the clock gives a delayed retry the
    // chance to appear.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const auto sent = comments();
        if (sent.empty() || !fake->at(sent.back()).open()) break;
        fake->fail(sent.back());
        rt.runPosted();
        rt.advance(10);
    }
    const auto sent = comments();
    ASSERT_EQ(sent.size(), 1u) << "a retried comment could be stored twice";
    for (const auto i : sent) EXPECT_EQ(messageOf(i), "The drums are slow");
    // The form had already closed when the send failed, so the log line doesn't depend on the
    // window being there.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_NE(trace[0].find("feedback not sent"), std::string::npos);
    EXPECT_TRUE(thanks()) << "the thanks came at once";
}

// The model is driven here without any window. The shared pointer keeps it alive until the answers
// come in, which is what lets its listeners hear the outcome.
TEST_F(FeedbackWindowsTest, TheModelReportsTheOutcomeWhileItLives) {
    auto model = std::make_shared<MFeedbackWindow>();
    std::vector<std::string> heard;
    model->addEventListener(FeedbackEvent::COMPLETE_SEND, [&] { heard.push_back("complete"); });
    model->addEventListener(FeedbackEvent::ERROR_SEND, [&](platform::core::Event& e) {
        // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
        // payload is recorded as a bare "error" and fails the last check. The inner cast to Json
        // does throw if the type differs.
        const auto* sent = std::any_cast<FeedbackEvent>(&e.data());
        heard.push_back(sent ? "error " + std::any_cast<Json>(sent->data()).dump() : "error");
    });
    // The return value tells only whether a request went out, not how it ended: false for a blank
    // text, true before the server has answered.
    EXPECT_FALSE(model->send("  "));
    EXPECT_TRUE(model->send("fine"));
    fake->answer(comments().back(), 200, R"({"data": true})");
    rt.runPosted();
    EXPECT_TRUE(model->send("again"));
    fake->answer(comments().back(), 500, "oops");
    rt.runPosted();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "complete");
    // Only the beginning is compared: the error must carry a JSON object, even though the failing
    // answer's body, "oops", isn't JSON.
    EXPECT_EQ(heard[1].rfind("error {", 0), 0u);
}

TEST_F(FeedbackWindowsTest, TheCloseButtonOrEscapeSendsNothingAndOpensNothing) {
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "escape" : "close button");
        auto shown = openForm();
        ASSERT_TRUE(shown);
        // With text in the area, a close that sent it by mistake would show up as a request to
        // "comments".
        shown->feedbackView()->textArea()->text("unsent words");
        // Key code 27 is Escape and enters through the stage; the other path sends the view's own
        // close event. Both must end in the same state.
        if (byEscape) director.stage().keyUp(27);
        else shown->view()->dispatchEventWith(MediumWindowView::CLOSE);
        EXPECT_FALSE(form());
        EXPECT_FALSE(screen->popupWindows()->popupOpen());
        EXPECT_TRUE(comments().empty());
    }
}

TEST_F(FeedbackWindowsTest, TheThanksShowTheirTitleTextAndBackToGame) {
    ASSERT_TRUE(openForm());
    // A blank text is the shortest way to the thanks, as it leaves no request waiting for an
    // answer.
    typeAndSend("");
    auto popup = thanks();
    ASSERT_TRUE(popup);
    auto view = std::dynamic_pointer_cast<VFeedbackThanksWindow>(popup->view());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titlePicture()->texture(), MainTextureUI::textureByName(MainTextureUI::FEEDBACK_THNAKS_TITLE));
    EXPECT_EQ(view->titlePicture()->y(), 130);
    EXPECT_EQ(view->description()->text(), "Your opinion matters!");
    EXPECT_FALSE(view->textArea()) << "no text area";
    ASSERT_TRUE(view->backButton());
    EXPECT_EQ(view->backButton()->label(), "BACK TO GAME");
    EXPECT_EQ(view->backButton()->y(), view->description()->y() + view->description()->height() + 50);
    // Centred in the 526 px wide window, in the view's own coordinates.
    EXPECT_EQ(view->backButton()->x(), (526 - MediumGoldButton::WIDTH) / 2);
    EXPECT_EQ(view->backButton()->width(), MediumGoldButton::WIDTH);
    view->backButton()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_FALSE(thanks());
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
}

TEST_F(FeedbackWindowsTest, EachInfoKeyShowsItsTitleOverTheFillerWhichScrollsToItsLastLine) {
    EXPECT_EQ(InfoWindowModel::fillerText().size(), 3853u);
    std::size_t paragraphs = 1;
    // Counts the blank-line separators starting from one, since nine separators part ten
    // paragraphs. Stepping on by 2 passes the pair just found; without it find would return the
    // same place forever.
    for (std::size_t at = 0; (at = InfoWindowModel::fillerText().find("\n\n", at)) != std::string::npos; at += 2) ++paragraphs;
    EXPECT_EQ(paragraphs, 10u);
    struct Case {
        const char* key;
        // A null title stands for a key without a page. An unknown key and an empty one behave
        // alike: no picture and an empty text, but still a window with its panel.
        const TextureEntry* title;
    } cases[] = {{"about", &MainTextureUI::ABOUT_TITLE}, {"help", &MainTextureUI::HELP_TITLE}, {"tos", &MainTextureUI::TOS_TITLE},
                 {"faq", nullptr}, {"", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        screen->popupWindows()->createPopub(PopupWindowsController::INFO, Json{{"key", c.key}});
        auto window = std::dynamic_pointer_cast<InfoWindowController>(screen->popupWindows()->checkExist(PopupWindowsController::INFO));
        ASSERT_TRUE(window);
        auto view = window->infoView();
        if (c.title) {
            ASSERT_TRUE(view->titlePicture());
            EXPECT_EQ(view->titlePicture()->texture(), MainTextureUI::textureByName(*c.title));
            EXPECT_EQ(view->titlePicture()->y(), 40);
            EXPECT_EQ(view->textField()->text(), InfoWindowModel::fillerText());
        } else {
            EXPECT_FALSE(view->titlePicture());
            EXPECT_EQ(view->textField()->text(), "");
        }
        ASSERT_TRUE(view->panel()) << "built once the window stood";
        EXPECT_EQ(view->panel()->x(), 60);
        EXPECT_EQ(view->panel()->y(), 100);
        EXPECT_EQ(view->panel()->width(), 790);
        EXPECT_EQ(view->panel()->height(), 540);
        EXPECT_FALSE(view->textField()->touchable());
        const auto text = view->textField()->textBounds();
        // The scroll range is the text's bottom plus a 20 px margin, less the visible height, and
        // never below zero. A text ending at 700 in a 540 px view port would scroll by 180; one
        // ending at 100 would not scroll.
        const double expected = std::max(0.0, text.bottom() + 20 - view->panel()->viewPortHeight());
        if (c.title) {
            EXPECT_GT(expected, 0) << "the filler is taller than the panel";
        }
        EXPECT_NEAR(view->panel()->maxVerticalScrollPosition(), expected, 0.5);
        // Closed in each round so that the next key starts without an info window left from the
        // last one.
        window->close();
    }
}

}  // namespace
}  // namespace zelvo::test
