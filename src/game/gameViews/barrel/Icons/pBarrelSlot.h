#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The base of every drum icon: the picture or movie one face shows for its symbol, centred on
// the face's origin and stretched to the face's width (its height is the picture's own). The
// overridable operations are empty here.
class pBarrelSlot : public platform::display::Sprite {
public:
    // Builds the picture or movie of the symbol and sizes it with the current width.
    virtual void createNewImg(int /*image_number*/ = 0) {}
    // Sets the picture's width to the current width and centres it on the origin.
    virtual void newImagePosition() {}
    virtual void startAnimation() {}
    virtual void stopAnimation() {}
    // Stores the width and places the picture for it.
    void currentWidth(double width) {
        mCurrentWidth = width;
        newImagePosition();
    }
    double currentWidth() const { return mCurrentWidth; }

protected:
    // Gives the display object the current width, centred on the origin.
    void place(platform::display::DisplayObject& object) const;

    double mCurrentWidth = 1;
};

}  // namespace zelvo
