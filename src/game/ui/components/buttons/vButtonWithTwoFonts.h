#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/vButton.h"

namespace zelvo {

// The view of a state button with a second text line per state (the amulet buy button's
// duration). A state's second text is made the first time the state is shown or hidden, right
// above its label, and shrinks its font to fit its box (the width set, 50 high).
class vButtonWithTwoFonts : public vButton {
public:
    void secondText(const std::string& v);
    void fontSecondColor(const TextStatesForButton& colors);
    void fontSecondX(double v);
    void fontSecondY(double v);
    void fontSecondWidth(double v);
    void fontSecondSize(double v);
    void fontSecondName(const std::string& v);
    void fontSecondHalign(const std::string& v);
    void fontSecondValign(const std::string& v);
    void fontSecondFilters(FilterMap filters);
    void fontSecondBold(bool v);

    const std::shared_ptr<platform::canvas::GpuTextField>& secondField(int state) const { return seconds_[state]; }

    void dispose() override;

protected:
    void showState(int state, double alpha) override;
    void updateTexts() override;
    void updateSecondText(platform::canvas::GpuTextField& field, int state);

private:
    std::array<std::shared_ptr<platform::canvas::GpuTextField>, STATE_COUNT> seconds_;
    std::string secondText_;
    double secondX_ = 0;
    double secondY_ = 0;
    double secondWidth_ = 100;
    double secondSize_ = 12;
    std::string secondName_ = "Arial";
    std::string secondHalign_ = "center";
    std::string secondValign_ = "top";
    bool secondBold_ = false;
    TextStatesForButton secondColor_;
    FilterMap secondFilters_;
};

}  // namespace zelvo
