#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/components/buttons/cButton.h"
#include "ui/components/buttons/mAnimatedButton.h"
#include "ui/components/buttons/vAnimatedButton.h"

namespace zelvo {

// A state button whose pictures are given by name (the spin buttons, the friends tabs, the chat
// buttons): frames of `atlas`, or, with no atlas, paths under the image server's base address
// (full URLs with `fromServer`). The touch state machine, the fade and the looks are those of
// cButton. `stopTouchEvent` keeps every touch from the button's parents, also while it is not
// clickable; `stopPropagation` keeps the ended phase of a press from them.
class AnimatedButton : public cButton {
public:
    // Builds the view and the model anew for the names.
    void initClass(std::optional<TextStatesForButton> states);

    const std::string& atlas() const { return atlas_; }
    void atlas(const std::string& name) { atlas_ = name; }
    void fromServer(bool on);
    bool stopPropagation() const { return stopPropagation_; }
    void stopPropagation(bool on) { stopPropagation_ = on; }
    bool stopTouchEvent() const { return stopTouchEvent_; }
    void stopTouchEvent(bool on) { stopTouchEvent_ = on; }

    std::shared_ptr<vAnimatedButton> animatedView() const { return std::static_pointer_cast<vAnimatedButton>(mView); }

protected:
    std::shared_ptr<vButton> createView() override;
    std::shared_ptr<mButton> createModel() override { return std::make_shared<mAnimatedButton>(); }
    // Pictures by path; called by initClass only when `atlas` is empty.
    void createStates() override;
    void onTouch(platform::display::TouchEvent& event) override;

    std::optional<TextStatesForButton> mStates;

private:
    std::string atlas_;
    bool fromServer_ = false;
    bool stopPropagation_ = false;
    bool stopTouchEvent_ = false;
};

}  // namespace zelvo
