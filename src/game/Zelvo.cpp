#include "Zelvo.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "ZelvoScene.h"
#include "core/assets/GameAssets.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/BottomRightPanel/BottomRightPanelController.h"
#include "gameViews/BottomRightPanel/BottomRightPanelModel.h"
#include "gameViews/GameMain.h"
#include "gameViews/TopRightPanel/TopRightPanelController.h"
#include "gameViews/login/CLoginComponent.h"
#include "gameViews/login/MLoginComponent.h"
#include "utils/payments/PaymentsRecovery.h"
#include "platform/display/Events.h"
#include "platform/display/Stage.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/bitmap/BitmapUtils.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/ReadFlashVars.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/connections/Log.h"
#include "utils/connections/ResponseEnvelope.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/MainServerVars.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/sound/SoundController.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pj = platform::json;
namespace pd = platform::display;
namespace pdev = platform::device;

namespace {

Zelvo*& latest() {
    static Zelvo* one = nullptr;
    return one;
}

int& stageWidth() {
    static int width = Zelvo::IPAD_STAGE_WIDTH;
    return width;
}

std::string errorText(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "unknown error";
}

}  // namespace

std::shared_ptr<Zelvo> Zelvo::create(pd::Director& director, ZelvoSettings settings) {
    auto app = std::make_shared<Zelvo>(director, std::move(settings));
    director.stage().addChild(app);
    app->start();
    return app;
}

Zelvo::Zelvo(pd::Director& director, ZelvoSettings settings)
    : Preloader(director),
      settings_(std::move(settings)),
      deviceSettings_(settings_.deviceSettings()),
      deviceInfo_(deviceSettings_),
      push_(deviceSettings_),
      social_(std::make_unique<pdev::SocialSdk>(deviceSettings_)),
      shareSheet_(social_->isSupported()),
      // Made with the object, so the services that reach the sound switches find it at any time;
      // its sounds are registered by the start-up.
      mEmbdedSounds_(std::make_shared<EmbdedSounds>()),
      previous_(latest()) {
    latest() = this;
    stageWidth() = IPAD_STAGE_WIDTH;
    shareSheet_.trace([](const std::string& line) { DebugTrace::write(line); });
}

namespace {
pd::Director& currentDirector() {
    if (auto* director = pd::Director::current()) return *director;
    throw std::logic_error("the application object needs a display framework (a Director)");
}
}  // namespace

Zelvo::Zelvo(ZelvoSettings settings) : Zelvo(currentDirector(), std::move(settings)) {}

Zelvo::~Zelvo() {
    auto& runtime = director().runtime();
    if (started_) runtime.uncaughtErrorHandler(nullptr);
    runtime.removeEventListener(activateListener_);
    runtime.removeEventListener(deactivateListener_);
    if (stageResizeListener_) director().stage().removeEventListener(stageResizeListener_);
    if (progressListener_ || loadedListener_) {
        auto& assets = GameAssets::getInstance();
        assets.removeEventListener(progressListener_);
        assets.removeEventListener(loadedListener_);
    }
    if (latest() == this) latest() = previous_;
}

Zelvo* Zelvo::zelvo() { return latest(); }

int Zelvo::STAGE_WIDTH() { return stageWidth(); }

std::string Zelvo::DEVICE(const std::string& description) {
    std::string os = description;
    std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (os.find(IPAD) != std::string::npos) return IPAD;
    if (os.find(IPHONE) != std::string::npos) return IPHONE;
    return ANDROID;
}

std::string Zelvo::DEVICE() {
    if (Zelvo* app = zelvo()) return DEVICE(app->deviceInfo().description());
    return DEVICE(pdev::DeviceInfo().description());
}

void Zelvo::start() {
    if (started_) return;
    started_ = true;
    settings_.applyBuiltIns();
    // Every uncaught error is reported as a crash and goes no further: the client carries on.
    const std::weak_ptr<platform::core::EventDispatcher> self = weak_from_this();
    director().runtime().uncaughtErrorHandler([self](std::exception_ptr error, const std::string& where) {
        if (auto me = self.lock()) static_cast<Zelvo&>(*me).reportCrash(error, where);
    });
    construct();
}

void Zelvo::reportCrash(std::exception_ptr error, const std::string& where) {
    Log::sendLogToServer(Log::CATEGORY_CLIENT, pj::Json{{"error", errorText(error)}, {"where", where}}, "CRASH", 8);
}

// --- 2. sounds ---

void Zelvo::startLoadSounds() {
    mFlashVars_ = std::make_unique<ReadFlashVars>(weak_from_this());
    mMainTextureUI_ = std::make_unique<MainTextureUI>();
    // Registers the sounds, moves the bar to 30 and calls startLoadAssets.
    mEmbdedSounds_->loadSounds();
}

// --- 3. the display root ---

void Zelvo::startLoadAssets() {
    auto& assets = GameAssets::getInstance();
    progressListener_ = assets.addEventListener(GameAssets::PROGRESS, [this](platform::core::Event& e) {
        if (const auto* p = e.dataAs<GameAssets::Progress>()) onProgressLoadAssets(p->bytesLoaded / p->bytesTotal);
    });
    loadedListener_ = assets.addEventListener(GameAssets::INITIALIZED, [this] { onAssetsLoaded(); });

    initGameClasses();
    mFacebook_->access_token(MainServerVars::FB_ACCESS_TOKEN());
    mFacebook_->initClass();
    // The runtime here has no cross-domain policies to load; the SDK stand-in was made with the
    // object, and is used only where it is supported.

    _platform = DEVICE();
    stageWidth() = _platform == IPAD ? IPAD_STAGE_WIDTH : WIDE_STAGE_WIDTH;

    // The display framework: the root is made once the framework runs, on the loop's next turn.
    auto& runtime = director().runtime();
    director().stage().color(0x000000);
    stageResizeListener_ = director().stage().addEventListener(pd::ResizeEvent::RESIZE, [this] { onResize(); });
    onResize();
    director().start();
    // (An object that was never started, driven step by step, gets no root.)
    if (started_) rootTimer_ = platform::core::TimeoutHandle(0, [this] { startDisplayRoot(); });

    runtime.frameRate(platform::core::Runtime::DEFAULT_FRAME_RATE);
    deactivateListener_ = runtime.addEventListener(platform::core::Runtime::DEACTIVATE, [this] { onDeactivate(); });
    activateListener_ = runtime.addEventListener(platform::core::Runtime::ACTIVATE, [this] { onActivate(); });

    // The device id: the keychain id on iOS, the IMEI on Android.
    if (_platform == IPHONE || _platform == IPAD || _platform == ANDROID) _device_uid = deviceInfo_.uniqueId();

    mKeyboardController_ = addChild(std::make_shared<KeyboardController>());
}

void Zelvo::initGameClasses() {
    mEmbdedSounds_->readSharedParams();
    mSound_ = std::make_unique<SoundController>();
    mFacebook_ = std::make_unique<FacebookConnect>();
}

void Zelvo::startDisplayRoot() {
    scene_ = std::make_shared<ZelvoScene>();
    // Below the native layer (the preloader), which the application object is.
    director().stage().addChildAt(scene_, 0);
    onResize();
}

// --- 4. and 5. atlases, billing, push ---

void Zelvo::onProgressLoadAssets(double ratio) {
    if (!(ratio >= 0) || ratio >= 1) return;
    updateBar(static_cast<std::uint32_t>(30 + 60 * ratio));
}

void Zelvo::onAssetsLoaded() {
    auto& assets = GameAssets::getInstance();
    assets.removeEventListener(progressListener_);
    assets.removeEventListener(loadedListener_);
    progressListener_ = loadedListener_ = 0;
    updateBar(89, "initialize device");
    prepareStoreBilling();
    registerForPush();
}

void Zelvo::prepareStoreBilling() {
    paymentsRecovery_.reset();
    iosStore_.reset();
    androidBilling_.reset();
    if (_platform == IPHONE || _platform == IPAD) {
        auto store = std::make_unique<pdev::IosStore>(deviceSettings_);
        if (store->isSupported()) iosStore_ = std::move(store);
    } else if (auto billing = std::make_unique<pdev::AndroidBilling>(deviceSettings_); billing->isSupported()) {
        androidBilling_ = std::move(billing);
        androidBilling_->start(settings_.billingPublicKey);
    }
    // The purchases a run left unfinished are verified after the login (the requests need its
    // token), never consumed unverified: that would lose a purchase the server never granted.
    if (iosStore_ || androidBilling_) paymentsRecovery_ = std::make_unique<PaymentsRecovery>(iosStore_.get(), androidBilling_.get());
}

void Zelvo::registerForPush() {
    push_.addEventListener(pdev::PushNotifications::TOKEN, [this](platform::core::Event& e) {
        const auto* token = e.dataAs<std::string>();
        onPushOutcome(token ? *token : "");
    });
    push_.addEventListener(pdev::PushNotifications::FAILED, [this] { onPushOutcome(""); });
    push_.addEventListener(pdev::PushNotifications::DISABLED, [this] { onPushOutcome(""); });
    // A device without a push service never answers: start-up goes on without a token.
    pushTimeout_ = platform::core::TimeoutHandle(settings_.pushTimeoutMs, [this] { onPushOutcome(""); });
    push_.registerForPush(settings_.pushProjectId);
}

// --- 6. environment and login ---

void Zelvo::onPushOutcome(const std::string& token) {
    if (pushAnswered_) return;
    pushAnswered_ = true;
    pushTimeout_.cancel();
    // Notifications that arrive while the client runs are ignored.
    push_.removeEventListeners();
    _notification_token = token;
    pushToken_ = token.empty() ? _device_uid : token;
    requestEnvironment();
}

void Zelvo::showText(const std::string& text) { updateBar(totalLoadedPercent(), text); }

void Zelvo::requestEnvironment() {
    showText("Getting application settings");
    const std::weak_ptr<platform::core::EventDispatcher> self = weak_from_this();
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::GET_ENV);
    request->setOnSuccess([self](const ResponseEnvelope& answer) {
        if (auto me = self.lock()) static_cast<Zelvo&>(*me).onEnvironment(answer);
    });
    request->setOnFail([self](const pj::Json&) {
        if (auto me = self.lock()) static_cast<Zelvo&>(*me).showText("Fail getting settings");
    });
    request->start();
}

void Zelvo::onEnvironment(const ResponseEnvelope& answer) {
    if (!answer.data().is_object()) {
        showText("Fail getting settings");
        return;
    }
    mFlashVars_->parse(answer.data());
    if (social_->isSupported()) social_->init(FacebookConnect::APP_ID(), settings_.socialProductId);
    requestLogin();
}

void Zelvo::requestLogin() {
    const std::weak_ptr<platform::core::EventDispatcher> self = weak_from_this();
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::USER_LOGIN);
    request->addParam("platform", _platform)
        .addParam("about_device", "{}")
        .addParam("device_id", _device_uid)
        .addParam("push_token", pushToken_);
    request->setOnSuccess([self](const ResponseEnvelope& answer) {
        if (auto me = self.lock()) static_cast<Zelvo&>(*me).onLogin(answer);
    });
    request->setOnFail([self](const pj::Json&) {
        if (auto me = self.lock()) static_cast<Zelvo&>(*me).showText("fail initialize device");
    });
    request->start();
}

void Zelvo::onLogin(const ResponseEnvelope& answer) {
    const pj::Json& data = answer.data();
    if (!data.is_object()) {
        showText("fail auth data from server");
        return;
    }
    MLoginComponent::applyShareObject(data);
    if (pj::isSet(data, "errors") || !pj::isSet(data, "user")) {
        // Refused, or an answer without a player: the player logs in on the login screen.
        _needAuth = true;
        finish();
        return;
    }
    const pj::Json& user = data["user"];
    if (!pj::isSet(user, "facebook_id") || pj::readText(user, "facebook_id").empty()) {
        acceptUser(data);
        finish();
        return;
    }
    loginAsSocialUser(data);
}

void Zelvo::loginAsSocialUser(const pj::Json& data) {
    if (!social_->isSupported() || !social_->isLoggedIn()) {
        nativeLogin(data);
        return;
    }
    std::weak_ptr<void> life = social_->lifeToken();
    const std::weak_ptr<platform::core::EventDispatcher> self = weak_from_this();
    social_->requestProfile("name", [self, data](const pdev::SocialSdk::GraphResponse& profile) {
        auto me = self.lock();
        if (!me) return;
        auto& app = static_cast<Zelvo&>(*me);
        if (!profile.error.is_null()) {
            app.nativeLogin(data);
            return;
        }
        app.mFacebook_->access_token(app.social_->accessToken());
        app._needAuth = false;
        app.acceptUser(data);
        app.finish();
    });
}

void Zelvo::nativeLogin(const pj::Json& data) {
    const std::weak_ptr<platform::core::EventDispatcher> self = weak_from_this();
    social_->login(READ_PERMISSIONS, [self, data](pdev::SocialSdk::LoginOutcome outcome) {
        auto me = self.lock();
        if (!me) return;
        auto& app = static_cast<Zelvo&>(*me);
        if (outcome == pdev::SocialSdk::LoginOutcome::LoggedIn) {
            app._needAuth = false;
            app.acceptUser(data);
            app.mFacebook_->access_token(app.social_->accessToken());
        } else {
            app._needAuth = true;
        }
        app.finish();
    });
}

void Zelvo::acceptUser(const pj::Json& data) {
    mFlashVars_->parse(pj::isSet(data, "flash_vars") ? data["flash_vars"] : pj::Json());
    userTimer_ = platform::core::TimeoutHandle(1000, [this, user = data["user"]] { readUserRecord(user); });
}

void Zelvo::readUserRecord(const pj::Json& user) { std::make_shared<ResponseUsers>()->parseResponse(user); }

// --- 7. the end of start-up ---

void Zelvo::finish() {
    if (loaderTimer || outroListener_) return;
    if (scene_) scene_->start(_needAuth);
    loaderTimer = std::make_shared<platform::core::Timer>(1000, 0);
    loaderTimer->addEventListener(platform::core::Timer::TIMER, [this] { onLoaderTick(); });
    loaderTimer->start();
}

void Zelvo::onLoaderTick() {
    const int ticks = loaderTimer->currentCount();
    updateBar(static_cast<std::uint32_t>(89 + (11 / _loadAdditionalSeconds) * ticks), "initializing");
    if (static_cast<std::int64_t>(ticks) * 1000 < static_cast<std::int64_t>(_loadAdditionalSeconds) * 1000) return;
    loaderTimer->stop();
    loaderTimer->removeEventListeners();
    director().runtime().post([keep = std::move(loaderTimer)] {});
    mBackMovie()->gotoAndPlay(PreloaderAnimation::BAR_FRAMES + 1);
    // The game screen stands built under the preloader: its pictures (some 20 MB) go up to the
    // GPU over the outro's first frames, a frame's budget at a time, so that the frame that first
    // shows the screen has none to upload. Not earlier: the load's passing memory (the atlases'
    // preparation, the shader compiler's code) is gone by now, and the pictures' GPU copies are
    // not added to it.
    if (scene_) BitmapUtils::uploadAheadOf(scene_.get());
    outroListener_ = addEventListener(pd::EnterFrameEvent::ENTER_FRAME, [this] { onOutroFrame(); });
}

void Zelvo::onOutroFrame() {
    if (mBackMovie()->currentFrame() < mBackMovie()->totalFrames()) return;
    removeEventListener(pd::EnterFrameEvent::ENTER_FRAME, outroListener_);
    mBackMovie()->stop();
    endStartUp();
}

void Zelvo::endStartUp() {
    if (_needAuth) {
        if (auto screen = GameMain::main(); screen && screen->loginComponent()) screen->loginComponent()->ShowLoginScreen();
    } else if (scene_) {
        scene_->startCommands();
    }
    startResize();
    director().runtime().frameRate(platform::core::Runtime::DEFAULT_FRAME_RATE);
    removeChild(mBackMovie().get());
    removeChild(mBack().get());
    KeyboardController::sWriteChat = false;
    if (scene_) scene_->enable();
    startUpEnded_ = true;
}

// --- the background ---

void Zelvo::onDeactivate() {
    if (SoketConnect::socket()) SoketIoClient::isEnable(false);
    // Silent in the background; the player's own choice comes back with the activation.
    mEmbdedSounds_->canPlaySounds(false);
    mEmbdedSounds_->canPlayMusic(false);
    _needReload = false;
    director().stop();
    _tim = platform::core::TimeoutHandle(RELOAD_AFTER_MS, [this] { _needReload = true; });
}

void Zelvo::onActivate() {
    _tim.cancel();
    director().start();
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (player && player->settings()) {
        mEmbdedSounds_->canPlayMusic(player->settings()->is_music());
        mEmbdedSounds_->canPlaySounds(player->settings()->is_sound());
        // The switches on screen follow what the service now plays (after a save that failed,
        // the stored setting is no longer the one tapped).
        if (auto panel = GameMain::main()->bottomRightPanel(); panel && panel->model())
            panel->model()->showSwitches(player->settings()->is_sound(), player->settings()->is_music());
    }
    // A re-login needs the game screen's login component and a player to refresh; an absence
    // that ends before start-up is over (or on the login screen) resumes: the login still to come
    // brings the server's state anyway.
    if (_needReload && startUpEnded_ && player) {
        if (auto screen = GameMain::main(); screen->loginComponent()) {
            screen->ReLogin();
            return;
        }
    }
    if (SoketConnect::socket()) SoketIoClient::isEnable(true);
    refreshTournament();
}

void Zelvo::refreshTournament() {
    auto tournament = TournamentUtils::getInstance().CurrentTournament();
    if (!tournament || !(tournament->left_time_round() > 0)) return;
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::GET_TOURNAMENT_STATUS);
    request->setUrl(std::string(*PresetEnums::GET_TOURNAMENT_STATUS.url) + "/" + std::to_string(tournament->id()));
    const std::weak_ptr<TournamentVO> weak = tournament;
    request->setOnSuccess([weak](const ResponseEnvelope& answer) {
        const pj::Json& data = answer.data();
        auto round = weak.lock();
        if (!round || !data.is_object() || !pj::isSet(data, "left_time_round")) return;
        round->left_time_round(pj::readNumber(data, "left_time_round"));
    });
    request->start();
}

// --- fitting the display ---

void Zelvo::startResize() { onResize(); }

void Zelvo::onResize() {
    // The renderer fits the design stage into the screen on every frame, proportions kept and
    // centred, with black bands where the shapes differ: here the stage keeps the design size.
    auto& stage = director().stage();
    stage.resize(STAGE_WIDTH(), STAGE_HEIGHT());
    if (scene_) scene_->resizeContent(STAGE_WIDTH(), STAGE_HEIGHT());
    stage.color(0x000000);
}

void Zelvo::onFullScreen(bool full) {
    // The top-right panel's normal and full-screen states look alike.
    const auto panel = GameMain::main()->topRightPanel();
    if (!panel) return;
    if (full) panel->stateNormal();
    else panel->stateFull();
}

}  // namespace zelvo
