// The bottom-left menu (its list made at the first tap, shown and hidden by the button, each item's
// action, the items' look on their pixels) and the invite button (hidden until revealed, faded in,
// sharing the invitation post).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "Zelvo.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/gameViews/ScreenFixture.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/feedback/CFeedbackWindow.h"
#include "gameViews/invite/MainInviteButton.h"
#include "gameViews/menu/bottom/left/MenuBottomLeftController.h"
#include "gameViews/menu/bottom/left/MenuBottomLeftView.h"
#include "gameViews/menu/bottom/left/MenuButton.h"
#include "gameViews/menu/bottom/left/MenuComponent.h"
#include "platform/canvas/BitmapData.h"
#include "platform/device/DeviceSettings.h"
#include "platform/display/Image.h"
#include "storage/player/IPlayer.h"
#include "storage/tournament/TournamentVO.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {
namespace {

namespace fs = std::filesystem;
using platform::controls::ButtonState;

// Drives the menu and the invite button by dispatching their TRIGGERED events, then reads the
// list, the popup controller, the share sheet or the pixels of an item. SetUp makes the player and
// then the screen, so every test starts with a menu whose list does not exist yet. Device
// settings, sharing posts and the fan page address outlive a test: TearDown resets the first two,
// and the test that changes the address puts it back. Fades move only when a test runs frames.
class MenuAndInviteTest : public test::ScreenFixture {
protected:
    static void SetUpTestSuite() { test::loadGeneratedArt(); }
    void SetUp() override {
        player(100, 0, 25);
        build();
    }
    // Without this, later tests would inherit the script set as browser command, whose file is
    // gone by then, and a stored invitation post would break the check that a tap without a post
    // shares nothing.
    void TearDown() override {
        platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings());
        SharingObjectManager::getInstance().clear();
        app.shareSheet().clear();
    }

    // Asks the screen anew at each call, so it must not be used once the screen has been reset.
    // The list behind it is null until the first tapMenu().
    std::shared_ptr<MenuBottomLeftView> menu() const { return screen->menuBottomLeft()->view(); }
    void tapMenu() const { menu()->button()->dispatchEventWith(MenuButton::TRIGGERED); }
    std::shared_ptr<ProtoPopupController> open(const PopupKind& kind) const { return screen->popupWindows()->checkExist(kind); }

    // A fixture member, so it is constructed before SetUp builds the screen and is still there
    // when TearDown clears its share sheet.
    Zelvo app;
};

TEST_F(MenuAndInviteTest, TheButtonShowsAndHidesTheListOfThreeItems) {
    EXPECT_EQ(menu()->button()->parent(), menu().get());
    EXPECT_EQ(menu()->button()->x(), 0);
    EXPECT_EQ(menu()->list(), nullptr) << "made at the first tap";
    tapMenu();
    const auto list = menu()->list();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->visible());
    EXPECT_EQ(list->y(), -180);
    ASSERT_EQ(list->items().size(), 3u);
    const struct {
        const char* title;
        int position;
        // The items stand 59 apart although their pictures are 60 rows high, so neighbours share a
        // border row: the first covers rows 5 to 64 and the second starts at 64.
        double y;
    } expected[] = {{"Fan Page", RectangleDrawer::ROUND_TYPE_TOP, 5},
                    {"Send Feedback", RectangleDrawer::ROUND_TYPE_CENTER, 64},
                    {"Paytable", RectangleDrawer::ROUND_TYPE_BOTTOM, 123}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].title);
        const auto& item = list->items()[i];
        EXPECT_EQ(item->label(), expected[i].title);
        EXPECT_EQ(item->data().title, expected[i].title);
        EXPECT_EQ(item->itemPosition(), expected[i].position);
        EXPECT_EQ(item->x(), 5);
        EXPECT_EQ(item->y(), expected[i].y);
    }
    EXPECT_EQ(list->getChildIndex(list->background().get()), 0) << "the background beneath the items";
    tapMenu();
    EXPECT_FALSE(list->visible());
    tapMenu();
    EXPECT_TRUE(list->visible());
    EXPECT_EQ(menu()->list(), list) << "made once";

    // A freed menu hears its button and items no more.
    const auto button = menu()->button();
    // The button, the item and the list are held by shared pointers of the test's own, so they can
    // still be used after the screen is gone.
    const auto item = list->items()[2];
    screen->dispose();
    screen.reset();
    button->dispatchEventWith(MenuButton::TRIGGERED);
    item->dispatchEventWith(MenuItem::TRIGGERED);
    // The third tap left the list visible, and a tap on the button or on an item would hide it;
    // still being visible shows that neither listener remained after dispose.
    EXPECT_TRUE(list->visible());
    EXPECT_EQ(list->numChildren(), 0);
}

TEST_F(MenuAndInviteTest, AnItemTapRunsItsActionAndHidesTheList) {
    // The browser stand-in writes the address it was given.
    const fs::path out = fs::temp_directory_path() / ("zelvo-fan-page-" + std::to_string(::getpid()));
    // The process id in the name keeps test runs going on at the same time from writing over each
    // other's files.
    const fs::path script = out.string() + ".sh";
    {
        // The inner block closes the stream, so the script is completely written and no longer
        // open for writing when it is run.
        std::ofstream s(script);
        // Writes the first argument as it is, without a line end, so the file holds exactly the
        // address that was passed.
        s << "#!/bin/sh\nprintf '%s' \"$1\" > '" << out.string() << "'\n";
    }
    fs::permissions(script, fs::perms::owner_all);
    platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings(Json{{"browser", {{"command", script.string()}}}}));
    const std::string previous = MenuBottomLeftView::FAN_PAGE_URL();
    MenuBottomLeftView::FAN_PAGE_URL("https://fans.example.test/zelvo?page=1");

    tapMenu();
    const auto list = menu()->list();
    ASSERT_TRUE(list);
    // Fan Page: the address in the browser, no popup.
    list->items()[0]->dispatchEventWith(MenuItem::TRIGGERED);
    EXPECT_FALSE(list->visible());
    EXPECT_FALSE(screen->popupWindows()->popupOpen());
    {
        // Read straight after the tap with no wait, so the check relies on the command having
        // finished by the time the dispatch returns.
        std::ifstream in(out);
        std::string got;
        std::getline(in, got);
        EXPECT_EQ(got, "https://fans.example.test/zelvo?page=1");
    }
    // Send Feedback and Paytable: their windows.
    struct Case {
        std::size_t item;
        const PopupKind& kind;
    } cases[] = {{1, PopupKind::of<CFeedbackWindow>()}, {2, PopupWindowsController::PAY_TABLE}};
    // Each round opens the menu again, because the item tap before it hid the list. The popup is
    // closed at the end of the round, so the next one again finds exactly one window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        tapMenu();
        ASSERT_TRUE(list->visible());
        list->items()[c.item]->dispatchEventWith(MenuItem::TRIGGERED);
        EXPECT_FALSE(list->visible());
        const auto popup = open(c.kind);
        ASSERT_TRUE(popup);
        EXPECT_EQ(screen->popupWindows()->windows().size(), 1u);
        popup->close();
    }
    MenuBottomLeftView::FAN_PAGE_URL(previous);
    fs::remove(out);
    fs::remove(script);
}

TEST_F(MenuAndInviteTest, TheItemsLookCheckedOnTheirPixels) {
    // The straight colour and alpha of a skin's pixel.
    auto pixel = [](const platform::display::DisplayObject* skin, int x, int y) {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a lambda that
        // returns a colour. The early return of 0 keeps a missing picture from being dereferenced.
        const auto* drawn = dynamic_cast<const RectangleDrawer*>(skin);
        EXPECT_TRUE(drawn && drawn->picture());
        if (!drawn || !drawn->picture()) return std::uint32_t{0};
        const auto& texture = *drawn->picture()->texture();
        // Pixels lie row by row: in a picture 240 wide, (120, 30) is entry 30 * 240 + 120 = 7320.
        // Stored colours are multiplied by their alpha, so that is undone before they are compared
        // with plain RGB values.
        return platform::canvas::unpremultiply(texture.pixels()[std::size_t(y) * texture.pixelWidth() + x]);
    };
    // Only the outer corners of the stack are round: the top item's upper ones and the bottom
    // item's lower ones. The centre item stays square, so the three join without gaps.
    const struct {
        int position;
        bool topRounded, bottomRounded;
    } positions[] = {{RectangleDrawer::ROUND_TYPE_TOP, true, false},
                     {RectangleDrawer::ROUND_TYPE_CENTER, false, false},
                     {RectangleDrawer::ROUND_TYPE_BOTTOM, false, true}};
    // Hover changes only the fill; Down keeps the hover fill and turns the label red.
    const struct {
        ButtonState state;
        std::uint32_t fill, label;
    } states[] = {{ButtonState::Up, 0xFDE4C8, 0x5D3A2A},
                  {ButtonState::Hover, 0xFDF5E9, 0x5D3A2A},
                  {ButtonState::Down, 0xFDF5E9, 0xCC0000}};
    for (const auto& p : positions) {
        auto item = std::make_shared<MenuItem>(p.position, MenuItemData{"Paytable", "", &PopupWindowsController::PAY_TABLE});
        item->label("Paytable");
        EXPECT_GT(item->width(), 0);  // built
        for (const auto& s : states) {
            SCOPED_TRACE(std::to_string(p.position) + " " + platform::controls::toString(s.state));
            const auto* skin = item->skin(s.state).get();
            ASSERT_TRUE(skin);
            EXPECT_EQ(pixel(skin, 120, 30) & 0xFFFFFF, s.fill);
            EXPECT_EQ(pixel(skin, 120, 0) & 0xFFFFFF, 0xEAAA8Du) << "the border";
            EXPECT_EQ(pixel(skin, 239, 30) & 0xFFFFFF, 0xEAAA8Du);
            // The shift binds tighter than the comparison, so this asks whether alpha is below 8
            // of 255. A round corner is almost clear and gives true; a square one carries the
            // opaque border, 255 < 8 is false, and that must match the table.
            EXPECT_EQ(pixel(skin, 0, 0) >> 24 < 8, p.topRounded) << "top-left corner";
            EXPECT_EQ(pixel(skin, 239, 59) >> 24 < 8, p.bottomRounded) << "bottom-right corner";
            ASSERT_TRUE(item->labelFormat(s.state));
            EXPECT_EQ(item->labelFormat(s.state)->color, s.label);
            EXPECT_EQ(item->labelFormat(s.state)->size, 17);
        }
        EXPECT_EQ(item->skin(ButtonState::Disabled), nullptr) << "never disabled: the up picture";
        EXPECT_EQ(item->horizontalAlign(), platform::controls::HorizontalAlign::Left);
        EXPECT_EQ(item->labelOffsetX(), 10);
        item->dispose();
    }
}

TEST_F(MenuAndInviteTest, TheInviteButtonStaysHiddenUntilRevealedAndFadesIn) {
    const auto button = screen->intiveFriendsMainButton();
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->visible());
    EXPECT_EQ(button->alpha(), 0);
    EXPECT_EQ(button->label(), "INVITE A FRIEND<br><font size='10'>and get \"friends\" bonus</font>");

    // The tournament skin's end shows only a button that was revealed.
    auto tournament = std::make_shared<TournamentVO>();
    tournament->time_left(100);
    GameStorage::getInstance().playerStorage()->current()->current_tournament(tournament);
    screen->SetTournamentSkin();
    screen->DisableTournamentSkin(false);
    // Gives a fade started by mistake time to show; without these frames the check would pass too
    // early.
    frames(12);
    EXPECT_FALSE(button->visible());

    screen->ShowMainInviteButton();
    EXPECT_TRUE(button->visible());
    EXPECT_EQ(button->alpha(), 0);
    // After 12 frames the fade must be under way, with a wide band that leaves room for its
    // easing, and after 26 in all it must be complete.
    frames(12);
    EXPECT_GT(button->alpha(), 0.2);
    EXPECT_LT(button->alpha(), 0.8);
    frames(14);
    EXPECT_EQ(button->alpha(), 1);

    screen->SetTournamentSkin();
    EXPECT_FALSE(button->visible());
    screen->DisableTournamentSkin(false);
    EXPECT_TRUE(button->visible());
    GameStorage::getInstance().playerStorage()->current()->current_tournament(nullptr);

    // A fade under way ends with the screen's disposal.
    screen->ShowMainInviteButton();
    screen->dispose();
    screen.reset();
    // The second reveal starts again from alpha 0, and 30 frames are more than the 26 that
    // completed the first fade. Alpha still at 0 shows that disposal stopped the fade.
    frames(30);
    EXPECT_EQ(button->alpha(), 0);
}

TEST_F(MenuAndInviteTest, TheInviteButtonSharesTheInvitationPostOnly) {
    const auto button = screen->intiveFriendsMainButton();
    // Offered before the first tap, so that the empty share list can only come from the missing
    // post.
    app.shareSheet().offered(true);
    button->dispatchEventWith(MainInviteButton::TRIGGERED);
    EXPECT_TRUE(app.shareSheet().shares().empty()) << "no post, no share";

    // Despite its name, the call with data stores the post under this key, where the button's next
    // tap finds it.
    SharingObjectManager::getInstance().getSharingObject(
        "invite_friends", Json{{"title", "Play Zelvo with me"}, {"description", "Spin <b>the</b> drums"}, {"url", "http://x.test/i"}});
    button->dispatchEventWith(MainInviteButton::TRIGGERED);
    ASSERT_EQ(app.shareSheet().shares().size(), 1u);
    const auto& share = app.shareSheet().shares()[0];
    EXPECT_EQ(share.subject, "Play Zelvo with me");
    // The description and the address are joined by a line break, and the markup passes through
    // unchanged; the title goes into the subject only.
    EXPECT_EQ(share.text, "Spin <b>the</b> drums\nhttp://x.test/i");
    EXPECT_FALSE(share.pictureSize) << "the picture has not loaded";
}

}  // namespace
}  // namespace zelvo
