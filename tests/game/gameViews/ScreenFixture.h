#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "gameViews/GameMain.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo::test {

// The game screen on the virtual clock, on a stage of the size a test asks for.
class ScreenFixture : public ::testing::Test {
protected:
    using Json = platform::json::Json;

    ScreenFixture() { stageSize(1100, 724); }
    ~ScreenFixture() override {
        if (screen) screen->dispose();
        MainServerVars::barrelRotation(std::nan(""));  // as before any spin
        InterfaceVars::STAGE_WIDTH = savedWidth_;
        InterfaceVars::STAGE_HEIGHT = savedHeight_;
    }

    // The stage size as the display root stores it.
    void stageSize(int width, int height) {
        InterfaceVars::STAGE_WIDTH = width;
        InterfaceVars::STAGE_HEIGHT = height;
        director.stage().resize(width, height);
    }

    // A screen built through both stages and shown on the stage.
    template <class Screen = GameMain>
    std::shared_ptr<Screen> build() {
        auto made = std::make_shared<Screen>();
        screen = made;
        director.stage().addChild(screen);
        screen->preInit();
        screen->initClass();
        return made;
    }

    // The current player from a login record: its silver, points and bet.
    static void player(std::int32_t silver, std::int32_t zelvo = 0, std::int32_t rate = 25, Json extra = Json::object()) {
        Json record = {{"id", 7}, {"name", "Rob"}, {"silver", silver}, {"zelvo", zelvo}, {"setting", {{"rate", rate}}},
                       {"specialAmulets", Json::array()}};
        for (const auto& [key, value] : extra.items()) record[key] = value;
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(record);
    }

    void frames(int n) {
        const std::int64_t target = rt.frameCount() + n;
        while (rt.frameCount() < target) rt.advance(1);
    }

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<GameMain> screen;

private:
    // The stage size the display root stored before the test, put back after it.
    int savedWidth_ = InterfaceVars::STAGE_WIDTH;
    int savedHeight_ = InterfaceVars::STAGE_HEIGHT;
};

}  // namespace zelvo::test
