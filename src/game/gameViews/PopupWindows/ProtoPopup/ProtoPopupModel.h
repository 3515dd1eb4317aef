#pragma once

#include <any>
#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ProtoPopupView;

// The base of every popup model: keeps the view, centres it on the layout (a window of `mWidth`
// by `mHeight` with its shadow margin), and closes the popup through the controller's `close`.
class ProtoPopupModel : public platform::core::EventDispatcher {
public:
    // The shadow margin of a window; half of it is added to every placement.
    static constexpr int INDENT = 16;
    // The inner size of the big window; with INDENT they give 910 by 731.
    static constexpr int STANDART_WINDOW_WIDTH = 894;
    static constexpr int STANDART_WINDOW_HEIGHT = 715;

    // Keeps the view, makes the view's load callback this model's `loaded`, sets its opacity to 1.
    virtual void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {});
    // Shows the popup: places it, then runs `afterShow()`.
    void loaded();
    // Places the view again (after a resize), without `afterShow()`.
    virtual void reposition();
    // Closes the popup (the handler of close buttons a model wires itself).
    void hide();

    void closePopup(std::function<void()> fn) { closePopup_ = std::move(fn); }
    bool hasClosePopup() const { return static_cast<bool>(closePopup_); }

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    const std::shared_ptr<ProtoPopupView>& view() const { return mView; }

    // Forgets the close function and the view.
    virtual void dispose();

protected:
    virtual void show();
    // The placement hook: places the view, then calls `afterShow()`.
    virtual void addAlpha();
    virtual void afterShow() {}
    void close();
    // x = trunc((W - mWidth) / 2) + 8 + mPaddingX, y = trunc((724 - mHeight) / 2) + 8 + mPaddingY.
    void place();

    std::shared_ptr<ProtoPopupView> mView;
    int mWidth = 910;
    int mHeight = 731;
    int mPaddingX = 0;
    int mPaddingY = 0;
    double mSizeKoef = 0.9;

private:
    std::function<void()> closePopup_;
};

}  // namespace zelvo
