#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// The widget's Like button: its four pictures, no label of its own.
class LikeButton : public BaseButton {
protected:
    SkinPictures skinPictures() const override;
};

// The widget's Share button: its pictures; disabled it shows its up picture.
class ShareButton : public BaseButton {
protected:
    SkinPictures skinPictures() const override;
};

}  // namespace zelvo
