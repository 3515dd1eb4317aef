// The tournament head over the slot machine, on the virtual clock with the real record and hub:
// the round's time as the record counts it, the jackpots the hub relays, a head without a
// record, a second `init`, and the touch that opens the tournaments window.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/gameViews/tournament/TournamentFixture.h"
#include "gameViews/tournament/head/TournamentHeadComponent.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "platform/display/Stage.h"

namespace zelvo::test {
namespace {

// Adds to the skin fixture a head built by the test itself, apart from the one the screen makes
// when its tournament skin is set.
class TournamentHeadTest : public TournamentSkinFixture {
protected:
    void TearDown() override {
        // Goes before the base teardown, which resets the hub the head listens to. head_ is null
        // in a test that never calls head(), and a test may have disposed it already, so dispose()
        // must bear a second call.
        if (head_) head_->dispose();
        TournamentSkinFixture::TearDown();
    }
    // The record is set before init(), which fills the texts from it. The reference holds until
    // the next call replaces head_; the former head is not disposed here, so a test that builds
    // several disposes each one first.
    TournamentHeadComponent& head(std::shared_ptr<TournamentVO> record) {
        head_ = std::make_shared<TournamentHeadComponent>();
        head_->tournament = std::move(record);
        head_->init();
        return *head_;
    }
    std::shared_ptr<TournamentHeadComponent> head_;
};

TEST_F(TournamentHeadTest, TheRoundTimeReadsAsTheRecordCountsIt) {
    // 125 is 2 * 60 + 5, and 3725 is 3600 + 125: the hours appear only when there are some.
    const std::vector<std::pair<double, std::string>> cases = {{125, "02:05"}, {3725, "01:02:05"}, {0, "00:00"}};
    for (const auto& [left, text] : cases) {
        auto record = makeParsed<TournamentVO>(tournamentRecord(left));
        EXPECT_EQ(head(record).timeText()->text(), text) << left;
        head_->dispose();
    }

    auto record = join(3);
    auto& shown = head(record);
    EXPECT_EQ(shown.timeText()->text(), "00:03");
    EXPECT_TRUE(shown.ticking());
    ms(1000);
    ms(1000);
    // A copy taken after two of the three seconds, to compare with the text once the round is
    // over.
    const std::string last = shown.timeText()->text();
    ms(1000);
    EXPECT_LE(record->left_time_round(), 0);
    ms(5000);
    EXPECT_FALSE(shown.ticking()) << "stopped for good at the round's end";
    EXPECT_EQ(shown.timeText()->text(), last);
    EXPECT_NE(last, "00:00") << "the text keeps its last second";
}

TEST_F(TournamentHeadTest, WithoutARecordZerosAndNoTimer) {
    // A null record must pass through init() without being read, and the three seconds below show
    // that no countdown starts later.
    auto& shown = head(nullptr);
    EXPECT_EQ(shown.silverText()->text(), "0");
    EXPECT_EQ(shown.zelvoText()->text(), "0");
    EXPECT_EQ(shown.timeText()->text(), "00:00");
    EXPECT_FALSE(shown.ticking());
    ms(3000);
    EXPECT_EQ(shown.timeText()->text(), "00:00");
}

TEST_F(TournamentHeadTest, JackpotsFromTheRecordThenFromTheHubsRelays) {
    auto record = join(300, {{"silver_jackpot", 400}, {"zelvo_jackpot", 7000}});
    auto& shown = head(record);
    EXPECT_EQ(shown.silverText()->text(), "400");
    EXPECT_EQ(shown.zelvoText()->text(), "7000");
    // The id 41 is the one tournamentRecord() gives. The event enters at the live server, so the
    // whole way to the head's text is tested, not just its listener.
    liveServer.emit("change_silver_jackpot", Json::array({Json{{"tournament_id", 41}, {"silver_jackpot", 950}}}));
    EXPECT_EQ(shown.silverText()->text(), "950");
    liveServer.emit("change_zelvo_jackpot", Json::array({Json{{"tournament_id", 41}, {"zelvo_jackpot", 8100}}}));
    EXPECT_EQ(shown.zelvoText()->text(), "8100");
    // Dispatched straight on the hub to hand over values that are no whole number: 9.5 and a
    // string both read as "0", while a double such as 12.0 still reads as "12".
    hub().dispatchEventWith(TournamentVO::CHANGE_ZELVO_JACKPOT, false, 9.5);
    EXPECT_EQ(shown.zelvoText()->text(), "0");
    hub().dispatchEventWith(TournamentVO::CHANGE_SILVER_JACKPOT, false, std::string("lots"));
    EXPECT_EQ(shown.silverText()->text(), "0");
    EXPECT_EQ(TournamentHeadComponent::jackpotText(12.0), "12");

    // Held by its own pointer, so the text can still be read after the head is disposed. It stays
    // at the "0" left by the string above instead of turning to "5".
    const auto silver = shown.silverText();
    head_->dispose();
    hub().dispatchEventWith(TournamentVO::CHANGE_SILVER_JACKPOT, false, 5);
    EXPECT_EQ(silver->text(), "0") << "a disposed head hears nothing";
}

TEST_F(TournamentHeadTest, ASecondInitBuildsNothingMore) {
    auto& shown = head(join(300));
    const int children = shown.view()->numChildren();
    // Compared by pointer below: the same text object must remain, not a new one with equal
    // content.
    const auto timeText = shown.timeText();
    shown.init();
    EXPECT_EQ(shown.view()->numChildren(), children);
    EXPECT_EQ(shown.timeText(), timeText);
    ASSERT_TRUE(shown.infoMark());
    EXPECT_EQ(shown.infoMark()->x(), 434);
    EXPECT_EQ(shown.infoMark()->y(), 3);
    EXPECT_FALSE(shown.infoMark()->touchable());
    EXPECT_GE(shown.view()->width(), 460) << "the texts at y 87 and the mark at x 434 stand on the background";
    EXPECT_GE(shown.view()->height(), 113);
}

TEST_F(TournamentHeadTest, ATouchEndingOnTheHeadOpensTheTournamentsWindowOnce) {
    join(300);
    // The head touched here is the screen's own, so head_ stays null in this test.
    screen->SetTournamentSkin();
    const auto banner = screen->tournamentHead();
    ASSERT_TRUE(banner && banner->view()->stage());
    // Bounds in stage coordinates, the ones pointerDown and pointerUp take.
    const auto bounds = banner->view()->getBounds(&director.stage());
    // Below the top button panel, which stands over the head's upper part.
    const double x = bounds.x + bounds.width / 2, y = bounds.y + bounds.height - 12;
    auto& stage = director.stage();
    stage.pointerDown(x, y, 1, false);
    stage.pointerUp(bounds.x + bounds.width + 300, y, 1, false);  // ends elsewhere
    EXPECT_EQ(popupsOpened("CTournamentWindow"), 0);
    stage.pointerDown(x, y, 1, false);
    stage.pointerUp(x, y, 1, false);
    EXPECT_EQ(popupsOpened("CTournamentWindow"), 1);
    EXPECT_EQ(popupData<CTournamentWindow>(), (Json{{"selected", 0}}));
    // The count comes from the "popup opened" trace lines, so a window closed and opened again
    // would raise it to 2.
    stage.pointerDown(x, y, 1, false);
    stage.pointerUp(x, y, 1, false);
    EXPECT_EQ(popupsOpened("CTournamentWindow"), 1) << "the open window stays";
}

}  // namespace
}  // namespace zelvo::test
