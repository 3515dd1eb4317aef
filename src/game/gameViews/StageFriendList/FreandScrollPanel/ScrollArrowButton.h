#pragma once

#include <functional>

#include "platform/controls/Button.h"
#include "utils/components/buttonStates/TextureStatesForButton.h"

namespace zelvo {

// A list arrow of the friends panel: a plain skinned button of the controls package whose up,
// down, hover and disabled skins come from a texture set of the normal or the tournament look.
// `buttonClick` is called when the button is triggered.
class ScrollArrowButton : public platform::controls::Button {
public:
    using SkinSet = TextureStatesForButton (*)();

    ScrollArrowButton(SkinSet normal, SkinSet tournament);
    ~ScrollArrowButton() override;

    const std::function<void()>& buttonClick() const { return buttonClick_; }
    void buttonClick(std::function<void()> callback) { buttonClick_ = std::move(callback); }

    // Makes the four skins again from the tournament set (true) or the normal one.
    bool isTournament() const { return isTournament_; }
    void isTournament(bool on);

    void dispose() override;

private:
    void makeSkins();

    SkinSet normal_;
    SkinSet tournament_;
    bool isTournament_ = false;
    std::function<void()> buttonClick_;
    platform::core::ListenerId triggered_ = 0;
};

}  // namespace zelvo
