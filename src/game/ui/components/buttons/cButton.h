#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "ui/components/buttons/mButton.h"
#include "ui/components/buttons/vButton.h"
#include "utils/components/buttonStates/TextureStatesForButton.h"

namespace zelvo {

// The state-texture button: a controller that runs the touch state machine over a view with one
// picture and label per state (up, down, over, disabled, choosen) and a model that cross-fades
// up and over. A press begins on the button; the click comes with the pointer's release anywhere
// on the screen (dragging away does not cancel it): the bubbling "triggered", then the click
// callback. The ended phase of the touch itself never clicks. A button that is made not
// clickable (or disabled) during a press ends that press silently when the pointer is released.
class cButton : public platform::display::Sprite {
public:
    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* PRESS_SOUND = "generic_btn_03_press";
    static constexpr const char* OVER_SOUND = "generic_btn_08_over";

    cButton() = default;
    ~cButton() override;

    // Before initClass; handed to the current view too, where they reach pictures made later.
    void currentWidth(double w);
    void currentHeight(double h);
    void scaleRectangle(const platform::display::Rectangle& rect);

    // Builds the view and the model anew (the click callback and any earlier set are dropped).
    virtual void initClass(std::optional<TextureStatesForButton> states = std::nullopt);

    // Text settings, for the view made by initClass.
    void text(const std::string& value);
    void fontColor(const TextStatesForButton& colors);
    void fontX(double v);
    void fontY(double v);
    void fontWidth(double v);
    void fontSize(double v);
    void fontName(const std::string& v);
    void fontHalign(const std::string& v);
    void fontValign(const std::string& v);
    void fontFilters(vButton::FilterMap filters);
    template <class Map>
    void fontFilters(const Map& filters) {
        vButton::FilterMap map;
        for (const auto& [state, filter] : filters) map[state] = filter;
        fontFilters(std::move(map));
    }
    void fontBold(bool v);

    void buttonClick(std::function<void()> callback) { mClickReturner = std::move(callback); }
    const std::function<void()>& buttonClick() const { return mClickReturner; }
    void clicked(bool on) { mClicked = on; }
    bool clicked() const { return mClicked; }
    void playSound(bool on) { sounds_ = on; }
    void states(const TextureStatesForButton& s) { mStates = s; }

    // Looks set by screens.
    virtual void stateUp(double alpha = 1);
    virtual void stateDown(double alpha = 1);
    virtual void stateOver(double alpha = 1);
    virtual void stateDisabled(double alpha = 1);
    virtual void stateChoosen(double alpha = 1);
    void allHide();

    // Transitions of the touch state machine.
    virtual void upState();
    virtual void downState();
    virtual void overState();
    void up();
    void over();

    const std::shared_ptr<vButton>& view() const { return mView; }
    bool mouseOver() const { return mMoldel && mMoldel->mouseOver(); }
    bool isDown() const { return mIsDown; }

    void dispose() override;

protected:
    // The view initClass makes.
    virtual std::shared_ptr<vButton> createView() { return std::make_shared<vButton>(); }
    virtual std::shared_ptr<mButton> createModel() { return std::make_shared<mButton>(); }
    virtual void createStates();
    void addListeners();
    virtual void onTouch(platform::display::TouchEvent& event);
    // Forgets the view, the model, the states, the click callback, the touch listener and the
    // last touch.
    virtual void clearParams();
    // clearParams without the touch listener and the last touch.
    void clearView();
    // Builds the new view and model (initClass's steps 2 and 3).
    void makeViewAndModel();

    // Plays a button sound when sounds are on.
    void sound(const char* name) const;
    // The system pointer: the hand or the default one.
    void handCursor(bool hand) const;
    // Whether the last touch lies within MAX_DRAG_DIST of the button's stage bounds.
    bool touchNear(bool strictly = false) const;
    // The press's click, from the native stage's pointer release.
    void onRelease();
    void listenRelease();
    void stopRelease();

    std::optional<TextureStatesForButton> mStates;
    std::shared_ptr<vButton> mView;
    std::shared_ptr<mButton> mMoldel;
    std::function<void()> mClickReturner;
    bool mClicked = true;
    std::optional<double> mWidth;
    std::optional<double> mHeight;
    std::optional<platform::display::Rectangle> mScaleRect;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mUseHandCursor = true;
    std::optional<platform::display::Touch> mTouch;
    bool state_is_down = false;
    bool state_is_over = false;

private:
    bool sounds_ = true;
    platform::core::ListenerId touchListener_ = 0;
    std::weak_ptr<platform::core::EventDispatcher> releaseStage_;
    platform::core::ListenerId releaseListener_ = 0;
};

}  // namespace zelvo
