#pragma once
// Player rows on the virtual clock: the game screen with a friend popup layer that records what
// it is asked to open, the tournament hub and a live channel played by the test, the recording
// sound output, and a holder on the stage for the rows a test makes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersController.h"
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersModel.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/StageFriendList/components/player/PlayerController.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "platform/display/Sprite.h"
#include "platform/media/RecordingAudio.h"
#include "storage/player/PlayerVO.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::test {

// The friend popup layer, recording every opening and handing back a plain popup.
class RecordingFriendsPopups : public FriendsPopupController {
public:
    struct Opened {
        std::string id;
        double x, y;
        Json values;
        std::shared_ptr<ProtoSimplePopupController> popup;
    };
    std::vector<Opened> opened;

    std::shared_ptr<ProtoSimplePopupController> createPopub(const std::string& id, double x, double y,
                                                            const Json& values) override {
        auto popup = std::make_shared<ProtoSimplePopupController>();
        opened.push_back({id, x, y, values, popup});
        return popup;
    }
};

class PlayerRowFixture : public TournamentFixture {
protected:
    static void SetUpTestSuite() { loadGeneratedArt(); }

    void SetUp() override {
        TournamentFixture::SetUp();
        screen->friendsPopup_ = popups;
        popups->initClass();
        build();
        hub().isLoadedResources(true);
        sounds().registerSounds();
        sounds().canPlaySounds(true);
        holder->x(400);
        holder->y(200);
        director.stage().addChild(holder);
    }
    void TearDown() override {
        for (const auto& row : rows_) row->dispose();
        rows_.clear();
        holder->removeFromParent();
        for (const auto& [name, element] : sounds().sounds()) element->soundStop();
        TournamentFixture::TearDown();
    }

    EmbdedSounds& sounds() { return *app.embdedSound(); }
    std::string soundPath(const std::string& name) const { return EmbedSounds::pathOf(EmbedSounds::asset("Sound_" + name)); }
    int plays(const std::string& name) const { return soundPlays(audio, name); }

    // A player from a friends-answer record; `extra` adds or replaces keys.
    static std::shared_ptr<PlayerVO> person(std::int32_t id, const std::string& name, Json extra = Json::object()) {
        Json record = {{"id", id}, {"name", name}, {"in_game", true}, {"is_friend", true}, {"is_online", false},
                       {"zelvo", 10}};
        for (const auto& [key, value] : extra.items()) record[key] = value;
        return makeParsed<PlayerVO>(record);
    }
    // A built row in the holder, freed after the test.
    std::shared_ptr<PlayerController> row(const std::shared_ptr<IPlayer>& player, bool skin = true, bool touchable = true,
                                          double y = 0) {
        auto made = std::make_shared<PlayerController>(skin);
        made->touchable(touchable);
        made->showInChainIcon(true);
        made->initClass(player);
        holder->addChild(made->view());
        made->view()->y(y);
        made->resize();
        rows_.push_back(made);
        return made;
    }
    // A finger's quick tap at a point of a row.
    void tap(const PlayerController& target, double x, double y) {
        const auto at = target.view()->localToGlobal({x, y});
        director.stage().pointerDown(at.x, at.y, 0, false);
        director.stage().pointerUp(at.x, at.y, 0, false);
    }
    // Shows a tab of the friends panel, as the tab command does.
    void tab(const std::string& state) { screen->stageFreands()->tabs()->model()->state(state); }

    platform::media::RecordingAudio audio{rt};
    std::shared_ptr<RecordingFriendsPopups> popups = std::make_shared<RecordingFriendsPopups>();
    std::shared_ptr<platform::display::Sprite> holder = std::make_shared<platform::display::Sprite>();

private:
    std::vector<std::shared_ptr<PlayerController>> rows_;
};

}  // namespace zelvo::test
