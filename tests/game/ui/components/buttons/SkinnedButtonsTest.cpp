// The skinned buttons over the generated art: the eighteen skins' pictures, label formats and
// shadows, their sounds, `setSkin`, and a screenshot of every skin in its four states.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "platform/canvas/Filters.h"
#include "platform/canvas/Fonts.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/BigPinkButton.h"
#include "ui/components/buttons/BigPinkButtonWithTwoRows.h"
#include "ui/components/buttons/ButtonMusicOff.h"
#include "ui/components/buttons/ButtonMusicOn.h"
#include "ui/components/buttons/ButtonSound.h"
#include "ui/components/buttons/ButtonSoundOff.h"
#include "ui/components/buttons/ButtonSoundOn.h"
#include "ui/components/buttons/FacebookButton.h"
#include "ui/components/buttons/FacebookLoginMainButton.h"
#include "ui/components/buttons/SmallButton.h"
#include "ui/components/buttons/SmallCloseWhiteButton.h"
#include "ui/components/buttons/SmallGoldButton.h"
#include "ui/components/buttons/SmallPinkButton.h"
#include "ui/components/buttons/SmallPurpleButton.h"
#include "ui/components/buttons/SmallTournamentButton.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "gameViews/sales/windows/ui/buttons/SalesCloseButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {
namespace {

using platform::canvas::DropShadowFilter;
using platform::canvas::TextAlign;
using platform::controls::ButtonState;
using platform::display::DisplayObject;
using E = MainTextureUI;

// This order is the index order of `colors` and `shadows` in the table and of the columns in the
// screenshot, so a change here must be made in those arrays too.
constexpr ButtonState kStates[] = {ButtonState::Up, ButtonState::Hover, ButtonState::Down, ButtonState::Disabled};

// A label shadow as the table writes it: "" none, "b2" black 2 px, "w2" white 2 px, "w1:<angle>".
std::string shadowOf(const platform::canvas::DisplayNode::Filters* filters) {
    // No filter list and an empty one both read as "no shadow", so a skin passes with either.
    if (!filters || filters->empty()) return "";
    // Only the first filter is looked at; a second one behind it would go unnoticed.
    auto* s = dynamic_cast<const DropShadowFilter*>(filters->front().get());
    // "?" matches no entry of the table, so a filter of another kind, a blurred shadow or one with
    // an alpha other than 0.5 fails the comparison instead of passing as something close.
    if (!s || s->blurX != 0 || s->alpha != 0.5) return "?";
    // The distance is cut to a whole number: colour 0 at distance 2 gives "b2", and white at
    // distance 1 starts as "w1".
    std::string kind = (s->color == 0xFFFFFF ? "w" : s->color == 0 ? "b" : "?") + std::to_string(int(s->distance));
    // A 1 px shadow spells its angle out: `to_string(0.7)` is "0.700000", and its first three
    // characters make "w1:0.7". At other distances the angle has to be 0.7, otherwise the added
    // "?" breaks the match.
    if (s->distance == 1) kind += ":" + std::to_string(s->angle).substr(0, 3);
    else if (s->angle != 0.7) kind += "?";
    return kind;
}

// Gets the texture behind a button's skin and tells which of the two picture classes holds it.
// `nineSlice` is written only when a class matches, so after a null result it still has the
// caller's earlier value.
std::shared_ptr<platform::display::Texture> textureOf(const std::shared_ptr<DisplayObject>& skin, bool& nineSlice) {
    if (auto* image = dynamic_cast<platform::display::Image*>(skin.get())) {
        nineSlice = false;
        return image->texture();
    }
    if (auto* nine = dynamic_cast<platform::display::Scale9Image*>(skin.get())) {
        nineSlice = true;
        return nine->texture();
    }
    // A null skin also ends here, because `dynamic_cast` of a null pointer gives null for both
    // classes.
    return nullptr;
}

// One expected row per button class. The rows are filled by position, so moving or inserting a
// field means changing each row of `skins()` as well.
struct Skin {
    const char* name;
    std::function<std::shared_ptr<BaseButton>()> make;
    // The pictures go up, down, hover, disabled, whereas the arrays below go up, hover, down,
    // disabled. Swapping the middle two is easy to miss, since several skins use one picture for
    // both.
    TextureEntry up, down, hover, disabled;
    bool nineSlice;
    // Expected as both the minimum touch width and the minimum touch height.
    double touchArea;  // 0: the base's own hit test
    std::string font;
    double size;
    bool bold;
    // Empty means that the format must leave the alignment unset, which is not the same as being
    // set to left.
    std::optional<TextAlign> align;
    std::uint32_t colors[4];    // up, hover, down, disabled
    std::string shadows[4];     // up, hover, down, disabled
    const char* label;          // what the screenshot shows
};

// Wraps the construction in a function, so that building the table creates no buttons; each call
// returns a new one typed as the common base.
template <class T>
std::function<std::shared_ptr<BaseButton>()> maker() {
    return [] { return std::make_shared<T>(); };
}

const std::string kTitle = platform::canvas::Fonts::TITLE;
// W is the usual white label, G the grey that many skins use for the disabled label.
constexpr std::uint32_t W = 0xFFFFFF, G = 0x8B837B;

// The expected values for each skin. The screenshot test pairs these rows with its own list by
// index, so the order here has to stay the same as there.
std::vector<Skin> skins() {
    const std::string none[4] = {"", "", "", ""};
    const std::string black[4] = {"b2", "b2", "b2", "b2"};
    const std::string gold[4] = {"w2", "w2", "w2", "b2"};
    // Builds the row of a picture-only button. It still expects the Arial 14 white format without
    // a shadow, and its empty label tells the screenshot test to set no text.
    auto plain = [&](const char* name, auto make, TextureEntry u, TextureEntry d, TextureEntry h, TextureEntry x,
                     double area) {
        // A built-in array can't be initialised from another array, so the shadow strings are
        // passed one by one, here and in the longer rows below.
        return Skin{name, make, u, d, h, x, false, area, "Arial", 14, false, std::nullopt, {W, W, W, W},
                    {none[0], none[1], none[2], none[3]}, ""};
    };
    // Where a skin has no picture of its own for a state, the row repeats another entry:
    // FacebookLoginMainButton, for instance, expects the over picture for down and hover and the
    // on picture for up and disabled.
    return {
        plain("ButtonSoundOn", maker<ButtonSoundOn>(), E::sSoundOnBtnOn, E::sSoundOnBtnPress, E::sSoundOnBtnOver, E::sSoundOnBtnOn, 57),
        plain("ButtonSoundOff", maker<ButtonSoundOff>(), E::sSoundOffBtnOn, E::sSoundOffBtnPress, E::sSoundOffBtnOver, E::sSoundOffBtnOn, 57),
        plain("ButtonMusicOn", maker<ButtonMusicOn>(), E::sMusicOnBtnOn, E::sMusicOnBtnPress, E::sMusicOnBtnOver, E::sMusicOnBtnOn, 57),
        plain("ButtonMusicOff", maker<ButtonMusicOff>(), E::sMusicOffBtnOn, E::sMusicOffBtnPress, E::sMusicOffBtnOver, E::sMusicOffBtnOn, 57),
        plain("SmallWindowCloseButton", maker<SmallWindowCloseButton>(), E::sSmallPopupBtnCloseOn, E::sSmallPopupBtnClosePress,
              E::sSmallPopupBtnCloseOver, E::sSmallPopupBtnCloseOver, 84),
        plain("WindowCloseBigButton", maker<WindowCloseBigButton>(), E::sPopupBtnCloseOn, E::sPopupBtnClosePress, E::sPopupBtnCloseOver,
              E::sPopupBtnCloseOn, 66),
        plain("SalesCloseButton", maker<SalesCloseButton>(), E::SALES_CLOSE_BTN_ON, E::SALES_CLOSE_BTN_PRESS, E::SALES_CLOSE_BTN_HOVER,
              E::SALES_CLOSE_BTN_ON, 72),
        plain("SmallCloseWhiteButton", maker<SmallCloseWhiteButton>(), E::btnCloseWhite_Up, E::btnCloseWhite_Down,
              E::btnCloseWhite_Hover, E::btnCloseWhite_Up, 90),
        plain("FacebookLoginMainButton", maker<FacebookLoginMainButton>(), E::FB_BUTTON_ON, E::FB_BUTTON_OVER, E::FB_BUTTON_OVER,
              E::FB_BUTTON_ON, 0),
        {"SmallPurpleButton", maker<SmallPurpleButton>(), E::BTN_PURPLE_SMALL, E::BTN_PURPLE_SMALL_OVER, E::BTN_PURPLE_SMALL_OVER,
         E::BTN_PURPLE_SMALL, false, 84, "Arial", 14, false, std::nullopt, {W, W, W, G}, {black[0], black[1], black[2], black[3]},
         "Invite Friends"},
        {"BigPinkButton", maker<BigPinkButton>(), E::sPopupBtnBigPurpulOn, E::sPopupBtnBigPurpulPress, E::sPopupBtnBigPurpulOver,
         E::sPopupBtnBiggoldDis, false, 0, kTitle, 30, false, std::nullopt, {W, W, W, G}, {black[0], black[1], black[2], black[3]},
         "Share"},
        {"BigPinkButtonWithTwoRows", maker<BigPinkButtonWithTwoRows>(), E::sPopupBtnBigPurpulOn, E::sPopupBtnBigPurpulPress,
         E::sPopupBtnBigPurpulOver, E::sPopupBtnBiggoldDis, false, 0, "Arial", 18, false, TextAlign::Center, {W, W, W, G},
         {black[0], black[1], black[2], black[3]}, "Buy 10 free spin\rs for 5 coins"},
        {"SmallPinkButton", maker<SmallPinkButton>(), E::sPopupBtnPurpulSmallOn, E::sPopupBtnPurpulSmallPress,
         E::sPopupBtnPurpulSmallOver, E::sPopupBtnPurpulSmallOn, false, 0, "Arial", 14, true, TextAlign::Center, {W, W, W, G},
         {black[0], black[1], black[2], black[3]}, "GET SILVER"},
        {"SmallButton", maker<SmallButton>(), E::SMALL_BUTTON_ON, E::SMALL_BUTTON_PRESS, E::SMALL_BUTTON_OVER, E::SMALL_BUTTON_DISABLE,
         true, 0, "Arial", 11, true, std::nullopt, {0x594437, 0x660000, 0x660000, 0xAB9283}, {"w1:1.0", "w1:0.7", "w1:0.7", "w1:0.7"},
         "CONFIRM"},
        {"SmallTournamentButton", maker<SmallTournamentButton>(), E::TOURNAMENT_SMALL_BUTTON_ON, E::TOURNAMENT_SMALL_BUTTON_PRESS,
         E::TOURNAMENT_SMALL_BUTTON_OVER, E::TOURNAMENT_SMALL_BUTTON_DISABLE, true, 0, "Arial", 11, true, std::nullopt, {W, W, W, W},
         {none[0], none[1], none[2], none[3]}, "INVITE"},
        {"BigGoldButton", maker<BigGoldButton>(), E::sPopupBtnBiggoldOn, E::sPopupBtnBiggoldPress, E::sPopupBtnBiggoldOver,
         E::sPopupBtnBiggoldDis, false, 0, kTitle, 30, false, std::nullopt, {0x33120B, 0x33120B, 0x33120B, G},
         {gold[0], gold[1], gold[2], gold[3]}, "Collect"},
        {"FacebookButton", maker<FacebookButton>(), E::FACEBOOK_LOGIN_BUTTON_ON, E::FACEBOOK_LOGIN_BUTTON_OFF,
         E::FACEBOOK_LOGIN_BUTTON_OFF, E::FACEBOOK_LOGIN_BUTTON_ON, false, 0, "Arial", 30, false, TextAlign::Center, {W, W, W, W},
         {black[0], black[1], black[2], black[3]}, "Login with Facebook"},
        {"SmallGoldButton", maker<SmallGoldButton>(), E::sPopupBtnBiggoldSmallOn, E::sPopupBtnBiggoldSmallPress,
         E::sPopupBtnBiggoldSmallOver, E::sPopupBtnBiggoldSmallDis, false, 0, "Arial", 11, true, TextAlign::Center,
         {0x33120B, 0x33120B, 0x33120B, G}, {gold[0], gold[1], gold[2], gold[3]}, "BUY\r30 days"},
    };
}

// Runs the tests on the generated art and keeps the names that the buttons report to
// `ButtonSound`, in the order they arrive, so a test can check both the number and the sequence of
// sounds.
class SkinnedButtons : public test::GeneratedArt {
protected:
    // The listener belongs to the `ButtonSound` class rather than to one button, so it hears each
    // button a test creates.
    void SetUp() override {
        ButtonSound::listener([this](const std::string& n) { sounds.push_back(n); });
    }
    // The listener holds this fixture's `this`; left in place, it would write into a destroyed
    // `sounds` vector when a later test plays a sound.
    void TearDown() override { ButtonSound::listener(nullptr); }
    std::vector<std::string> sounds;
};

TEST_F(SkinnedButtons, TheEighteenSkinsPicturesFormatsColoursAndShadows) {
    const auto table = skins();
    // Stops at once if a row was added or dropped, before the per-skin checks run.
    ASSERT_EQ(table.size(), 18u);
    for (const auto& s : table) {
        SCOPED_TRACE(s.name);
        auto b = s.make();
        // Validation comes first so that the button has applied its pending setup before its
        // skins, formats and shadows are read.
        b->validate();
        // Puts the row's pictures into the order of `kStates`, so that one index serves for
        // pictures, colours and shadows alike.
        const TextureEntry* entries[] = {&s.up, &s.hover, &s.down, &s.disabled};
        for (int i = 0; i < 4; ++i) {
            // Reset for each state, because `textureOf` leaves it alone when it recognises no
            // picture.
            bool nine = false;
            auto texture = textureOf(b->skin(kStates[i]), nine);
            ASSERT_TRUE(texture) << platform::controls::toString(kStates[i]);
            // Compares pointers, not pixels: the skin must hold the very texture that the lookup
            // returns, and an equal copy would fail.
            EXPECT_EQ(texture, MainTextureUI::textureByName(*entries[i])) << platform::controls::toString(kStates[i]);
            EXPECT_EQ(nine, s.nineSlice);
            const auto& f = b->labelFormat(kStates[i]);
            // An assertion rather than an expectation, since the lines below read through the
            // optional and must not run when it is empty.
            ASSERT_TRUE(f.has_value());
            EXPECT_EQ(f->font, s.font);
            EXPECT_EQ(f->size, s.size);
            EXPECT_EQ(f->bold, s.bold);
            EXPECT_EQ(f->align, s.align);
            EXPECT_EQ(f->color, s.colors[i]) << platform::controls::toString(kStates[i]);
            // A state without a shadow entry is handed over as a null pointer, which `shadowOf`
            // turns into "", the table's value for no shadow.
            EXPECT_EQ(shadowOf(b->labelShadows(kStates[i]) ? &*b->labelShadows(kStates[i]) : nullptr), s.shadows[i])
                << platform::controls::toString(kStates[i]);
        }
        EXPECT_EQ(b->minTouchWidth(), s.touchArea);
        EXPECT_EQ(b->minTouchHeight(), s.touchArea);
        EXPECT_TRUE(b->useHandCursor());
        b->dispose();
    }
}

TEST_F(SkinnedButtons, SmallButtonIs34HighUnlessTheScreenSaysOtherwise) {
    // No size is given here, so the 34 has to come from the button itself.
    auto b = std::make_shared<SmallButton>();
    b->validate();
    EXPECT_EQ(b->height(), 34);
    auto row = std::make_shared<SmallButton>();
    // The size is set before the first validation, which is the case at risk: the button's own
    // default height must not overwrite a height that the screen has already chosen.
    row->setSize(65, 28);  // the player row's invite button
    row->validate();
    EXPECT_EQ(row->height(), 28);
    EXPECT_EQ(row->width(), 65);
}

TEST_F(SkinnedButtons, SoundsHoverOncePerEntryAndPressOnlyWithPlaySounds) {
    platform::display::Director director(*rt, 1100, 724);
    auto b = director.stage().addChild(std::make_shared<BigGoldButton>());
    b->x(100);
    b->y(100);
    b->validate();
    // Starts at a value that no vector size can have, so a handler that never ran is
    // distinguishable from one that ran before any sound.
    int handlerSawPress = -1;
    b->addEventListener(BaseButton::TRIGGERED, [&] { handlerSawPress = int(sounds.size()); });
    auto& stage = director.stage();
    // Three moves over the button are a single entry: the first one gives the hover sound, the
    // other two add nothing.
    stage.pointerMove(150, 130, 0, true);
    stage.pointerMove(160, 131, 0, true);
    stage.pointerMove(170, 132, 0, true);
    stage.pointerDown(170, 132, 0, true);
    stage.pointerUp(170, 132, 0, true);
    // The whole list is compared, so a doubled or reordered sound fails as well as a missing one.
    EXPECT_EQ(sounds, (std::vector<std::string>{BaseButton::HOVER_SOUND, BaseButton::PRESS_SOUND}));
    EXPECT_EQ(handlerSawPress, 2);  // the press sound comes before the screen's handler
    stage.pointerMove(171, 132, 0, true);  // resting on it after the click: no new entry
    // Leaving and coming back is a new entry, which brings the count from two to three.
    stage.pointerMove(900, 700, 0, true);
    stage.pointerMove(150, 130, 0, true);
    EXPECT_EQ(sounds.size(), 3u);

    // Turning the sounds off silences the press only. The click below adds nothing, while the
    // later return to the button still adds a hover sound, so the list grows from three names to
    // four.
    b->playSounds(false);
    stage.pointerDown(150, 130, 0, true);
    stage.pointerUp(150, 130, 0, true);
    stage.pointerMove(151, 130, 0, true);
    stage.pointerMove(900, 700, 0, true);
    stage.pointerMove(150, 130, 0, true);
    EXPECT_EQ(sounds, (std::vector<std::string>{BaseButton::HOVER_SOUND, BaseButton::PRESS_SOUND, BaseButton::HOVER_SOUND,
                                                BaseButton::HOVER_SOUND}));

    // Disabled: no "triggered", no press sound.
    b->playSounds(true);
    // The button is disabled while the mouse pointer still rests on it; the press then comes from
    // a second pointer with another id.
    b->isEnabled(false);
    int triggered = 0;
    // A fresh counter, because the handler added earlier stays attached and only overwrites
    // `handlerSawPress`.
    b->addEventListener(BaseButton::TRIGGERED, [&] { ++triggered; });
    stage.pointerDown(150, 130, 1, false);
    stage.pointerUp(150, 130, 1, false);
    EXPECT_EQ(triggered, 0);
    // Still the four from before, even though the press sound was switched on again.
    EXPECT_EQ(sounds.size(), 4u);
}

// Covers the path where no move on the button follows the release. The click must not leave the
// button believing that the pointer is still inside, or the next entry would pass without a sound.
TEST_F(SkinnedButtons, AfterAClickThePointerThatGoesStraightOffHoversAfreshOnItsReturn) {
    platform::display::Director director(*rt, 1100, 724);
    auto b = director.stage().addChild(std::make_shared<BigGoldButton>());
    b->x(100);
    b->y(100);
    b->validate();
    auto& stage = director.stage();
    stage.pointerMove(150, 130, 0, true);
    stage.pointerDown(150, 130, 0, true);
    stage.pointerUp(150, 130, 0, true);
    stage.pointerMove(900, 700, 0, true);  // off at once, without a move on the button first
    // The state has to fall back to up on the leaving move itself; a button stuck in hover would
    // keep the wrong picture and miss the next entry.
    EXPECT_EQ(b->currentState(), ButtonState::Up);
    stage.pointerMove(150, 130, 0, true);
    EXPECT_EQ(sounds, (std::vector<std::string>{BaseButton::HOVER_SOUND, BaseButton::PRESS_SOUND, BaseButton::HOVER_SOUND}));
}

// Each `setSkin` call is laid on top of the one before: up, down and hover keep their pictures
// when not given, but the disabled picture is set anew each time and is dropped when the record
// has none.
TEST_F(SkinnedButtons, SetSkinReplacesTheGivenPicturesAndTheDisabledOneFollowsUp) {
    auto b = std::make_shared<BigGoldButton>();
    // The record's order is up, down, hover, disabled, as in the table above. The `true` asks for
    // nine-slice pictures, in place of the plain ones this class starts with.
    b->setSkin(BaseButton::Skin{E::SMALL_BUTTON_ON, E::SMALL_BUTTON_PRESS, E::SMALL_BUTTON_OVER, E::SMALL_BUTTON_DISABLE}, true,
               std::string("ignored"));
    bool nine = false;
    EXPECT_EQ(textureOf(b->skin(ButtonState::Up), nine), MainTextureUI::textureByName(E::SMALL_BUTTON_ON));
    EXPECT_TRUE(nine);
    EXPECT_EQ(textureOf(b->skin(ButtonState::Disabled), nine), MainTextureUI::textureByName(E::SMALL_BUTTON_DISABLE));

    // Only the up picture is given, and without the nine-slice argument it becomes a plain image
    // again.
    b->setSkin(BaseButton::Skin{E::sPopupBtnBiggoldOn, std::nullopt, std::nullopt, std::nullopt});
    EXPECT_EQ(textureOf(b->skin(ButtonState::Up), nine), MainTextureUI::textureByName(E::sPopupBtnBiggoldOn));
    EXPECT_FALSE(nine);
    // Left over from the first call, since this record had no down picture.
    EXPECT_EQ(textureOf(b->skin(ButtonState::Down), nine), MainTextureUI::textureByName(E::SMALL_BUTTON_PRESS));
    EXPECT_EQ(b->skin(ButtonState::Disabled), nullptr);  // shows the up picture
    b->isEnabled(false);
    b->validate();
    // With no disabled skin, a disabled button falls back to the up one, and to the same object
    // rather than a copy.
    EXPECT_EQ(b->currentSkin(), b->skin(ButtonState::Up));

    auto c = std::make_shared<BigGoldButton>();
    auto downBefore = c->skin(ButtonState::Down);
    c->setSkin(std::nullopt);  // no record: only the disabled state changes, to the up picture
    EXPECT_EQ(c->skin(ButtonState::Disabled), nullptr);
    c->validate();
    EXPECT_TRUE(c->skin(ButtonState::Down));
}

// A condition may capture objects of the screen that set it, so `dispose()` has to let go of it;
// once cleared, the getter's value tests as false.
TEST_F(SkinnedButtons, DisposeClearsTheFullscreenCondition) {
    auto b = std::make_shared<SmallGoldButton>();
    b->externalFullscreenCondition([] { return true; });
    b->backFromFullScreen(true);
    b->dispose();
    EXPECT_FALSE(b->externalFullscreenCondition());
}

TEST_F(SkinnedButtons, ACarriageReturnStartsASecondLine) {
    auto b = std::make_shared<SmallGoldButton>();
    // The size is set before the label is validated, using the same 99 by 35 that the screenshot
    // gives this class.
    b->setSize(99, 35);
    b->label("BUY\r30 days");
    b->validate();
    // The renderer is read after `validate()`, and asserted because the next line goes through the
    // pointer.
    ASSERT_TRUE(b->labelRenderer());
    // Asks the native field for its lines, so this checks the real layout and not merely that the
    // string kept its "\r".
    EXPECT_EQ(b->labelRenderer()->textField().nativeField().numLines(), 2);
}

}  // namespace
}  // namespace zelvo

namespace zelvo {
namespace {

// A skin whose state can be shown without a pointer.
template <class T>
class Shown : public T {
public:
    // `this->` is required: the base depends on the template parameter, so an unqualified
    // `changeState` would not be looked up there.
    void show(platform::controls::ButtonState state) { this->changeState(state); }
};

// Like `maker`, but the returned function takes the state and hands back a button already in it.
template <class T>
std::function<std::shared_ptr<BaseButton>(ButtonState)> shown() {
    return [](ButtonState state) {
        auto b = std::make_shared<Shown<T>>();
        // Validated before the state is forced, so the first setup can't come afterwards and undo
        // it.
        b->validate();
        // Disabled goes through the public switch, so the button really is disabled; the others
        // are forced, as they would otherwise need a pointer.
        if (state == ButtonState::Disabled) b->isEnabled(false);
        else b->show(state);
        return b;
    };
}

// Lays the skins out as a sheet, one row per class and one column per state, draws it once without
// a window, and then reads the pixels of each button back from the picture.
TEST_F(SkinnedButtons, ScreenshotOfEverySkinInItsFourStates) {
    // Must stay in the order of `skins()`: `table[i].label` is used with `makers[i]`, so a row
    // moved in only one of the lists would put the wrong text on a button.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<BaseButton>(ButtonState)>>> makers = {
        {"ButtonSoundOn", shown<ButtonSoundOn>()},
        {"ButtonSoundOff", shown<ButtonSoundOff>()},
        {"ButtonMusicOn", shown<ButtonMusicOn>()},
        {"ButtonMusicOff", shown<ButtonMusicOff>()},
        {"SmallWindowCloseButton", shown<SmallWindowCloseButton>()},
        {"WindowCloseBigButton", shown<WindowCloseBigButton>()},
        {"SalesCloseButton", shown<SalesCloseButton>()},
        {"SmallCloseWhiteButton", shown<SmallCloseWhiteButton>()},
        {"FacebookLoginMainButton", shown<FacebookLoginMainButton>()},
        {"SmallPurpleButton", shown<SmallPurpleButton>()},
        {"BigPinkButton", shown<BigPinkButton>()},
        {"BigPinkButtonWithTwoRows", shown<BigPinkButtonWithTwoRows>()},
        {"SmallPinkButton", shown<SmallPinkButton>()},
        {"SmallButton", shown<SmallButton>()},
        {"SmallTournamentButton", shown<SmallTournamentButton>()},
        {"BigGoldButton", shown<BigGoldButton>()},
        {"FacebookButton", shown<FacebookButton>()},
        {"SmallGoldButton", shown<SmallGoldButton>()},
    };
    const auto table = skins();
    // The sheet is 200 + 4 * 470 = 2080 px wide. A cell has to be wider than the widest button, or
    // neighbouring states would overlap and spoil the pixel comparison.
    constexpr int NAME_W = 200, CELL_W = 470, GAP = 14;
    constexpr std::uint32_t BACKGROUND = 0x2a3038;

    // Lay the rows out first: each as high as its tallest state.
    struct Row {
        // Keeps the buttons alive between the layout pass, which finds the heights, and the
        // drawing pass, which needs the final sheet size.
        std::vector<std::shared_ptr<BaseButton>> buttons;
        double y = 0, height = 0;
    };
    std::vector<Row> rows;
    // The first row starts at 34, clear of the column heads, which stand at 4 and are 20 high.
    double y = GAP + 20;
    for (std::size_t i = 0; i < makers.size(); ++i) {
        Row row;
        for (ButtonState state : kStates) {
            auto b = makers[i].second(state);
            const std::string label = table[i].label;
            // The picture-only skins have an empty label in the table and are left without a call
            // to `label`.
            if (!label.empty()) b->label(label);
            // These widths and sizes are set from outside, before the validation below, so that
            // the row height is measured on the final layout.
            if (makers[i].first == "SmallButton" || makers[i].first == "SmallTournamentButton") b->width(SmallButton::FULL_WIDTH);
            if (makers[i].first == "SmallPinkButton" || makers[i].first == "SmallGoldButton") b->setSize(99, 35);
            b->validate();
            // The pictures of one skin may differ in height; the row takes the largest, and lower
            // ones are centred in it.
            row.height = std::max(row.height, b->height());
            row.buttons.push_back(b);
        }
        row.y = y;
        y += row.height + GAP;
        rows.push_back(std::move(row));
    }
    // `y` already includes the gap after the last row, which becomes the bottom margin.
    const int width = NAME_W + 4 * CELL_W, height = int(y);
    platform::render::Renderer renderer(
        platform::render::RendererOptions{platform::render::TargetKind::Headless, width, height});
    platform::render::DisplayRenderer display(renderer);
    auto stage = std::make_shared<platform::display::Stage>(width, height, BACKGROUND);
    for (int c = 0; c < 4; ++c) {
        auto head = stage->addChild(std::make_shared<platform::canvas::GpuTextField>(
            CELL_W, 20, platform::controls::toString(kStates[c]), "Arial", 14, 0xe8e0d0));
        head->x(NAME_W + c * CELL_W);
        head->y(4);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // 8 px less than the column, which with the left offset of 4 leaves 4 px free on each
        // side.
        auto name = stage->addChild(std::make_shared<platform::canvas::GpuTextField>(
            NAME_W - 8, rows[i].height, makers[i].first, "Arial", 12, 0xe8e0d0));
        name->x(4);
        name->y(rows[i].y);
        name->hAlign(platform::canvas::TextAlign::Left);
        for (int c = 0; c < 4; ++c) {
            auto& b = rows[i].buttons[static_cast<std::size_t>(c)];
            stage->addChild(b);
            // Centres the button in its cell: one 70 px wide in the second column goes to 200 +
            // 470 + (470 - 70) / 2 = 870.
            b->x(NAME_W + c * CELL_W + (CELL_W - b->width()) / 2);
            b->y(rows[i].y + (rows[i].height - b->height()) / 2);
        }
    }
    const auto shot = display.captureStage(*stage);
    // Checked before any pixel is read, as the coordinates below assume one picture pixel per
    // stage unit.
    ASSERT_EQ(shot.width, width);
    // The sheet is written only when this environment variable holds a file path; without it the
    // test still renders and checks the pixels.
    if (const char* out = std::getenv("ZELVO_BUTTON_SHEET")) platform::render::savePng(shot, out);

    // Every state is drawn, and the four states of a skin are not all the same picture.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::vector<std::uint32_t>> cells;
        for (int c = 0; c < 4; ++c) {
            auto& b = rows[i].buttons[static_cast<std::size_t>(c)];
            std::vector<std::uint32_t> px;
            int drawn = 0;
            // Positions can be fractional after centring, so both ends are cut to whole pixels.
            for (int yy = int(b->y()); yy < int(b->y() + b->height()); ++yy)
                for (int xx = int(b->x()); xx < int(b->x() + b->width()); ++xx) {
                    px.push_back(shot.at(xx, yy));
                    // The mask drops the alpha byte, because `BACKGROUND` has none. The comparison
                    // counts as 0 or 1, so `drawn` is the number of pixels that differ from the
                    // background.
                    drawn += (shot.at(xx, yy) & 0xffffff) != BACKGROUND;
                }
            // Asks for more than a few stray pixels; a missing picture would leave the cell in the
            // background colour.
            EXPECT_GT(drawn, 50) << makers[i].first << " " << c;
            cells.push_back(std::move(px));
        }
        // Fails only when all four cells are equal. Some skins share a picture between states by
        // design, so asking for four different looks would be too strict.
        EXPECT_TRUE(cells[0] != cells[1] || cells[0] != cells[2] || cells[0] != cells[3]) << makers[i].first;
    }
}

}  // namespace
}  // namespace zelvo
