// The answers of the sound and music commands set the current player's switches.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/utils/connections/RouteFixture.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerSettingsVO.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "utils/connections/ServerRequest.h"

namespace zelvo {
namespace {

using platform::json::Json;

// Each test sends a switch command through the route, answers it and compares the current player's
// switches and the change events they raised. The settings object can live on between tests, so
// SetUp sets both switches and TearDown takes the listeners off.
class SoundSwitchHandlersTest : public test::RouteFixture {
protected:
    std::shared_ptr<PlayerSettingsVO> settings;
    std::vector<std::string> announced;

    void SetUp() override {
        RouteFixture::SetUp();
        auto& storage = *GameStorage::getInstance().playerStorage();
        // The storage is a singleton and may still hold a player from an earlier test, who is then
        // reused.
        if (!storage.current()) storage.createCurrentPlayer(Json::parse(R"({"user_id": 1})"));
        // The listeners need the concrete class, so the settings are cast to it; a failed cast
        // stops at the assert.
        settings = std::dynamic_pointer_cast<PlayerSettingsVO>(storage.current()->settings());
        ASSERT_TRUE(settings);
        // Set before the listeners are added, so these two changes are not recorded. Sound on and
        // music off are the opposite of what the first test sends and the same as what the second
        // one sends.
        settings->is_sound(true);
        settings->is_music(false);
        for (const char* type : {PlayerSettingsVO::SETTINGS_CHANGE_SOUND, PlayerSettingsVO::SETTINGS_CHANGE_MUSIC})
            ids_.push_back(settings->addEventListener(type, [this, type] { announced.push_back(type); }));
    }
    void TearDown() override {
        // The listeners capture this fixture, so they must go before it does.
        for (auto id : ids_) settings->removeEventListener(id);
        RouteFixture::TearDown();
    }

    // Sends the command and answers it with `body`.
    void answered(const char* command, const std::string& body) {
        // The number of requests so far is the index the new one will get.
        const std::size_t i = fake->count();
        ServerRequest().newRequest(command);
        // Makes sure the command went out at once and that request i exists before it is answered.
        ASSERT_EQ(fake->count(), i + 1);
        fake->answer(i, 200, body);
    }

private:
    std::vector<platform::core::ListenerId> ids_;
};

// The body claims is_sound true after SOUND_OFF, and null after MUSIC_ON: the command alone
// decides the value.
TEST_F(SoundSwitchHandlersTest, AnswerSetsTheSwitchWhateverItsBodyHolds) {
    answered(ServerRequest::SOUND_OFF, R"({"data": {"is_sound": true}})");
    EXPECT_FALSE(settings->is_sound());
    answered(ServerRequest::MUSIC_ON, R"({"data": null})");
    EXPECT_TRUE(settings->is_music());
    EXPECT_EQ(announced, (std::vector<std::string>{"settings_change_sound", "settings_change_music"}));
}

// Both answers repeat the starting values, so the switches stay and no change event may follow.
TEST_F(SoundSwitchHandlersTest, SwitchAlreadySetAnnouncesNothing) {
    answered(ServerRequest::SOUND_ON, "{}");
    answered(ServerRequest::MUSIC_OFF, "{}");
    EXPECT_TRUE(settings->is_sound());
    EXPECT_FALSE(settings->is_music());
    EXPECT_TRUE(announced.empty());
}

}  // namespace
}  // namespace zelvo
