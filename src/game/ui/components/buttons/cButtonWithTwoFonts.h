#pragma once

#include <memory>
#include <string>

#include "ui/components/buttons/cButton.h"
#include "ui/components/buttons/vButtonWithTwoFonts.h"

namespace zelvo {

// A state button with a second text line per state; its view is a vButtonWithTwoFonts. The
// second-text settings need the view, so they come after initClass.
class cButtonWithTwoFonts : public cButton {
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
    void fontSecondFilters(vButton::FilterMap filters);
    void fontSecondBold(bool v);

    std::shared_ptr<vButtonWithTwoFonts> twoFontsView() const {
        return std::static_pointer_cast<vButtonWithTwoFonts>(mView);
    }

protected:
    std::shared_ptr<vButton> createView() override { return std::make_shared<vButtonWithTwoFonts>(); }
};

}  // namespace zelvo
