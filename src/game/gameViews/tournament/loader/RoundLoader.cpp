/*
 * Runs the opening overlay of a round as a chain of timers and tweens. show resets what an earlier
 * run left, builds the texts and requests the atlases; the answer reaches onAtlases, which goes on
 * to hide or, on an error, to failedLoad. hide waits, fades the content and starts countdownStep,
 * which has showCount draw each count. A zoom that ends once counter_ is down to 0 leads to
 * finish. generation_ sorts out late loader answers, and cancelWaits stops the timers of the
 * chain. SetAlphaWithoutLoading shows the same texts outside this chain.
 */
#include "gameViews/tournament/loader/RoundLoader.h"

#include <cmath>

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/invite/MainInviteButton.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/like/LikeProgressController.h"
#include "platform/canvas/Fonts.h"
#include "platform/display/Director.h"
#include "platform/display/Transitions.h"
#include "storage/tournament/TournamentVO.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/connections/Log.h"
#include "utils/connections/ServerResponses.h"
#include "utils/helpers/TimeHelper.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace {

using platform::canvas::GpuTextField;
using platform::display::Tween;

constexpr double DESCRIPTION_WIDTH = 400;
constexpr double DESCRIPTION_HEIGHT = 90;
constexpr double DESCRIPTION_LEADING = -4;
constexpr double READY_WIDTH = 130;
constexpr int COUNT_ZOOM_FRAMES = 50;
constexpr int BACKGROUND_FADE_FRAMES = 30;
constexpr int CONTENT_FADE_FRAMES = 10;
constexpr std::int64_t TEXTS_SHOWN_MS = 4000;
constexpr std::int64_t TEXTS_FADE_MS = 1000;
constexpr std::int64_t COUNT_STEP_MS = 1000;
constexpr std::int64_t MUSIC_BACK_MS = 3000;

// Without a director the tween is simply dropped and its completion never runs, which is why
// finish checks for a director itself.
void animate(const std::shared_ptr<Tween>& tween) {
    if (auto* director = platform::display::Director::current()) director->juggler().add(tween);
}

void stopTweens(const std::shared_ptr<platform::display::DisplayObject>& object) {
    auto* director = platform::display::Director::current();
    if (director && object) director->juggler().removeTweens(object);
}

// Gives a borrowed pointer, null when there is no application or no sound object, so callers test
// it before use.
EmbdedSounds* sounds() {
    auto* app = Zelvo::zelvo();
    return app ? app->embdedSound().get() : nullptr;
}

// A line of the debug trace with the frame it was written in (the end-to-end tests match the
// overlay's steps with their pictures by it).
void trace(const std::string& what) {
    const auto* runtime = platform::core::Runtime::current();
    DebugTrace::write("round loader: " + what + " at frame " + std::to_string(runtime ? runtime->frameCount() : 0));
}

void hideInviteButton() {
    const auto screen = GameMain::main();
    if (const auto& button = screen->intiveFriendsMainButton()) button->visible(false);
}

}  // namespace

RoundLoader::~RoundLoader() { cancelWaits(); }

// Works only while a shared_ptr owns the loader, so not from a constructor or the destructor.
// Timers and tweens capture this weak form and therefore don't keep the overlay alive.
std::weak_ptr<RoundLoader> RoundLoader::weakSelf() {
    return std::static_pointer_cast<RoundLoader>(shared_from_this());
}

void RoundLoader::init() {
    initClass();
    view()->visible(false);
}

void RoundLoader::initClass() {
    view()->touchable(false);
    background_ = MainTextureUI::createImgByName(MainTextureUI::TOURNAMENT_BG_MAIN);
    if (background_) view()->addChild(background_);
    // The cube and the texts share this group so that one fade takes them all; the background and
    // the counts sit outside it, directly in the view.
    content_ = std::make_shared<platform::display::Sprite>();
    view()->addChild(content_);
    cube_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TOURNAMENTS_BIG_CUBE);
    if (cube_) {
        cube_->x(std::round((overlayWidth() - cube_->width()) / 2));
        // The cube's centre lies 70 above the middle: in an overlay 724 high, a cube 200 high gets
        // y = 362 - 70 - 100 = 192.
        cube_->y(std::round(overlayHeight() / 2 - 70 - cube_->height() / 2));
        content_->addChild(cube_);
    }
}

// Without a background image the overlay is laid out as 1100 by 724.
double RoundLoader::overlayWidth() const { return background_ ? background_->width() : 1100; }
double RoundLoader::overlayHeight() const { return background_ ? background_->height() : 724; }

void RoundLoader::removeTexts() {
    // The dots tween has no target object, so removeTweens on the label would not find it. It
    // repeats without end and has to be taken out by its own pointer.
    if (readyTween_) {
        if (auto* director = platform::display::Director::current()) director->juggler().remove(readyTween_);
        readyTween_.reset();
    }
    if (description_) description_->removeFromParent(true);
    if (divider_) divider_->removeFromParent(true);
    if (ready_) ready_->removeFromParent(true);
    description_.reset();
    divider_.reset();
    ready_.reset();
}

void RoundLoader::buildTexts(double roundTime) {
    if (!content_) return;
    removeTexts();
    const double width = overlayWidth();
    // Everything below hangs from this value. With neither cube nor background it is 724 / 2 - 70
    // = 292, which puts the description at y 297, the divider at 297 + 90 - 8 = 379 and the ready
    // line at 390.
    const double cubeBottom = cube_ ? cube_->y() + cube_->height() : overlayHeight() / 2 - 70;

    description_ = std::make_shared<GpuTextField>(DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT,
                                                  TimeHelper::getTimeLeftByTemplate(roundTime, DESCRIPTION),
                                                  platform::canvas::Fonts::TITLE, 30, PALE_GOLD);
    // Two lines drawn close together; the title face is wider than the block at 30 px, so the
    // size comes down until both lines fit it, each on one line.
    description_->leading(DESCRIPTION_LEADING);
    description_->hAlign(platform::canvas::TextAlign::Center);
    description_->vAlign(platform::canvas::VerticalAlign::Top);
    description_->autoScale(true);
    description_->touchable(false);
    description_->x(std::round((width - DESCRIPTION_WIDTH) / 2));
    description_->y(std::round(cubeBottom + 5));
    content_->addChild(description_);

    divider_ = std::make_shared<RectangleDrawer>();
    divider_->init(DARK_BROWN, 200, 1);
    divider_->x(std::round((width - 200) / 2));
    divider_->y(description_->y() + DESCRIPTION_HEIGHT - 8);
    content_->addChild(divider_);

    ready_ = std::make_shared<GpuTextField>(READY_WIDTH, 20, GETTING_READY, platform::canvas::Fonts::ARIAL, 15, 0xFFFFFF);
    // Left alignment and a fixed size keep the words still while dots are added at the end.
    ready_->hAlign(platform::canvas::TextAlign::Left);
    ready_->autoScale(false);
    ready_->touchable(false);
    ready_->x(std::round(width / 2 + 5));
    ready_->y(divider_->y() + 1 + 10);
    content_->addChild(ready_);

    // The dots run along a counter from 0.8 to 4, once a second, for as long as the line stands.
    auto dots = std::make_shared<double>(0.8);
    // The tween's callback holds the label weakly, so the endless tween does not keep a removed
    // text alive.
    std::weak_ptr<GpuTextField> label = ready_;
    readyTween_ = std::make_shared<Tween>(nullptr, 1.0, platform::display::Transitions::LINEAR);
    readyTween_->animate([dots] { return *dots; }, [dots](double v) { *dots = v; }, 4)
        .repeatCount(0)
        .onUpdate([dots, label] {
            const auto field = label.lock();
            if (!field) return;
            std::string text = GETTING_READY;
            // The whole part of the counter is the number of dots: 0.8 gives none, 1.5 gives one,
            // 3.9 gives three, and four appear only when the run reaches 4.
            for (int i = 1; i <= static_cast<int>(std::floor(*dots)); ++i) text += ".";
            field->text(text);
        });
    animate(readyTween_);
}

void RoundLoader::show(const std::shared_ptr<TournamentVO>& vo, bool isRepeat) {
    cancelWaits();
    ++generation_;
    // At rest the counter is above 0, so a zoom left from an earlier countdown can end without
    // starting finish.
    counter_ = COUNTER_AT_REST;
    finishing_ = false;
    if (background_) {
        // A closing fade may still be running from the round before; left alone, its completion
        // would hide the overlay that is being opened now.
        stopTweens(background_);
        background_->alpha(1);
    }
    if (const auto count = count_.lock()) {
        stopTweens(count);
        count->removeFromParent(true);
    }
    view()->visible(true);
    tournament_ = vo;
    buildTexts(vo ? vo->round_time() : 0);
    if (description_) {
        std::string line = description_->text();
        // The description's line break becomes a space, so the trace entry stays on one line.
        for (auto& c : line) c = c == '\n' ? ' ' : c;
        trace("shown \"" + line + "\"");
    }
    const int generation = generation_;
    auto weak = weakSelf();
    loadAtlases([weak, generation, isRepeat](const GameAssets::AdditionalAssets& answer) {
        const auto self = weak.lock();
        // The number was copied when the request went out. If another show, a failure or dispose
        // has raised generation_ since, this answer belongs to a finished request and is dropped.
        if (!self || self->generation_ != generation) return;
        self->onAtlases(answer, isRepeat);
    });
    hideInviteButton();
    const auto screen = GameMain::main();
    if (const auto& bar = screen->likeShareProgressBar(); bar && bar->view()) bar->view()->visible(false);
}

void RoundLoader::loadAtlases(AssetsAnswer answer) {
    GameAssets::getInstance().LoadAdditionalAsset({BUTTONS_ATLAS, SMALL_ATLAS}, std::move(answer));
}

void RoundLoader::onAtlases(const GameAssets::AdditionalAssets& answer, bool isRepeat) {
    if (answer.error) {
        failedLoad(answer);
        return;
    }
    // Answers below full progress are only reports on the way; the countdown must wait for the one
    // that says 1.
    if (answer.progress != 1) return;
    trace("atlases in");
    TournamentUtils::getInstance().isLoadedResources(true);
    hide(isRepeat);
}

void RoundLoader::failedLoad(const GameAssets::AdditionalAssets& answer) {
    // Raising the number here makes any further answer to the same request fall away, so one
    // failure is logged and shown once.
    ++generation_;
    cancelWaits();
    removeTexts();
    view()->visible(false);
    if (content_) content_->visible(false);
    trace("atlases missing");
    Log::sendLogToServer(Log::CATEGORY_CLIENT,
                         {{"message", "TournamentAtlasesMissing"},
                          {"atlases", {BUTTONS_ATLAS, SMALL_ATLAS}},
                          {"error", *answer.error}},
                         Log::TYPE_RESPONSE, 5);
    if (const auto popups = GameMain::main()->popupWindows())
        popups->createPopub(PopupWindowsController::ERROR_POPUP,
                            platform::json::Json{{"message", ServerResponses::ERROR_MESSAGE}});
}

void RoundLoader::hide(bool isRepeat) {
    if (!isRepeat) {
        GameMain::main()->SetTournamentSkin();
    } else {
        hideInviteButton();
    }
    auto weak = weakSelf();
    // The wait is kept in a member so that cancelWaits can stop it; the same goes for the two
    // waits that follow in the chain.
    fadeWait_ = platform::core::TimeoutHandle(TEXTS_SHOWN_MS, [weak] {
        const auto self = weak.lock();
        if (!self) return;
        if (self->content_) {
            // This tween runs in seconds, so 1000 ms becomes 1.0. The other fades in the loader
            // are set to count frames.
            auto fade = std::make_shared<Tween>(self->content_, TEXTS_FADE_MS / 1000.0);
            fade->fadeTo(0);
            animate(fade);
        }
        // Started together with the fade and equally long, so the first count appears as the texts
        // vanish.
        self->countWait_ = platform::core::TimeoutHandle(TEXTS_FADE_MS, [weak] {
            const auto self = weak.lock();
            if (!self) return;
            if (auto* sound = sounds()) {
                sound->elementSilence(EmbdedSounds::ZELVO_CUE, true);
                sound->soundPlay(EmbdedSounds::TOURNAMENT_INTRO_123);
            }
            self->countdownStep();
        });
    });
}

void RoundLoader::countdownStep() {
    // Lowered before use: from the resting 4 the calls show 3, 2 and 1, and the fourth reaches 0,
    // shows START and sets no further timer.
    --counter_;
    if (counter_ > 0) {
        showCount(std::to_string(counter_));
        if (counter_ == 1)
            if (auto* sound = sounds()) sound->soundPlay(EmbdedSounds::TOURNAMENT_INTRO);
        auto weak = weakSelf();
        stepWait_ = platform::core::TimeoutHandle(COUNT_STEP_MS, [weak] {
            if (const auto self = weak.lock()) self->countdownStep();
        });
        return;
    }
    showCount(START);
}

void RoundLoader::showCount(const std::string& text) {
    const double width = overlayWidth();
    const double height = overlayHeight();
    auto field = std::make_shared<GpuTextField>(width, 200, text, platform::canvas::Fonts::TITLE, 150, PALE_GOLD);
    field->autoScale(false);
    field->touchable(false);
    // The pivot is the centre of the field, half its width and half its height of 200, so the text
    // grows evenly around the middle of the overlay.
    field->pivotX(width / 2);
    field->pivotY(100);
    field->x(width / 2);
    field->y(height / 2);
    field->scale(0.1);
    // Added to the view and not to content_, whose alpha is already 0 by the time the counts run.
    view()->addChild(field);
    // Only a weak reference is kept: the display list and the zoom hold the field, and countText
    // turns empty once both have let go.
    count_ = field;
    trace("count " + text);
    auto weak = weakSelf();
    std::weak_ptr<GpuTextField> zoomed = field;
    auto zoom = std::make_shared<Tween>(field, COUNT_ZOOM_FRAMES);
    zoom->inFrames(true).scaleTo(10).fadeTo(0);
    zoom->onUpdate([zoomed, width, height] {
        // Re-centred on every frame: the overlay may have been laid out anew.
        if (const auto f = zoomed.lock()) {
            f->x(width / 2);
            f->y(height / 2);
        }
    });
    zoom->onComplete([weak, zoomed] {
        if (const auto f = zoomed.lock()) f->removeFromParent(true);
        const auto self = weak.lock();
        // Which zoom gets here first depends on the frame rate. At 40 frames a second the 50
        // frames take 1.25 s, so the zoom of "1" ends after START has set the counter to 0 and
        // begins the closing. At 60 they take about 0.83 s, the counter is still 1 then, and
        // START's own zoom does it.
        if (!self || self->counter_ > 0) return;
        self->finish();
    });
    animate(zoom);
}

void RoundLoader::finish() {
    // The first zoom to end after START fades the overlay out; on a slow machine the earlier
    // counts may still be zooming then, and their ends change nothing.
    if (finishing_) return;
    finishing_ = true;
    auto weak = weakSelf();
    auto done = [weak] {
        const auto self = weak.lock();
        if (!self) return;
        self->finishing_ = false;
        self->view()->visible(false);
        trace("hidden");
        // The overlay is hidden before the alphas and the counter go back, so the restored
        // pictures don't flash up and the next countdown again starts from 4.
        if (self->background_) self->background_->alpha(1);
        self->counter_ = COUNTER_AT_REST;
        if (self->content_) self->content_->alpha(1);
        self->musicWait_ = platform::core::TimeoutHandle(MUSIC_BACK_MS, [] {
            if (auto* sound = sounds()) sound->elementSilence(EmbdedSounds::ZELVO_CUE, false);
        });
    };
    // With nothing to fade or nobody to run the fade, the closing steps are called directly;
    // otherwise finishing_ would stay set and the overlay would stay up.
    if (!background_ || !platform::display::Director::current()) {
        done();
        return;
    }
    auto fade = std::make_shared<Tween>(background_, BACKGROUND_FADE_FRAMES);
    fade->inFrames(true).fadeTo(0).onComplete(done);
    animate(fade);
}

void RoundLoader::SetAlphaWithoutLoading(int value, double round_time) {
    if (!content_) return;
    // A fade from an earlier call is stopped first, so that two fades don't pull the alpha in
    // opposite directions.
    stopTweens(content_);
    auto fade = std::make_shared<Tween>(content_, CONTENT_FADE_FRAMES);
    if (value == 1) {
        buildTexts(round_time);
        view()->visible(true);
        content_->visible(true);
        fade->inFrames(true).fadeTo(1);
    } else {
        // Any value other than 1 lands here. The view disappears at once, and the fade only brings
        // the alpha down unseen, so that a later call with 1 fades in from there.
        view()->visible(false);
        content_->visible(false);
        fade->inFrames(true).fadeTo(0);
    }
    animate(fade);
}

// Stops the steps of the countdown but leaves musicWait_ running: a new show soon after a round
// must not keep the ducked music from coming back.
void RoundLoader::cancelWaits() {
    fadeWait_.cancel();
    countWait_.cancel();
    stepWait_.cancel();
}

void RoundLoader::dispose() {
    // A loader answer may still arrive while someone holds the disposed object; the raised number
    // makes it go unused.
    ++generation_;
    cancelWaits();
    musicWait_.cancel();
    removeTexts();
    // The tweens are stopped before the base disposes of the view, while their targets are still
    // in place.
    stopTweens(content_);
    stopTweens(background_);
    if (const auto count = count_.lock()) stopTweens(count);
    ViewController::dispose();
}

}  // namespace zelvo
