#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"

namespace platform::display {
class Tween;
}

namespace zelvo {

class PopupWindowsView;

// The dim logic of the popup layer: the dim lies directly under the topmost popup that is not being
// removed, at opacity 0.6, and catches touches; it fades in and out over 0.3 s.
class PopupWindowsModel : public platform::core::EventDispatcher {
public:
    static constexpr double DARK_ALPHA = 0.6;
    static constexpr double FADE_SECONDS = 0.3;

    void initClass(const std::shared_ptr<PopupWindowsView>& view) { view_ = view; }

    // The dim is shown, or on its way in.
    bool darkRectOpened() const { return darkRectOpened_; }

    // After an opening: the dim goes directly under `top` (the new popup's view), fading back in
    // from where it stands when it was fading out, or made and faded in from 0 when there is none.
    void dim(const platform::display::DisplayObject* top);
    // After a removal: with `top` (the topmost popup still open and not being removed) the dim
    // moves under it; without, a shown dim stops catching touches at once, fades to 0 and is taken
    // out of the layer.
    void undim(const platform::display::DisplayObject* top);

    void dispose();

private:
    void fadeTo(double alpha, bool removeAtEnd);
    void stopFade();

    std::weak_ptr<PopupWindowsView> view_;
    bool darkRectOpened_ = false;
    std::shared_ptr<platform::display::Tween> fade_;
};

}  // namespace zelvo
