#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Preloader.h"
#include "platform/core/Runtime.h"
#include "platform/core/Timer.h"
#include "platform/device/AndroidBilling.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/IosStore.h"
#include "platform/device/PushNotifications.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/SocialSdk.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo {

class EmbdedSounds;
class FacebookConnect;
class KeyboardController;
class MainTextureUI;
class PaymentsRecovery;
class ReadFlashVars;
class ResponseEnvelope;
class SoundController;
class ZelvoScene;

// The main application object: made once when the client starts, for the whole run, and reached
// from everywhere through `zelvo()`. It is the preloader, owns the launch-parameter reader, the
// sound service, the texture registry, the sound controller, the social-network facade, the
// display root `ZelvoScene`, the keyboard controller and the device's services, and runs the
// start-up: preloader, sounds, display root and atlases, store billing, push registration, the
// environment and login requests, the final wait and the preloader's outro, then the login
// screen or the welcome chain. Uncaught errors are reported to the server as crashes.
class Zelvo : public Preloader {
public:
    static constexpr const char* IPHONE = "iphone";
    static constexpr const char* IPAD = "ipad";
    static constexpr const char* ANDROID = "android";
    static constexpr int WIDE_STAGE_WIDTH = 1100;
    static constexpr int IPAD_STAGE_WIDTH = 965;
    // The read permissions of the social-network login.
    static constexpr const char* READ_PERMISSIONS = "email,user_birthday,public_profile,user_friends";

    // Makes the application object on the display framework's stage and starts it.
    static std::shared_ptr<Zelvo> create(platform::display::Director& director, ZelvoSettings settings = {});

    // The object registers itself as the instance; nothing starts until `start()`.
    explicit Zelvo(platform::display::Director& director, ZelvoSettings settings = {});
    // The same on the current display framework (`Director::current()`; std::logic_error
    // without one).
    explicit Zelvo(ZelvoSettings settings = {});
    ~Zelvo() override;

    // Writes the settings' built-in values, reports uncaught errors from now on and starts the
    // preloader. The object must be on the stage and held by a shared_ptr (the answers of the
    // requests and of the device find it through a weak reference).
    void start();

    // The instance, or none while there is no application object.
    static Zelvo* zelvo();
    // The design width: 965 until the display root starts, then 1100 ("iphone", "android") or 965
    // ("ipad"). The height is 724 on every device.
    static int STAGE_WIDTH();
    static int STAGE_HEIGHT() { return 724; }
    // The device class of an operating-system description: "ipad" when it holds "ipad" (tested
    // first), else "iphone" when it holds "iphone", else "android"; case is ignored.
    static std::string DEVICE(const std::string& description);
    // The device class of this device.
    static std::string DEVICE();

    FacebookConnect* facebook() const { return mFacebook_.get(); }
    SoundController* sound() const { return mSound_.get(); }
    const std::shared_ptr<EmbdedSounds>& embdedSound() const { return mEmbdedSounds_; }
    platform::display::Director* mSceneSprite() { return &director(); }
    ReadFlashVars* getFlashVars() const { return mFlashVars_.get(); }
    // The device class, set once from `DEVICE` when the display starts (tests set it directly).
    const std::string& platform() const { return _platform; }
    void platform(std::string value) { _platform = std::move(value); }
    const std::string& device_uid() const { return _device_uid; }
    bool needAuth() const { return _needAuth; }
    // Whether the client was away long enough (60 s) to log in again when it comes back.
    bool needReload() const { return _needReload; }
    static constexpr std::int64_t RELOAD_AFTER_MS = 60000;
    const std::string& notification_token() const { return _notification_token; }

    // The display root, once the display framework has made it.
    const std::shared_ptr<ZelvoScene>& scene() const { return scene_; }
    const ZelvoSettings& settings() const { return settings_; }
    // The device's services: the stores (none where the device has no store of that kind), the
    // social-network SDK and the device's own description.
    platform::device::IosStore* iosStore() const { return iosStore_.get(); }
    platform::device::AndroidBilling* androidBilling() const { return androidBilling_.get(); }
    platform::device::SocialSdk& socialSdk() { return *social_; }
    // The native share sheet, offered where the social-network SDK is; its shares go to the debug trace.
    platform::device::ShareSheet& shareSheet() { return shareSheet_; }
    platform::device::DeviceInfo& deviceInfo() { return deviceInfo_; }
    platform::device::PushNotifications& pushNotifications() { return push_; }
    // Verifies the store purchases no processor finished, after each login; none where the
    // device has no store.
    PaymentsRecovery* paymentsRecovery() const { return paymentsRecovery_.get(); }

    // Start-up steps, in their order.
    void startLoadSounds() override;
    void startLoadAssets();
    void initGameClasses();
    // Makes the store of the device (iOS on "iphone" and "ipad", else Android billing, whose
    // service starts with the billing key) and the recovery of unfinished purchases.
    void prepareStoreBilling();

    // Fits the display at once (the game screen calls it after each building stage).
    void startResize();
    // Keeps the stage at the design size and lays the game out on it (the renderer fits the
    // stage into the screen); also the stage's "resize" handler.
    void onResize();
    // The window went into full screen (false) or out of it (true): the top-right panel's
    // state follows.
    virtual void onFullScreen(bool full);
    // Has no effect.
    void fullScreen(bool) {}

protected:
    // Hands the login answer's player record to its handler (a new `ResponseUsers`).
    virtual void readUserRecord(const platform::json::Json& user);
    // The application's deactivation and activation: while away, live events are dropped, the
    // sounds are silenced and the display stands still; back after 60 s or more, the player logs
    // in again.
    virtual void onDeactivate();
    virtual void onActivate();

private:
    void reportCrash(std::exception_ptr error, const std::string& where);
    void startDisplayRoot();
    void onProgressLoadAssets(double ratio);
    void onAssetsLoaded();
    void registerForPush();
    void onPushOutcome(const std::string& token);
    void requestEnvironment();
    void onEnvironment(const ResponseEnvelope& answer);
    void requestLogin();
    void onLogin(const ResponseEnvelope& answer);
    void loginAsSocialUser(const platform::json::Json& data);
    void nativeLogin(const platform::json::Json& data);
    // The login answer's user record is accepted: the launch parameters of `flash_vars` are
    // applied and the record is handled 1,000 ms later.
    void acceptUser(const platform::json::Json& data);
    void finish();
    void onLoaderTick();
    void onOutroFrame();
    void endStartUp();
    // Asks the server for the time left in the running tournament round.
    void refreshTournament();
    // Shows a text with the bar where it stands.
    void showText(const std::string& text);

    ZelvoSettings settings_;
    platform::device::DeviceSettings deviceSettings_;
    platform::device::DeviceInfo deviceInfo_;
    platform::device::PushNotifications push_;
    std::unique_ptr<platform::device::SocialSdk> social_;
    platform::device::ShareSheet shareSheet_;
    std::unique_ptr<platform::device::IosStore> iosStore_;
    std::unique_ptr<platform::device::AndroidBilling> androidBilling_;
    // Listens to the stores above: goes before them.
    std::unique_ptr<PaymentsRecovery> paymentsRecovery_;

    std::shared_ptr<ZelvoScene> scene_;
    std::unique_ptr<ReadFlashVars> mFlashVars_;
    std::unique_ptr<SoundController> mSound_;
    std::unique_ptr<FacebookConnect> mFacebook_;
    std::shared_ptr<EmbdedSounds> mEmbdedSounds_;
    std::unique_ptr<MainTextureUI> mMainTextureUI_;
    std::shared_ptr<KeyboardController> mKeyboardController_;
    std::shared_ptr<platform::core::Timer> loaderTimer;
    int _loadAdditionalSeconds = 5;
    bool _needAuth = false;
    std::string _platform;
    std::string _device_uid;
    std::string _notification_token;
    std::string pushToken_;
    bool pushAnswered_ = false;

    platform::core::ListenerId progressListener_ = 0;
    platform::core::ListenerId loadedListener_ = 0;
    platform::core::ListenerId stageResizeListener_ = 0;
    platform::core::ListenerId outroListener_ = 0;
    platform::core::ListenerId activateListener_ = 0;
    platform::core::ListenerId deactivateListener_ = 0;
    platform::core::TimeoutHandle rootTimer_;
    platform::core::TimeoutHandle pushTimeout_;
    platform::core::TimeoutHandle userTimer_;
    platform::core::TimeoutHandle _tim;
    bool _needReload = false;
    bool startUpEnded_ = false;
    bool started_ = false;
    Zelvo* previous_ = nullptr;
};

}  // namespace zelvo
