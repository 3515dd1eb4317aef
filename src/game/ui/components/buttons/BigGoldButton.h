#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The big gold action button ("OK", "Collect"...): the decorative title font at 30 in 0x33120B
// with the white 2 px shadow; disabled 0x8B837B with the black one. Its formats read the font
// properties, so a derived skin changes font or size by overriding those.
class BigGoldButton : public BaseButton {
public:
    static constexpr double WIDTH = 206;
    static constexpr double HEIGHT = 74;

protected:
    void init() override;
    SkinPictures skinPictures() const override;
    LabelLook labelLook() const override;
    platform::controls::Label::TextRendererFactory getLabelFactory() override;
};

}  // namespace zelvo
