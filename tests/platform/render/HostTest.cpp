#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Events.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/render/Host.h"

using namespace platform;
using namespace platform::render;

namespace {

std::string tempFile(const std::string& name, const std::string& content = "") {
    const std::string path = ::testing::TempDir() + name;
    if (!content.empty()) std::ofstream(path, std::ios::binary) << content;
    return path;
}

// A button-like quad on the stage that records the phases of the touches it hears.
struct Button {
    explicit Button(display::Stage& stage) {
        quad = stage.addChild(std::make_shared<display::Quad>(50, 30, 0xFF8000));
        quad->x(100);
        quad->y(100);
        quad->addEventListener(display::TouchEvent::TOUCH, [this](core::Event& e) {
            const auto& touch = static_cast<display::TouchEvent&>(e);
            if (const display::Touch* t = touch.getTouch(quad.get())) phases.push_back(display::toString(t->phase()));
        });
    }
    std::shared_ptr<display::Quad> quad;
    std::vector<std::string> phases;
};

HostOptions headlessScript(const std::string& script) {
    HostOptions o;
    o.headless = true;
    o.virtualClock = true;
    o.script = script;
    return o;
}

}  // namespace

TEST(HostOptions, ReadsTheDeveloperOptions) {
    std::vector<std::string> rest;
    HostOptions o = parseHostOptions(
        {"--headless", "--frames", "12", "--version", "--screenshot", "a.png", "--script", "s.txt", "--virtual-clock"},
        &rest);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.virtualClock);
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(rest, std::vector<std::string>{"--version"});
    EXPECT_THROW(parseHostOptions({"--frames"}), UsageError);
    EXPECT_THROW(parseHostOptions({"--frames", "-1"}), UsageError);
    EXPECT_THROW(parseHostOptions({"--frames", "ten"}), UsageError);
    EXPECT_THROW(parseHostOptions({"--screenshot"}), UsageError);
}

TEST(HostScript, PressAndReleaseOverAButtonBeginsAndEndsItsTouch) {
    const std::string shotFile = tempFile("host_script_shot.png");
    std::filesystem::remove(shotFile);
    const std::string script = tempFile("host_script_press.txt",
                                        "frames 2\n"
                                        "down 120 110\n"
                                        "wait 50\n"
                                        "up 120 110\n"
                                        "frames 1\n"
                                        "down 110 105\n"
                                        "move 300 300\n"
                                        "up 300 300\n"
                                        "key 27\n"
                                        "shot " + shotFile + "\n");
    Host host(headlessScript(script));
    Button button(host.stage());
    std::vector<std::uint32_t> keys;
    host.stage().addEventListener(display::KeyboardEvent::KEY_DOWN, [&](core::Event& e) {
        keys.push_back(static_cast<display::KeyboardEvent&>(e).keyCode());
    });
    EXPECT_EQ(host.run(), 0);
    // The press that moved off keeps its target: MOVED, then ENDED outside the button.
    EXPECT_EQ(button.phases, (std::vector<std::string>{"began", "ended", "began", "moved", "ended"}));
    EXPECT_EQ(keys, std::vector<std::uint32_t>{27});
    EXPECT_GE(host.framesDrawn(), 3);
    // The shot shows the button.
    Pixels px = loadImage(shotFile);
    ASSERT_EQ(px.width, 1100);
    EXPECT_EQ(px.at(120, 110), 0xFFFF8000u);
    EXPECT_EQ(px.at(20, 20), 0xFF000000u);
}

TEST(HostScript, FramesLimitEndsTheRunWithAScreenshotOfTheLastFrame) {
    const std::string shotFile = tempFile("host_frames_shot.png");
    std::filesystem::remove(shotFile);
    HostOptions o;
    o.headless = true;
    o.virtualClock = true;
    o.frames = 5;
    o.screenshot = shotFile;
    Host host(o, 200, 100, 0x224466);
    auto quad = host.stage().addChild(std::make_shared<display::Quad>(10, 10, 0xFFFFFF));
    int frames = 0;
    quad->addEventListener(display::EnterFrameEvent::ENTER_FRAME, [&] { quad->x(++frames * 10.0); });
    EXPECT_EQ(host.run(), 0);
    EXPECT_EQ(host.framesDrawn(), 5);
    EXPECT_EQ(frames, 5);
    Pixels px = loadImage(shotFile);
    EXPECT_EQ(px.at(55, 5), 0xFFFFFFFFu);  // where the fifth frame put it
    EXPECT_EQ(px.at(45, 5), 0xFF224466u);
}

TEST(HostScript, AScreenshotThatCannotBeWrittenFailsTheRun) {
    HostOptions o;
    o.headless = true;
    o.virtualClock = true;
    o.frames = 1;
    o.screenshot = "/nonexistent-dir/shot.png";
    Host host(o, 20, 20);
    EXPECT_EQ(host.run(), 1);
}

TEST(HostScript, AMalformedScriptIsRefusedBeforeTheRun) {
    const std::string script = tempFile("host_bad_script.txt", "down 1\n");
    EXPECT_THROW(Host host(headlessScript(script)), ScriptError);
}
