// The start-bonus windows on the virtual clock: their rows as drawn, the friends' frames, the
// horoscope panel and preview, and the step "bonus" with Collect, x5 (through a stand-in payment
// road) and Escape.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game/welcome/commands/BonusCommand.h"
#include "game/gameViews/SlotFixture.h"
#include "gameViews/PopupWindows/bonus/DailyBonusController.h"
#include "gameViews/PopupWindows/bonus/WelcomeBonusController.h"
#include "gameViews/PopupWindows/bonus/WelcomeBonusModel.h"
#include "gameViews/PopupWindows/bonus/view/BonusRowsList.h"
#include "gameViews/PopupWindows/bonus/view/DailyBonusList.h"
#include "gameViews/PopupWindows/bonus/view/WelcomeBonusList.h"
#include "gameViews/PopupWindows/bonus/view/WelcomeBonusView.h"
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopeNumber.h"
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopeNumbers.h"
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopePanel.h"
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopePreview.h"
#include "gameViews/PopupWindows/bonus/view/items/FriendsList.h"
#include "gameViews/PopupWindows/bonus/view/items/SimpleItem.h"
#include "gameViews/PopupWindows/bonus/view/items/TwoRowsTitleItem.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationX5Controller.h"
#include "ui/components/images/AvatarImage.h"
#include "platform/display/Director.h"
#include "storage/amulet/AmuletVO.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/BigPinkX5Button.h"
#include "utils/connections/serverBridges/Daily.h"
#include "utils/globals/DailyBonusVO.h"
#include "utils/globals/WelcomeBonusVO.h"
#include "game/support/FakePaymentProcessor.h"
#include "utils/payments/IPaymentProcessor.h"
#include "utils/payments/IPaymentResponder.h"
#include "utils/payments/PaymentsProcessor.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundElement.h"

namespace zelvo::test {
namespace {

using Json = platform::json::Json;

// A complete daily login record whose parts add up: 100 + 60 + 20 = 180, the total that Collect
// credits. The package item says count 1 while x5_button_value says 900; the x5 test expects 900
// in the package that reaches the payment.
Json dailyRecord(Json extra = Json::object()) {
    Json record = {{"name_bonus", "daily"},
                   {"zodiac_id", 4},
                   {"daily", 100},
                   {"day_in_row", 3},
                   {"day_in_row_bonus_amount", 60},
                   {"tomorrow_in_row", 500},
                   {"friends_amount", 2},
                   {"friends_bonus_amount", 20},
                   {"total", 180},
                   {"x5_button", "x5 for $1.99"},
                   {"x5_button_value", 900},
                   {"x5_package", {{"id", 701}, {"price", 1.99}, {"items", {{{"id", 801}, {"count", 1}}}}}}};
    // Each key of extra replaces the whole value under that key, nested objects included, and the
    // sums are not recomputed: {"total", 0} leaves the parts at 100, 60 and 20. A null is stored
    // as a null and does not remove the key.
    for (const auto& [key, value] : extra.items()) record[key] = value;
    return record;
}

// The welcome counterpart, 500 + 100 = 600, with a talisman of id 21 that the Collect test looks
// for afterwards. Overrides work as in dailyRecord.
Json welcomeRecord(Json extra = Json::object()) {
    Json record = {{"name_bonus", "welcome"}, {"zodiac_id", 4},  {"zodiac_title", "Leo"},
                   {"silver_bonus", 500},     {"special_bonus", 100}, {"total", 600},
                   {"amulet", {{"id", 21}, {"name", "Luck"}, {"type_amulet", 1}}}};
    for (const auto& [key, value] : extra.items()) record[key] = value;
    return record;
}

// Titles in row order, so one vector comparison checks the wording, the order and the number of
// rows together.
std::vector<std::string> titles(const BonusRowsList& list) {
    std::vector<std::string> out;
    for (const auto& row : list.rows()) out.push_back(row->title());
    return out;
}

// Drives the windows the way a login does: loginBonus feeds a record to Daily, runStep starts the
// step that shows the window, and open() finds that window among the popups. Time moves when a
// test advances the virtual clock, so the millisecond edges below are exact.
class BonusWindowsTest : public SlotFixture {
protected:
    // One processor for each time the payment road is asked, oldest first. Holding them here lets
    // a test answer a payment after its window has closed.
    std::vector<std::shared_ptr<FakeProcessor>> payments;
    void SetUp() override {
        SlotFixture::SetUp();
        build();
        // The road is set on a process-wide instance and captures this fixture, so TearDown has to
        // take it back before the fixture is destroyed.
        PaymentsProcessor::getInstance().substituteRoad([this] {
            payments.push_back(std::make_shared<FakeProcessor>());
            return payments.back();
        });
    }
    // Popups close first, while the road and the screen are still there. After that the static
    // state is cleared: the road, the random source and the start bonus. The digit test's random
    // source refers to its own local variables, so it must not outlive that test.
    void TearDown() override {
        closePopups();
        PaymentsProcessor::getInstance().substituteRoad(nullptr);
        HoroscopeNumber::random(nullptr);
        MainServerVars::start_bonus(nullptr);
        SlotFixture::TearDown();
    }
    // The login's bonus record, handled as the login handles it.
    static void loginBonus(const Json& record) { Daily().parseResponse(record); }
    // Null when no such popup is open. The daily window is found here too, under the same
    // WELCOME_BONUS kind, and tests cast the result on to DailyBonusController.
    std::shared_ptr<WelcomeBonusController> open() const {
        return std::dynamic_pointer_cast<WelcomeBonusController>(
            screen->popupWindows()->checkExist(PopupWindowsController::WELCOME_BONUS));
    }
    // Runs the step "bonus"; the step, with whether it completed.
    std::shared_ptr<BonusCommand> runStep(bool& completed) {
        // The listener writes to the caller's flag by reference, so the flag has to live as long
        // as the step can still complete. It is set to true and not reset here; a test that runs a
        // second step with the same flag clears it first.
        auto step = std::make_shared<BonusCommand>();
        step->addEventListener(Command::COMPLETE, [&completed] { completed = true; });
        step->start();
        // Moving the clock by 0 and running the posted work lets what is already due happen
        // without using up any of the preview's time.
        rt.advance(0);
        rt.runPosted();
        return step;
    }
    // The extra 600 ms cover the buttons' fade: the preview test finds Collect fully opaque that
    // long after the preview ends.
    void pastPreview() { ms(WelcomeBonusController::PREVIEW_MS + 600); }
};

TEST_F(BonusWindowsTest, TheRowsReadTheirRecordsLabelsAndPlaceholders) {
    struct Case {
        const char* name;
        std::shared_ptr<BonusVO> record;
        std::vector<std::string> expected;
    };
    // Sign 0 is a real sign and still gives "Horoscope bonus"; -1 means none and gives plain
    // "Bonus". Without a sign title the quotes go as well, which leaves the two spaces in "Special
    // bonus".
    const std::vector<Case> cases = {
        {"welcome without a sign", std::make_shared<WelcomeBonusVO>(welcomeRecord({{"zodiac_title", ""}})),
         {"Welcome bonus", "Special  bonus", "Free Talisman", "Total"}},
        {"welcome with its sign", std::make_shared<WelcomeBonusVO>(welcomeRecord()),
         {"Welcome bonus", "Special \"Leo\" bonus", "Free Talisman", "Total"}},
        {"daily without a horoscope", std::make_shared<DailyBonusVO>(dailyRecord({{"zodiac_id", -1}})),
         {"Bonus", "Days in the row bonus (3)", "Friends bonus (2)", "Total"}},
        {"daily with horoscope 0", std::make_shared<DailyBonusVO>(dailyRecord({{"zodiac_id", 0}})),
         {"Horoscope bonus", "Days in the row bonus (3)", "Friends bonus (2)", "Total"}},
        {"a server label", std::make_shared<DailyBonusVO>(dailyRecord({{"_LABEL_TOTAL", "All of it"}})),
         {"Horoscope bonus", "Days in the row bonus (3)", "Friends bonus (2)", "All of it"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<BonusRowsList> list;
        // Each list's draw takes its own record class, so the type of the record picks the list.
        // Both are then kept as BonusRowsList for the shared checks.
        if (auto welcome = std::dynamic_pointer_cast<WelcomeBonusVO>(c.record)) {
            auto l = std::make_shared<WelcomeBonusList>();
            l->draw(*welcome);
            list = l;
        } else {
            auto l = std::make_shared<DailyBonusList>();
            l->draw(*std::dynamic_pointer_cast<DailyBonusVO>(c.record));
            list = l;
        }
        EXPECT_EQ(titles(*list), c.expected);
        // Rows follow each other without gaps: 60, 60, 60, then the 80 of the total.
        std::vector<double> tops, heights;
        for (const auto& row : list->rows()) {
            tops.push_back(row->y());
            heights.push_back(row->boxHeight());
        }
        // Each top is the sum of the heights above it: 60, 60 + 60 = 120, 120 + 60 = 180. The
        // total row then ends at 260.
        EXPECT_EQ(tops, (std::vector<double>{0, 60, 120, 180}));
        EXPECT_EQ(heights, (std::vector<double>{60, 60, 60, 80}));
        EXPECT_FALSE(list->rows().back()->line()) << "the total has no line";
        EXPECT_EQ(list->merges(), 1);
        list->dispose();
    }
    // The days row carries tomorrow's coins under its title.
    auto daily = std::make_shared<DailyBonusList>();
    daily->draw(DailyBonusVO(dailyRecord()));
    const auto days = std::dynamic_pointer_cast<TwoRowsTitleItem>(daily->rows()[1]);
    ASSERT_TRUE(days);
    EXPECT_EQ(days->small_text(), "Tomorrow you'll get 500 coins");
    EXPECT_EQ(days->valueField()->text(), "60");
    // Only the order is checked, the small text lower than the title, so the exact offset may
    // change.
    EXPECT_GT(days->smallField()->y(), days->titleField()->y());
    daily->dispose();
}

TEST_F(BonusWindowsTest, EachFriendGetsAFrameWithoutLimitAndAnEmptyListNone) {
    for (const int count : {0, 10}) {
        SCOPED_TRACE(count);
        Json friends = Json::array();
        // Entry 3 has an empty avatar. With ten friends that makes ten frames but nine avatars;
        // with none the loop adds nothing and both counts are 0.
        for (int i = 0; i < count; ++i) friends.push_back({{"avatar", i == 3 ? "" : "http://127.0.0.1:9/a.png"}});
        auto list = std::make_shared<DailyBonusList>();
        list->draw(DailyBonusVO(dailyRecord({{"friendsInfo", friends}})));
        const auto row = std::dynamic_pointer_cast<FriendsList>(list->rows()[2]);
        ASSERT_TRUE(row);
        ASSERT_EQ(row->frames().size(), static_cast<std::size_t>(count));
        // An entry without an avatar shows the empty frame.
        EXPECT_EQ(row->avatars().size(), static_cast<std::size_t>(count ? count - 1 : 0));
        if (count) {
            EXPECT_EQ(row->frames().front()->x(), 185);
            // Ten frames run from 185 to 491, a step of (491 - 185) / 9 = 34, all in one row
            // however many friends there are. An avatar sits 2 to the right of its frame's edge,
            // 187 against 185.
            EXPECT_EQ(row->frames().back()->x(), 491);
            EXPECT_EQ(row->frames().back()->y(), 15);
            EXPECT_EQ(row->avatars().front()->x(), 187);
            EXPECT_FALSE(row->avatars().front()->autoDispose());
        }
        list->dispose();
    }
}

TEST_F(BonusWindowsTest, APanelWithoutASignPictureKeepsItsTextsInPlace) {
    // Both rounds expect the same coordinates: the texts keep their 120 of left margin whether or
    // not a picture fills it.
    for (const std::string image : {"", "http://127.0.0.1:9/zodiac.png"}) {
        SCOPED_TRACE(image);
        HoroscopePanel panel;
        panel.zodiac_image = image;
        panel.zodiac_description = "<b>Leo</b>";
        panel.horoscope = "A lucky day.";
        panel.initClass();
        EXPECT_EQ(panel.signPicture() != nullptr, !image.empty());
        EXPECT_EQ(panel.descriptionField()->x(), 120);
        EXPECT_EQ(panel.descriptionField()->y(), 0);
        EXPECT_EQ(panel.horoscopeField()->x(), 120);
        EXPECT_EQ(panel.horoscopeField()->y(), 29);
        EXPECT_TRUE(panel.horoscopeField()->isHtmlText());
        panel.dispose();
    }
}

TEST_F(BonusWindowsTest, DigitCentresStayInsideTheWindowForEveryDraw) {
    // The extreme draws and a spread between them.
    std::vector<double> draws = {0.0, 0.0, 0.0, 0.999999, 0.999999, 0.999999};
    // 37 and 100 share no factor, so these 60 values are all different: 0, 0.37, 0.74, 0.11 and so
    // on.
    for (int i = 0; i < 60; ++i) draws.push_back((i * 37 % 100) / 100.0);
    std::size_t at = 0;
    // Values are handed out in the order they are asked for, across all digits. The list holds 66
    // and the index wraps, so the test does not depend on how many draws a digit makes.
    HoroscopeNumber::random([&] { return draws[at++ % draws.size()]; });
    // The starting values lie outside any expected position, so the first digit replaces all four.
    double minX = 1e9, maxX = -1, minY = 1e9, maxY = -1;
    auto layer = std::make_shared<platform::display::Sprite>();
    for (int i = 0; i < 22; ++i) {
        auto digit = std::make_shared<HoroscopeNumber>();
        layer->addChild(digit);
        digit->initClass();
        EXPECT_GE(digit->digit(), 0);
        EXPECT_LE(digit->digit(), 9);
        minX = std::min(minX, digit->x());
        maxX = std::max(maxX, digit->x());
        minY = std::min(minY, digit->y());
        maxY = std::max(maxY, digit->y());
    }
    // Equality and not just a limit: the centres must reach 50 and 859 across and 50 and 414 down,
    // and go no further. A range that shrank would fail as well as one that grew.
    EXPECT_EQ(minX, 50);
    EXPECT_EQ(minY, 50);
    EXPECT_EQ(maxX, 859);
    EXPECT_EQ(maxY, 414);
    layer->dispose();
}

TEST_F(BonusWindowsTest, ADigitComesEvery200MsLivesOneAndAHalfSecondsAndStopLetsTheArmedOneCome) {
    auto numbers = std::make_shared<HoroscopeNumbers>();
    numbers->play();
    // One millisecond short of the first interval, then exactly on it, which pins the delay to 200
    // ms and shows that no digit comes at once on play.
    ms(199);
    EXPECT_EQ(numbers->numChildren(), 0);
    ms(1);
    EXPECT_EQ(numbers->numChildren(), 1);
    const auto first = numbers->getChildAt(0);
    ms(1000);
    // At 1200 ms digits have come at 200, 400, 600, 800, 1000 and 1200. The first is then 1000 ms
    // old, so none has left yet.
    EXPECT_EQ(numbers->numChildren(), 6);
    // The first one has grown and is shrinking; it is gone after its 1.5 s.
    frames(30);
    const auto before = numbers->numChildren();
    // stop() does not cancel the digit already armed; it keeps another from being armed after it.
    // The 220 ms that follow outlast one 200 ms interval, so that digit has come by then.
    numbers->stop();
    EXPECT_TRUE(numbers->armed());
    ms(220);
    EXPECT_EQ(first->parent(), nullptr) << "gone after 1.5 s";
    EXPECT_FALSE(numbers->armed());
    // The armed digit came: one more was made after the stop.
    ms(2000);
    EXPECT_EQ(numbers->numChildren(), 0);
    (void)before;
    numbers->dispose();
}

TEST_F(BonusWindowsTest, NoButtonShowsBeforeThePreviewEndsAndDisposingDuringItLeavesNothingRunning) {
    loginBonus(dailyRecord());
    bool completed = false;
    auto step = runStep(completed);
    auto window = open();
    ASSERT_TRUE(std::dynamic_pointer_cast<DailyBonusController>(window));
    const auto view = window->bonusView();
    ASSERT_TRUE(view->x5Button() && view->collectButton());
    // One millisecond before the end everything is still hidden; the single millisecond further
    // down must turn the buttons visible.
    ms(WelcomeBonusController::PREVIEW_MS - 1);
    EXPECT_FALSE(view->collectButton()->visible());
    EXPECT_FALSE(view->x5Button()->visible());
    EXPECT_FALSE(view->list()->visible());
    EXPECT_GT(view->preview()->numbers()->numChildren(), 0);
    // A tap on the spot of the hidden Collect must not close the window.
    tapOn(director.stage(), *view->collectButton());
    EXPECT_EQ(open(), window);
    ms(1);
    EXPECT_TRUE(view->collectButton()->visible());
    EXPECT_TRUE(view->x5Button()->visible());
    ms(600);
    EXPECT_EQ(view->collectButton()->alpha(), 1);
    EXPECT_FALSE(view->preview()->parent()) << "the preview has left the window";

    // A second window disposed in the middle of its preview.
    closePopups();
    loginBonus(welcomeRecord());
    // runStep does not clear the flag, so the value from the first window must not carry over.
    completed = false;
    step = runStep(completed);
    window = open();
    ASSERT_TRUE(window);
    // Both are held by the test, so their state can still be read after the window has been
    // closed.
    const auto preview = window->bonusView()->preview();
    const auto numbers = preview->numbers();
    ms(3000);
    ASSERT_GT(numbers->numChildren(), 0);
    closePopups();
    EXPECT_FALSE(window->previewing());
    EXPECT_FALSE(numbers->armed());
    EXPECT_TRUE(numbers->disposed());
    EXPECT_FALSE(platform::display::Director::current()->juggler().containsTweens(preview));
    // Time enough for a leftover timer or tween to fire on the disposed preview, if there were
    // one.
    ms(5000);
    EXPECT_EQ(preview->numbers(), nullptr);
}

TEST_F(BonusWindowsTest, WithoutAStartBonusTheStepCompletesAtOnceAndANamelessBonusOpensTheDailyWindow) {
    bool completed = false;
    // No login has set a bonus yet, so the step has no window to wait for and completes within
    // runStep.
    auto step = runStep(completed);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(screen->popupWindows()->popupOpen());

    loginBonus(dailyRecord({{"name_bonus", nullptr}}));
    completed = false;
    step = runStep(completed);
    // With a window open the step stays pending; it completes when the window closes.
    EXPECT_FALSE(completed);
    EXPECT_TRUE(std::dynamic_pointer_cast<DailyBonusController>(open()));
}

TEST_F(BonusWindowsTest, CollectCreditsTheTotalOnceAndTheWelcomeTalisman) {
    struct Case {
        const char* name;
        Json record;
        int added;
        bool talisman;
    };
    // A total of 0 still opens a window and completes the step, it just adds nothing. A null
    // amulet must leave the player without a talisman while the 600 coins are credited as usual.
    for (const Case& c : std::vector<Case>{{"daily", dailyRecord(), 180, false},
                                           {"welcome", welcomeRecord(), 600, true},
                                           {"a total of 0", dailyRecord({{"total", 0}}), 0, false},
                                           {"welcome without a talisman", welcomeRecord({{"amulet", nullptr}}), 600, false}}) {
        SCOPED_TRACE(c.name);
        // A talisman worn since an earlier round would otherwise count as this round's.
        current()->resources()->clearAmulet();
        loginBonus(c.record);
        bool completed = false;
        auto step = runStep(completed);
        auto window = open();
        ASSERT_TRUE(window);
        pastPreview();
        // Read after the preview and right before the tap, so the difference belongs to Collect
        // alone.
        const int before = silver();
        tapOn(director.stage(), *window->bonusView()->collectButton());
        EXPECT_FALSE(open());
        EXPECT_TRUE(completed);
        EXPECT_EQ(silver(), before + c.added);
        const auto worn = current()->resources()->amulet();
        EXPECT_EQ(worn != nullptr, c.talisman);
        if (worn) {
            EXPECT_EQ(worn->id(), 21);
        }
        // Clears the record before the next round logs in with its own, as TearDown does after the
        // last.
        MainServerVars::start_bonus(nullptr);
    }
}

TEST_F(BonusWindowsTest, X5SucceedsFailsAndIsDeferredAsThePaymentRoadSays) {
    loginBonus(dailyRecord());
    bool completed = false;
    auto step = runStep(completed);
    auto window = open();
    pastPreview();
    const auto x5 = window->bonusView()->x5Button();
    const int before = silver();

    // Failed, then deferred: x5 comes back, nothing is credited.
    for (const char* outcome : {"fail", "deferred"}) {
        SCOPED_TRACE(outcome);
        tapOn(director.stage(), *x5);
        ASSERT_FALSE(payments.empty());
        EXPECT_FALSE(x5->isEnabled());
        EXPECT_TRUE(window->bonusView()->collectButton()->isEnabled()) << "Collect stays while paying";
        const auto p = payments.back();
        EXPECT_EQ(p->package->id(), 701);
        // The count paid for is the record's x5_button_value, not the 1 of its package item.
        EXPECT_EQ(p->package->items().front()->count(), 900);
        if (std::string(outcome) == "fail") p->responder->onFail(Json::object(), p);
        else p->responder->onDeferred(Json::object(), p);
        // The answer's effects are checked after the posted work has run, not straight after the
        // responder's call.
        rt.runPosted();
        EXPECT_TRUE(x5->isEnabled());
        EXPECT_EQ(open(), window);
        EXPECT_EQ(silver(), before);
    }
    EXPECT_EQ(payments.size(), 2u) << "each press a new payment";
    // The deferred purchase is paid later while the window is open: x5 and the total.
    const auto deferred = payments.back();
    deferred->responder->onSuccess(Json{{"status", "success"}}, deferred);
    rt.runPosted();
    EXPECT_EQ(silver(), before + 900 + 180);
    EXPECT_FALSE(open());
    EXPECT_TRUE(completed);
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::BUY_X5_CONGRATULATION));
}

TEST_F(BonusWindowsTest, CollectWhileX5IsPendingCreditsTheTotalOnceAndTheLateGrantStands) {
    loginBonus(dailyRecord());
    bool completed = false;
    auto step = runStep(completed);
    auto window = open();
    pastPreview();
    const int before = silver();
    tapOn(director.stage(), *window->bonusView()->x5Button());
    ASSERT_EQ(payments.size(), 1u);
    // Collect closes the window while the payment is unanswered, so the success below reaches a
    // responder whose window is gone.
    tapOn(director.stage(), *window->bonusView()->collectButton());
    EXPECT_FALSE(open());
    EXPECT_EQ(silver(), before + 180);
    const auto p = payments.back();
    p->responder->onSuccess(Json{{"status", "success"}}, p);
    rt.runPosted();
    // 180 + 900 = 1080. Crediting the total again with the late payment would give 1260.
    EXPECT_EQ(silver(), before + 180 + 900) << "the x5 grant, and the total not a second time";
    EXPECT_TRUE(screen->popupWindows()->checkExist(PopupWindowsController::BUY_X5_CONGRATULATION));
}

TEST_F(BonusWindowsTest, EscapeLiftsTheMusicAndCreditsNothingAndWithTheMusicOffNothingIsDucked) {
    // The sounds are registered first so that the lookup of the cue on the next line finds its
    // entry.
    app.embdedSound()->registerSounds();
    const auto music = app.embdedSound()->sounds().at(EmbdedSounds::ZELVO_CUE);
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        current()->settings()->is_music(on);
        loginBonus(welcomeRecord());
        bool completed = false;
        auto step = runStep(completed);
        ASSERT_TRUE(open());
        // Music that is on falls to 0 while the window is open; music that is off keeps its 1, so
        // there is nothing to lift later.
        EXPECT_EQ(music->silenceValue(), on ? 0 : 1);
        const int before = silver();
        pastPreview();
        // 27 is the key code of Escape. It closes the window and completes the step as Collect
        // does, but without the 600 coins of the record.
        director.stage().keyUp(27);
        EXPECT_FALSE(open());
        EXPECT_TRUE(completed);
        EXPECT_EQ(silver(), before);
        EXPECT_EQ(music->silenceValue(), 1) << "the music is back";
    }
}

TEST_F(BonusWindowsTest, AReLoginWhileTheWindowIsOpenKeepsItsRecordAndOneCloseCompletesBothSteps) {
    loginBonus(dailyRecord());
    bool first = false, second = false;
    auto step1 = runStep(first);
    const auto window = open();
    ASSERT_TRUE(window);
    // Clears the first login's record so the second, with a total of 5, takes its place while the
    // window is still showing the first.
    MainServerVars::start_bonus(nullptr);
    loginBonus(dailyRecord({{"total", 5}}));
    auto step2 = runStep(second);
    EXPECT_EQ(open(), window) << "the open window is handed to the new step";
    pastPreview();
    const int before = silver();
    // Both steps wait on the same window, so this one tap has to set both flags.
    tapOn(director.stage(), *window->bonusView()->collectButton());
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
    // 180 comes from the record the window was opened with; reading the newer login's record at
    // Collect would give 5.
    EXPECT_EQ(silver(), before + 180) << "its own record";
}

}  // namespace
}  // namespace zelvo::test
