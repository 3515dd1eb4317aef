// The chat with the chain partner on the virtual clock, with the real chain store and friends
// panel, the live channel played by the test and the recording sound output: sending by SEND and
// Enter, the pin and its analytics, lines that arrive while the window is closed or open, the
// bubble, the history's lifetime, and the conversation under friend popups.

#include <gtest/gtest.h>

#include "game/gameViews/StageFriendList/FriendPopupsFixture.h"
#include "game/utils/string/LongTexts.h"
#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/Chat/ButtonPin.h"
#include "gameViews/StageFriendList/Chat/ChatController.h"
#include "gameViews/StageFriendList/Chat/ChatText.h"
#include "gameViews/StageFriendList/Chat/ChatView.h"
#include "gameViews/StageFriendList/Chat/ChatsView.h"
#include "gameViews/StageFriendList/Chat/NotificationChat.h"
#include "gameViews/StageFriendList/FriendsPopUps/ButtonForPopup.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/controls/ScrollContainer.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "ui/components/input/StyledInput.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/wrappers/ScrollTextControls.h"

namespace zelvo::test {
namespace {

using Strings = std::vector<std::string>;

class ChatTest : public FriendPopupsFixture {
protected:
    void SetUp() override {
        FriendPopupsFixture::SetUp();
        // The panel's own chat answers again (the fixture put a recording one in its place).
        real()->initClass();
        ASSERT_EQ(ChatsController::chat(), real());
    }

    std::shared_ptr<ChatsController> real() const { return screen->stageFreands()->chat(); }
    std::shared_ptr<ChatController> window() const { return real()->window(); }
    std::shared_ptr<ChatView> windowView() const { return window() ? window()->view() : nullptr; }
    std::shared_ptr<ChatText> conversation() const { return windowView() ? windowView()->chatText() : nullptr; }
    std::shared_ptr<StyledInput> input() const { return windowView()->input(); }

    // A playing chain with the partner "Partner" (id 31).
    std::shared_ptr<IPlayer> playWith(const std::string& name = "Partner", std::int32_t id = 31) {
        auto partner = person(id, name);
        chains().startChain(partner);
        chains().resumeChain();
        return partner;
    }
    // The characters each paragraph shows, and their markup.
    Strings shownLines() const {
        Strings out;
        for (const auto& field : conversation()->paragraphs()) out.push_back(field->nativeField().text());
        return out;
    }
    Strings shownMarkup() const { return conversation()->shownParagraphs(); }
    // The "message" events the client sent since the test began, by their text.
    Strings sentMessages() const {
        Strings out;
        for (const auto& [name, payload] : liveServer.events())
            if (name == "message") out.push_back(payload.value("message", "<none>"));
        return out;
    }
    void setPinned(bool pinned) {
        const auto& pin = windowView()->pin();
        if (pin->on() != pinned) tapOn(pin->on() ? *pin->pinnedButton() : *pin->unpinnedButton(), 12, 12);  // on its picture
        ASSERT_EQ(pin->on(), pinned);
    }
    void type(const std::string& text) {
        input()->text(text);
        input()->setFocus();
    }
    void enter() {
        director.stage().keyDown(ChatsController::KEY_ENTER);
        rt.runPosted();
    }
    std::string bubbleText() const {
        const auto& bubble = real()->notification();
        return bubble ? bubble->field()->text() : "<no bubble>";
    }
};

TEST_F(ChatTest, SendingTrimsTheInputAndAnUnpinnedWindowClosesAfterEverySend) {
    playWith();
    const struct {
        const char* name;
        std::string typed;
        bool pinned;
        std::optional<std::string> sent;  // none: nothing goes out
        Strings shown;                    // what the conversation shows afterwards (pinned only)
    } cases[] = {
        {"only spaces, pinned", "    ", true, std::nullopt, {}},
        {"only spaces, unpinned", " \t ", false, std::nullopt, {}},
        {"spaces around, pinned", "  hi there  ", true, "hi there", {"Me: hi there"}},
        {"markup, unpinned", "  a<b>c</b> & d  ", false, "a<b>c</b> & d", {}},
        {"markup, pinned", "<i>x</i>&amp;", true, "<i>x</i>&amp;", {"Me: <i>x</i>&amp;"}},
    };
    for (const auto& c : cases) {
        chains().resumeChain();
        real()->history()->clear();
        real()->createChat(1);
        setPinned(c.pinned);
        const auto sentBefore = sentMessages().size();
        type(c.typed);
        tapOn(*windowView()->sendButton(), 25, 14);
        const auto sent = sentMessages();
        if (c.sent) {
            ASSERT_EQ(sent.size(), sentBefore + 1) << c.name;
            EXPECT_EQ(sent.back(), *c.sent) << c.name;
            ASSERT_EQ(real()->history()->size(), 1u) << c.name;
            EXPECT_EQ(real()->history()->front().text, *c.sent) << c.name;
            EXPECT_TRUE(real()->history()->front().me) << c.name;
        } else {
            EXPECT_EQ(sent.size(), sentBefore) << c.name;
            EXPECT_TRUE(real()->history()->empty()) << c.name;
        }
        EXPECT_EQ(bool(window()), c.pinned) << c.name << ": the window stays open only when pinned";
        if (!c.pinned) continue;
        EXPECT_EQ(shownLines(), c.shown) << c.name;
        EXPECT_EQ(input()->text(), c.sent ? "" : c.typed) << c.name << ": an empty send keeps the white space";
        EXPECT_TRUE(input()->hasFocus()) << c.name;
        real()->removeChat();
    }
    // The player's own lines show their label in bold while the window is open; markup typed by
    // the player is escaped in the paragraph's markup.
    real()->createChat(1);
    setPinned(true);
    type("1 < 2 & 3 > 0");
    window()->sendClick();
    EXPECT_EQ(shownMarkup().back(), "<b>Me:</b> 1 &lt; 2 &amp; 3 &gt; 0");
}

TEST_F(ChatTest, ThePinChoiceCarriesToTheNextWindowAndSendsItsAnalytics) {
    playWith();
    take();
    const auto first = real()->createChat(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(windowView()->pin()->on()) << "the first window of a run is pinned";
    EXPECT_EQ(take(), Strings{"app chain chat"});
    setPinned(false);
    EXPECT_FALSE(real()->isPinned());
    EXPECT_EQ(take(), Strings{"app chain pinned"}) << "unpinning sends \"pinned\"";
    tapOn(*windowView()->closeButton(), 12, 12);
    EXPECT_FALSE(window());

    real()->createChat(1);
    EXPECT_FALSE(windowView()->pin()->on()) << "the choice carries over";
    EXPECT_EQ(take(), Strings{"app chain chat"}) << "a window built unpinned announces nothing";
    type("hello");
    enter();
    EXPECT_FALSE(window()) << "closed after the first message";
    EXPECT_EQ(sentMessages(), Strings{"hello"});

    real()->createChat(1);
    setPinned(true);
    EXPECT_TRUE(real()->isPinned());
    EXPECT_EQ(take(), (Strings{"live message", "app chain chat", "app chain unpinned"}));
}

TEST_F(ChatTest, LinesWhileClosedRingEachTimeAndShowTheLastInOneBubble) {
    playWith("Zoe");
    const Strings lines = {"first <line>", "second & more", "third one"};
    for (const auto& line : lines) liveServer.emit("message", Json::array({{{"message", line}}}));
    rt.runPosted();
    EXPECT_EQ(plays("message_02"), 3);
    EXPECT_FALSE(window());
    ASSERT_TRUE(real()->notification());
    EXPECT_EQ(real()->view()->numChildren(), 1) << "one bubble";
    EXPECT_EQ(bubbleText(), "third one...");
    EXPECT_EQ(real()->notification()->x(), ChatsController::BUBBLE_X);
    EXPECT_EQ(real()->notification()->y(), ChatsController::BUBBLE_Y);

    // A touch on the bubble opens the window on the whole history, labels in normal weight.
    tapOn(*real()->notification());
    EXPECT_FALSE(real()->notification());
    ASSERT_TRUE(window());
    EXPECT_EQ(windowView()->x(), ChatsController::WINDOW_X);
    EXPECT_TRUE(input()->hasFocus()) << "the touch on the bubble leaves the new input its focus";
    EXPECT_EQ(shownLines(), (Strings{"Zoe: first <line>", "Zoe: second & more", "Zoe: third one"}));
    EXPECT_EQ(shownMarkup()[0], "Zoe: first &lt;line&gt;");

    // A line while the window is open: its label bold, no bubble, the history grows.
    liveServer.emit("message", Json::array({{{"message", "fourth"}}}));
    rt.runPosted();
    EXPECT_EQ(plays("message_02"), 4);
    EXPECT_FALSE(real()->notification());
    EXPECT_EQ(shownMarkup().back(), "<b>Zoe:</b> fourth");
    EXPECT_EQ(real()->history()->size(), 4u);
    // Opened again, every label is in normal weight.
    real()->createChat(1);
    EXPECT_EQ(shownMarkup().back(), "Zoe: fourth");
}

// Lines of 10,000 characters, from the partner and from a partner of a name that long: the bubble
// keeps its thirty characters, and each line in the window shows what the view's height holds,
// closed by "...".
TEST_F(ChatTest, LinesOf10000CharactersAreCutToTheViewsHeight) {
    playWith(test::longText(10000, "Zoe"));
    for (const std::string& line : {test::longText(10000), std::string(10000, '<')})
        liveServer.emit("message", Json::array({{{"message", line}}}));
    rt.runPosted();
    ASSERT_TRUE(real()->notification());
    EXPECT_EQ(bubbleText(), std::string(30, '<') + "...");
    tapOn(*real()->notification());
    ASSERT_TRUE(window() && conversation());
    ASSERT_EQ(conversation()->paragraphs().size(), 2u);
    for (const auto& line : shownMarkup()) EXPECT_EQ(line.substr(line.size() - 3), "...");
    test::expectTextsBounded(*conversation(), "chat", 2000, ChatText::HEIGHT);
}

TEST_F(ChatTest, TheBubbleShowsThirtyCharactersAndGoesAfterTenSeconds) {
    playWith();
    const std::pair<std::string, std::string> cases[] = {
        {std::string(45, 'x'), std::string(30, 'x') + "..."},
        {"ok", "ok..."},
        {"\xc3\xa9t\xc3\xa9 " + std::string(40, 'y'), "\xc3\xa9t\xc3\xa9 " + std::string(26, 'y') + "..."},
    };
    for (const auto& [line, shown] : cases) {
        real()->cammingMassege(line);
        EXPECT_EQ(bubbleText(), shown) << line;
    }
    const std::weak_ptr<NotificationChat> bubble = real()->notification();
    rt.advance(NotificationChat::SHOW_MS - 1);
    EXPECT_TRUE(real()->notification());
    rt.advance(1);
    EXPECT_FALSE(real()->notification()) << "gone after 10 s";
    EXPECT_FALSE(bubble.lock() && bubble.lock()->parent());

    // A bubble replaced by a newer one: the first one's timer does nothing to the second.
    real()->cammingMassege("one");
    rt.advance(5000);
    real()->cammingMassege("two");
    rt.advance(5000);
    EXPECT_EQ(bubbleText(), "two...");
    rt.advance(5000);
    EXPECT_FALSE(real()->notification());

    // After the chain has closed, a touch only removes the bubble.
    real()->cammingMassege("late");
    chains().closeChain();
    ASSERT_FALSE(layer()->popubs().empty());
    const auto summary = layer()->popubs().back();  // the chain-ended summary
    layer()->dellPopub(summary);
    ASSERT_TRUE(real()->notification());
    tapOn(*real()->notification());
    EXPECT_FALSE(real()->notification());
    EXPECT_FALSE(window());
}

TEST_F(ChatTest, EveryChainStartsWithAnEmptyHistoryAndAnOpenWindowKeepsItsLines) {
    playWith();
    real()->cammingMassege("before");
    chains().closeChain();
    EXPECT_TRUE(real()->history()->empty()) << "chain_close empties it";

    playWith();
    real()->cammingMassege("from the partner");
    real()->createChat(1);
    EXPECT_EQ(shownLines(), Strings{"Partner: from the partner"});
    // The partner goes away and comes back: the history is emptied, the window keeps its lines.
    chains().freezeChain();
    EXPECT_TRUE(window()) << "a frozen chain keeps the window open";
    type("still here");
    window()->sendClick();
    EXPECT_EQ(sentMessages(), Strings{"still here"});
    chains().resumeChain();
    EXPECT_TRUE(real()->history()->empty());
    EXPECT_EQ(shownLines(), (Strings{"Partner: from the partner", "Me: still here"}));
    real()->cammingMassege("after");
    ASSERT_EQ(real()->history()->size(), 1u);
    EXPECT_EQ(real()->history()->front().text, "after");

    // The chain's end closes the window (the chain row asks it).
    chains().closeChain();
    EXPECT_FALSE(window());
    EXPECT_TRUE(real()->history()->empty());
}

TEST_F(ChatTest, EnterSendsOnlyWhileTheInputHasTheFocus) {
    playWith();
    enter();
    EXPECT_TRUE(sentMessages().empty()) << "no window";
    real()->createChat(1);
    EXPECT_TRUE(input()->hasFocus()) << "the input has the focus once the window is built";
    input()->text("typed");
    input()->clearFocus();
    enter();
    EXPECT_TRUE(sentMessages().empty());
    EXPECT_EQ(input()->text(), "typed");
    input()->setFocus();
    enter();
    EXPECT_EQ(sentMessages(), Strings{"typed"});
    EXPECT_EQ(input()->text(), "");
}

TEST_F(ChatTest, TheJumpToTheBottomComesAfter100MsAndNotAfterAClose) {
    playWith();
    for (int i = 0; i < 40; ++i) real()->history()->push_back({"line " + std::to_string(i), i % 2 == 0});
    real()->createChat(1);
    const auto& scroller = conversation()->scroller();
    EXPECT_GT(scroller->maxVerticalScrollPosition(), 0);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    rt.advance(ChatText::JUMP_DELAY_MS - 1);
    EXPECT_EQ(scroller->verticalScrollPosition(), 0);
    rt.advance(1);
    EXPECT_EQ(scroller->verticalScrollPosition(), scroller->maxVerticalScrollPosition());

    // An unpinned window closes right after its send: its jump is skipped.
    setPinned(false);
    type("bye");
    const std::weak_ptr<ChatText> closing = conversation();
    window()->sendClick();
    EXPECT_FALSE(window());
    const auto left = closing.lock();
    EXPECT_TRUE(!left || (left->disposed() && !left->jumpPending())) << "the view went with its jump";
    rt.advance(500);
    // The next window jumps again.
    real()->createChat(1);
    rt.advance(ChatText::JUMP_DELAY_MS);
    EXPECT_EQ(conversation()->scroller()->verticalScrollPosition(), conversation()->scroller()->maxVerticalScrollPosition());
}

TEST_F(ChatTest, TheConversationHidesUnderFriendPopups) {
    const auto partner = playWith();
    const auto popup = layer()->createPopub(fFriendsPopup::IN_CHAIN, 10, 10, partner);
    ASSERT_TRUE(popup);
    real()->createChat(1);
    EXPECT_TRUE(windowView()->visible());
    EXPECT_FALSE(conversation()->visible()) << "opened under a friend popup: the frame but not the lines";
    layer()->dellPopub(popup);
    EXPECT_TRUE(conversation()->visible());
    // A closed window leaves the scrolling texts.
    const auto registered = ScrollTextControls::getInstance().length();
    real()->removeChat();
    EXPECT_EQ(ScrollTextControls::getInstance().length(), registered - 1);
}

TEST_F(ChatTest, AClosedWindowGivesTheArrowKeysBackToTheSpins) {
    playWith();
    real()->createChat(1);
    KeyboardController::sWriteChat = true;
    real()->removeChat();
    EXPECT_FALSE(KeyboardController::sWriteChat);
}

TEST_F(ChatTest, ThePanelShowsTheChatAboveEverythingAt47) {
    const auto& panel = screen->stageFreands();
    EXPECT_EQ(panel->chatContainer(), real()->view());
    EXPECT_EQ(panel->view()->getChildIndex(real()->view().get()), panel->view()->numChildren() - 1);
    EXPECT_DOUBLE_EQ(real()->view()->y(), 47);
}

}  // namespace
}  // namespace zelvo::test
