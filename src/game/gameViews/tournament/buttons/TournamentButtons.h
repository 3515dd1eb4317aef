#pragma once

#include <functional>

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The top panel's tournament button, in its least form until the live standings land: the
// tournament skin, a click callback, and the switches of its status label (which it does not draw
// yet) and of its touchability.
class TournamentButtons : public BaseButton {
public:
    TournamentButtons();

    // Called after each "triggered".
    void buttonClick(std::function<void()> callback) { click_ = std::move(callback); }
    bool isShowLabel() const { return showLabel_; }
    void isShowLabel(bool show) { showLabel_ = show; }
    // Touchable or not.
    void isEnable(bool value) { isEnabled(value); }

    void dispose() override;

protected:
    SkinPictures skinPictures() const override;

private:
    std::function<void()> click_;
    bool showLabel_ = true;
};

}  // namespace zelvo
