// A sheet of player rows drawn headless: online (dot and chain icon), offline, an invitable friend
// with INVITE, a placed player with the badge, the invite row and an inert popup block, on the
// left in the normal look and on the right in the round look. Set ZELVO_SCREEN_SHOTS to a folder
// to keep the picture (player_rows.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/gameViews/StageFriendList/PlayerRowFixture.h"
#include "gameViews/StageFriendList/components/player/InTournamentIcon.h"
#include "gameViews/StageFriendList/lists/InviteButton.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Quad.h"
#include "platform/render/DisplayRenderer.h"

namespace zelvo::test {
namespace {

class PlayerRowsShotTest : public PlayerRowFixture {
protected:
    // One column of the sheet at x on a backdrop of the colour given.
    void column(double x, std::uint32_t backdrop, bool skin, int idBase) {
        auto back = std::make_shared<platform::display::Quad>(330, 6 * 60 + 20, backdrop);
        back->x(x - 70);
        back->y(-10);
        holder->addChild(back);
        const auto place = [&](const std::shared_ptr<PlayerController>& r, int slot) {
            r->view()->x(x);
            r->view()->y(slot * 60);
            holder->addChild(r->view());  // above the backdrop
        };
        auto online = person(idBase + 1, "Online Ann", {{"is_online", true}, {"in_chain", true}, {"zelvo", 1234}});
        place(row(online, skin), 0);
        place(row(person(idBase + 2, "Offline Bob", {{"zelvo", 56}}), skin), 1);
        place(row(person(-(idBase + 3), "Invitable Cid", {{"in_game", false}}), skin), 2);
        auto placed = row(person(idBase + 4, "Placed Dan", {{"tournament_place", 3}, {"zelvo", 789}}), skin);
        place(placed, 3);
        badges.push_back(placed);
        auto invite = std::make_shared<InviteButton>();
        auto nobody = std::make_shared<PlayerVO>();
        nobody->inGame(false);
        invite->initClass(nobody);
        place(invite, 4);
        extra_.push_back(invite);
        place(row(person(idBase + 6, "A popup block with a long name", {{"zelvo", 5}}), false, false), 5);
    }
    void TearDown() override {
        for (const auto& r : extra_) r->dispose();
        PlayerRowFixture::TearDown();
    }
    std::vector<std::shared_ptr<PlayerController>> badges;

private:
    std::vector<std::shared_ptr<PlayerController>> extra_;
};

TEST_F(PlayerRowsShotTest, TheRowsInBothLooks) {
    platform::render::Renderer renderer(platform::render::RendererOptions{platform::render::TargetKind::Headless, 1100, 724});
    platform::render::DisplayRenderer painter(renderer);
    holder->x(0);
    holder->y(0);
    director.stage().addChild(holder);
    holder->x(120);
    holder->y(100);
    column(0, 0xF3E9DA, false, 900);
    column(420, 0x3A1D4A, true, 950);
    join(300);
    ASSERT_TRUE(hub().isStarted());
    frames(2);
    const auto shot = painter.captureStage(director.stage());
    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS")) platform::render::savePng(shot, std::string(dir) + "/player_rows.png");
    ASSERT_EQ(shot.width, 1100);
    // Each badge's cube is drawn over its column's backdrop.
    for (const auto& r : badges) {
        const auto at = r->tournamentBadge()->localToGlobal({12, 12});
        const auto beside = r->view()->localToGlobal({-55, 48});
        EXPECT_NE(shot.at(int(at.x), int(at.y)) & 0xFFFFFF, shot.at(int(beside.x), int(beside.y)) & 0xFFFFFF);
    }
    // The round column's names are light on its dark backdrop.
    EXPECT_EQ(badges.back()->nameField()->color(), PlayerController::NAME_ROUND_COLOR);
    EXPECT_EQ(badges.front()->nameField()->color(), PlayerController::NAME_COLOR);
}

}  // namespace
}  // namespace zelvo::test
