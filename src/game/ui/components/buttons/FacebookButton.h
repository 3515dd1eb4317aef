#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The social-network login button ("Login with Facebook"): "Arial" 30, centred, white in every
// state with the black 2 px shadow; its content sits 10 px in from the top and the left.
class FacebookButton : public BaseButton {
public:
    static constexpr double WIDTH = 440;
    static constexpr double HEIGHT = 126;

protected:
    void init() override;
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
};

}  // namespace zelvo
