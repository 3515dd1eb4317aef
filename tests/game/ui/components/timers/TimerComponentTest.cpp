// The countdown on the virtual clock: what it shows at start and at each second, its reports,
// pause and resume, its text look, and that nothing ticks once it is disposed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/FrameFixture.h"
#include "ui/components/timers/TimerComponent.h"

namespace zelvo {
namespace {

// Reports that reach the callback are collected in `reports`, and seconds() moves the virtual
// clock, so a test can compare what the label shows with what was reported. The callback is set
// only after the component's constructor has run.
class TimerComponentTest : public test::FrameFixture {
protected:
    std::shared_ptr<TimerComponent> timer = std::make_shared<TimerComponent>();
    std::vector<double> reports;

    TimerComponentTest() {
        timer->onUpdate([this](double left) { reports.push_back(left); });
    }
    std::string shown() const { return timer->label()->text(); }
    void seconds(int n) { rt.advance(1000 * std::int64_t(n)); }
};

TEST_F(TimerComponentTest, CountsDownOnceASecondAndKeepsReportingZeroAfterTheEnd) {
    EXPECT_EQ(shown(), "00:00") << "a new countdown, before start";
    EXPECT_TRUE(reports.empty()) << "the constructor's tick came before the callback was set";

    timer->leftTime(61);
    EXPECT_EQ(shown(), "00:00") << "setting the time shows nothing yet";
    timer->start();
    EXPECT_EQ(shown(), "01:01") << "at once, without counting down";
    EXPECT_TRUE(reports.empty());
    seconds(1);
    EXPECT_EQ(shown(), "01:00");
    EXPECT_EQ(reports, std::vector<double>{60});
    // One report so far and sixty more, 59 down to 0, make 61. The two seconds after that add a
    // zero each, while the time left stays at 0 and does not go negative.
    seconds(60);
    EXPECT_EQ(shown(), "00:00");
    ASSERT_EQ(reports.size(), 61u);
    EXPECT_EQ(reports.back(), 0);
    seconds(2);
    EXPECT_EQ(shown(), "00:00");
    std::vector<double> expected;
    for (int left = 60; left >= 0; --left) expected.push_back(left);
    expected.insert(expected.end(), {0, 0});
    EXPECT_EQ(reports, expected);
    EXPECT_EQ(timer->leftTime(), 0);
}

TEST_F(TimerComponentTest, TheTextIsPreTextTimeAndPostText) {
    // The shape follows the size: 59 gives minutes and seconds, 3600 adds hours, and 90061 = 86400
    // + 3600 + 60 + 1 adds days. start() writes the text at once, so the clock need not move.
    const struct {
        double seconds;
        const char* pre;
        const char* post;
        const char* shows;
    } cases[] = {
        {3600, "Time left: ", "", "Time left: 01:00:00"},
        {90061, "", "", "01:01:01:01"},
        {59, "", " left", "00:59 left"},
        {86400, "[", "]", "[01:00:00:00]"},
    };
    for (const auto& c : cases) {
        auto t = std::make_shared<TimerComponent>();
        t->preText(c.pre);
        t->postText(c.post);
        t->leftTime(c.seconds);
        t->start();
        EXPECT_EQ(t->label()->text(), c.shows) << c.seconds;
        t->dispose();
    }
}

TEST_F(TimerComponentTest, PauseOrStopKeepTheTimeAndStartGoesOnFromItAtOnce) {
    // One timer serves both rounds: the first leaves it paused at 6, so the second sets 10 again
    // and clears the reports.
    for (bool usePause : {true, false}) {
        reports.clear();
        timer->leftTime(10);
        timer->start();
        seconds(3);
        EXPECT_EQ(shown(), "00:07");
        usePause ? timer->pause() : timer->stop();
        // Five seconds without running take nothing off: 10 - 3 = 7, with the three reports made
        // before.
        seconds(5);
        EXPECT_EQ(timer->leftTime(), 7);
        EXPECT_EQ(reports.size(), 3u);
        timer->start();
        EXPECT_EQ(shown(), "00:07") << "shown at once without subtracting";
        seconds(1);
        EXPECT_EQ(shown(), "00:06");
        timer->pause();
    }
}

TEST_F(TimerComponentTest, TheLookSettersRedrawTheLabel) {
    auto& label = *timer->label();
    // The size and the text renderer are read only after validate(), which is called again after
    // the setters so that the label has taken over the new look by then.
    label.validate();
    EXPECT_EQ(label.width(), 200);
    EXPECT_EQ(label.height(), 30);
    const auto& field = label.textRenderer()->textField();
    EXPECT_EQ(field.color(), 0xFFFFFFu);
    EXPECT_EQ(field.fontName(), "Arial");
    EXPECT_EQ(field.fontSize(), 20);
    EXPECT_FALSE(field.bold());

    timer->textColor(0xFF2000);
    timer->textFontFamily("Liberation Serif");
    timer->textFontSize(14);
    label.validate();
    // Asks the label for its renderer again, so the check holds whether the label changes the old
    // one or makes another.
    const auto& redrawn = label.textRenderer()->textField();
    EXPECT_EQ(redrawn.color(), 0xFF2000u);
    EXPECT_EQ(redrawn.fontName(), "Liberation Serif");
    EXPECT_EQ(redrawn.fontSize(), 14);
    EXPECT_EQ(timer->textColor(), 0xFF2000u);
    EXPECT_EQ(timer->textFontFamily(), "Liberation Serif");
    EXPECT_EQ(timer->textFontSize(), 14);
}

TEST_F(TimerComponentTest, NothingTicksAfterDispose) {
    timer->leftTime(30);
    timer->start();
    seconds(2);
    timer->dispose();
    EXPECT_EQ(timer->label(), nullptr);
    // A countdown still running would reach seven reports and 23 left here; it stays at two and 30
    // - 2 = 28.
    seconds(5);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_EQ(timer->leftTime(), 28);
    // The widget can go while its timer would be due.
    timer.reset();
    seconds(2);
}

}  // namespace
}  // namespace zelvo
