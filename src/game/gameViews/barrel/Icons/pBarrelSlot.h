#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The base of every drum icon: the picture or movie one face shows for its symbol, centred on
// the face's origin and stretched to the face's width (its height is the picture's own). The
// overridable operations are empty here.
class pBarrelSlot : public platform::display::Sprite {
public:
    // Where the icons take their pictures and movies from: a frame by name, and a movie of the
    // frames that begin with a name (movies come stopped; the icon plays them). Either may give
    // none, and the icon then shows nothing.
    struct Art {
        std::function<std::shared_ptr<platform::display::Image>(const std::string& frame)> picture;
        std::function<std::shared_ptr<platform::display::MovieClip>(const std::string& prefix)> movie;
    };
    // The icon atlas loaded at start; a test installs art of its own (an empty record restores it).
    static void art(Art source);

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
    static std::shared_ptr<platform::display::Image> picture(const std::string& frame);
    static std::shared_ptr<platform::display::MovieClip> movie(const std::string& prefix);
    // Gives the display object the current width, centred on the origin.
    void place(platform::display::DisplayObject& object) const;

    double mCurrentWidth = 1;
};

}  // namespace zelvo
