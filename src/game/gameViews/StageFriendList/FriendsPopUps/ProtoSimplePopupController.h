#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/json/Json.h"
#include "utils/GameController.h"

namespace platform::display {
class DisplayObject;
}

namespace zelvo {

class BaseButton;
class IChain;
class IPlayer;
class ProtoSimplePopupModel;
class ProtoSimplePopupView;
class SmallWindowCloseButton;

// The base of every friend popup: a small window of its own size with the people-popup back,
// the close button at its top right, and the values its opener passed (a settings record, a
// player or a chain). A touch that ends on the back brings the popup to the front of the layer.
//
// Its life: made by the registry, built by `initClass` (content, then the opening sound), open
// while it is in the layer, closed through the layer's `dellPopub`. `dispose` runs once; after it
// nothing of the popup runs again, and its buttons, timers and listeners are gone.
class ProtoSimplePopupController : public GameController {
public:
    // The values key of an opening without the popup's own opening sound (only the Boolean true
    // silences it).
    static constexpr const char* SETTINGS_DISABLE_SOUND = "SETTINGS_DISABLE_SOUND";
    static constexpr double DEFAULT_WIDTH = 215;
    static constexpr double CLOSE_FROM_RIGHT = 33;
    static constexpr double CLOSE_Y = 5;

    ProtoSimplePopupController();
    ~ProtoSimplePopupController() override;

    const std::shared_ptr<ProtoSimplePopupView>& view() const { return mView; }
    const std::shared_ptr<ProtoSimplePopupModel>& model() const { return mModel; }
    // A close callback; cleared on close and never called.
    void closeEvent(std::function<void()> callback) { mCloseEvent = std::move(callback); }

    // Keeps the values, makes the view and the model, builds the content, plays the opening sound.
    virtual void initClass(std::any values = {});
    // The back, then the close button; a subclass sets its size first and adds its content after.
    virtual void createComponents();
    virtual void playSound();
    // Hands the popup to the layer, which closes it.
    virtual void closeClick();
    // Friend popups keep their place when the screen is resized.
    virtual void reposition() {}
    void dispose() final;
    bool isDisposed() const { return disposed_; }

    // The player the opener hands over after building (the player popup and the silver popups).
    const std::shared_ptr<IPlayer>& userInfo() const { return userInfo_; }
    virtual void userInfo(std::shared_ptr<IPlayer> player) { userInfo_ = std::move(player); }

    const std::any& values() const { return mValues; }
    // The values as a settings record, a player or a chain; none when they are of another kind.
    const platform::json::Json* valuesRecord() const;
    std::shared_ptr<IPlayer> valuesPlayer() const;
    std::shared_ptr<IChain> valuesChain() const;

    double currentWidth() const { return mCurrentWidth; }
    double currentHeight() const { return mCurrentHeight; }
    const std::shared_ptr<platform::display::DisplayObject>& back() const { return back_; }
    const std::shared_ptr<SmallWindowCloseButton>& closeButton() const { return close_; }

protected:
    // What the subclass frees before the base's content goes; runs once, from `dispose`.
    virtual void disposeContent() {}
    // The view and the model `initClass` makes.
    virtual std::shared_ptr<ProtoSimplePopupView> createView();
    virtual std::shared_ptr<ProtoSimplePopupModel> createModel();
    // Silences every later callback of this popup: true once it is closed or disposed.
    bool gone() const { return disposed_; }
    // A full-width button of the popup at `y`; its press runs `action` while the popup stands.
    std::shared_ptr<BaseButton> button(const std::string& label, double y, std::function<void()> action);
    template <class Popup>
    std::shared_ptr<BaseButton> button(const std::string& label, double y, void (Popup::*action)()) {
        return button(label, y, [popup = static_cast<Popup*>(this), action] { (popup->*action)(); });
    }

    std::any mValues;
    double mCurrentWidth = DEFAULT_WIDTH;
    double mCurrentHeight = DEFAULT_WIDTH;
    std::shared_ptr<ProtoSimplePopupView> mView;
    std::shared_ptr<ProtoSimplePopupModel> mModel;
    std::function<void()> mCloseEvent;

private:
    void onBackTouch(platform::core::Event& event);

    bool disposed_ = false;
    std::shared_ptr<IPlayer> userInfo_;
    std::shared_ptr<platform::display::DisplayObject> back_;
    platform::core::ListenerId backListener_ = 0;
    std::shared_ptr<SmallWindowCloseButton> close_;
    platform::core::ListenerId closeListener_ = 0;
};

}  // namespace zelvo
