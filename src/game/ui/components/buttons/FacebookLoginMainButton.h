#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The main screen's social-network login button for guests. Pictures only, no label.
class FacebookLoginMainButton : public BaseButton {
public:
    static constexpr double WIDTH = 440;

    FacebookLoginMainButton();

protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
