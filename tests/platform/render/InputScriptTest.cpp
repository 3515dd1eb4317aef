/*
 * Checks an input script from its text to its effects: parsing into steps, the messages for
 * malformed lines, and the playing of the steps against a runtime. ScriptRunner passes its actions
 * to a Recorder, which logs them with the clock and frame count of the moment. The clock is
 * virtual and moves when a test calls advance(), so the expected times are exact.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/render/InputScript.h"

using namespace platform::render;
using platform::core::ClockKind;
using platform::core::Runtime;

namespace {

// Records each action with the virtual time and frame count at which it ran.
struct Recorder : ScriptActions {
    // Must be set before the runner starts, because note() reads the clock and the frame count
    // through it.
    Runtime* rt = nullptr;
    std::vector<std::string> log;
    void note(const std::string& what) {
        log.push_back(what + " @" + std::to_string(rt->nowMs()) + "/" + std::to_string(rt->frameCount()));
    }
    // int() drops the fraction, so 10.5 would be logged as 10; the scripts run in these tests use
    // whole coordinates.
    static std::string xy(double x, double y) { return std::to_string(int(x)) + "," + std::to_string(int(y)); }
    void pointerDown(double x, double y) override { note("down " + xy(x, y)); }
    void pointerMove(double x, double y) override { note("move " + xy(x, y)); }
    void pointerUp(double x, double y) override { note("up " + xy(x, y)); }
    void key(int code) override { note("key " + std::to_string(code)); }
    void text(const std::string& t) override { note("text " + t); }
    void shot(const std::string& file) override { note("shot " + file); }
};

}  // namespace

TEST(InputScript, ParsesEveryStep) {
    auto steps = parseScript(
        "# a comment\n"
        "\n"
        "  wait 250\n"
        "frames 3\n"
        "down 10.5 20\n"
        "move 11 -2\n"
        "up 12 22\r\n"
        "key 27\n"
        "text \"say \\\"hi\\\" \xC3\xA9\"\n"
        "shot out/a b.png\n");
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(steps[0].kind, ScriptStep::Kind::Wait);
    EXPECT_EQ(steps[0].count, 250);
    EXPECT_EQ(steps[0].line, 3);
    // The count field serves several kinds: milliseconds for wait, a number of frames here, and
    // the key code for key.
    EXPECT_EQ(steps[1].count, 3);
    EXPECT_EQ(steps[2].kind, ScriptStep::Kind::Down);
    EXPECT_DOUBLE_EQ(steps[2].x, 10.5);
    EXPECT_DOUBLE_EQ(steps[3].y, -2);
    EXPECT_EQ(steps[4].kind, ScriptStep::Kind::Up);
    EXPECT_EQ(steps[5].count, 27);
    EXPECT_EQ(steps[6].text, "say \"hi\" \xC3\xA9");
    // A file name runs to the end of its line, so the space in it needs no quotes.
    EXPECT_EQ(steps[7].text, "out/a b.png");
}

TEST(InputScript, MalformedLinesAreRejectedWithTheirLine) {
    // The second string is a part of the message, looked up with find(), so most cases can leave
    // out the line prefix.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait\n", "line 1: wait takes 1 argument"},
        {"frames 2\nclick 1 2\n", "line 2: unknown step: click"},
        {"down 1\n", "down takes 2 argument"},
        {"move a 2\n", "not a number: a"},
        {"wait -5\n", "not a count: -5"},
        {"key 2x\n", "not a count: 2x"},
        {"text hello\n", "quoted string"},
        {"text \"open\n", "unterminated"},
        {"text \"a\" b\n", "after the closing quote"},
        {"shot\n", "shot needs a file"},
        {"await \n", "await needs a file"},
    };
    for (const auto& [source, message] : cases) {
        try {
            parseScript(source);
            // Reached when parseScript() returned without throwing. The failure does not end the
            // loop, so the remaining cases are still tried.
            ADD_FAILURE() << "accepted: " << source;
        } catch (const ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(loadScript("/nonexistent/script.txt"), ScriptError);
}

TEST(InputScript, StepsRunOnTheRuntimesClockAndFrames) {
    Runtime rt{ClockKind::Virtual};
    Recorder rec;
    rec.rt = &rt;
    ScriptRunner runner(rt, parseScript("down 1 2\nwait 100\nmove 3 4\nframes 2\nup 5 6\nkey 13\ntext \"x\"\nshot f.png\n"),
                        rec);
    bool done = false;
    // Registered before start(), which already runs steps up to the first one that has to wait.
    runner.onFinished([&] { done = true; });
    runner.start();
    EXPECT_EQ(rec.log, std::vector<std::string>{"down 1,2 @0/0"});
    // One millisecond short of the wait, so the move must not have run yet.
    rt.advance(99);
    EXPECT_EQ(rec.log.size(), 1u);
    rt.advance(1);
    ASSERT_EQ(rec.log.size(), 2u);
    EXPECT_EQ(rec.log[1], "move 3,4 @100/4");
    EXPECT_FALSE(done);
    // Frames are due at floor(n * 1000 / 48): the 5th at 104 ms, the 6th at 125 ms.
    rt.advance(24);
    EXPECT_EQ(rec.log.size(), 2u);
    rt.advance(1);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"down 1,2 @0/0", "move 3,4 @100/4", "up 5,6 @125/6",
                                                  "key 13 @125/6", "text x @125/6", "shot f.png @125/6"}));
    EXPECT_TRUE(done);
    EXPECT_TRUE(runner.finished());
}

TEST(InputScript, AwaitHoldsTheStepsUntilItsFileExists) {
    // The process id in the name keeps test programs running at the same time apart. A file left
    // from before is removed, since it would end the await at once.
    const auto file = std::filesystem::temp_directory_path() / ("zelvo-await-" + std::to_string(::getpid()));
    std::filesystem::remove(file);
    Runtime rt{ClockKind::Virtual};
    Recorder rec;
    rec.rt = &rt;
    ScriptRunner runner(rt, parseScript("key 1\nawait " + file.string() + "\nkey 2\n"), rec);
    runner.start();
    // The 24th frame falls exactly on 500 ms, so the file has been looked for and found missing by
    // now.
    rt.advance(500);
    EXPECT_EQ(rec.log, std::vector<std::string>{"key 1 @0/0"});
    EXPECT_FALSE(runner.finished());
    // Looked for on the next frame (the 25th, at 520 ms).
    std::ofstream(file) << "go";
    rt.advance(20);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"key 1 @0/0", "key 2 @520/25"}));
    EXPECT_TRUE(runner.finished());
    // A file that is there already lets the script run straight on.
    Recorder again;
    again.rt = &rt;
    ScriptRunner second(rt, parseScript("await " + file.string() + "\nkey 3\n"), again);
    second.start();
    EXPECT_EQ(again.log.size(), 1u);
    std::filesystem::remove(file);
}
