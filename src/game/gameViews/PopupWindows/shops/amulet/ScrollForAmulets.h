#pragma once

#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace zelvo {

class ButtonLeft;
class ButtonRight;
class ScrollForAmuletsModel;
class ScrollForAmuletsView;

// The amulet store's paged strip: shows the columns through a window narrower than the strip and
// moves them sideways three columns a step, by its arrows or on the store's request. A plain
// object: the store places its `view`.
class ScrollForAmulets {
public:
    ScrollForAmulets() = default;
    ScrollForAmulets(const ScrollForAmulets&) = delete;
    ScrollForAmulets& operator=(const ScrollForAmulets&) = delete;
    ~ScrollForAmulets();

    // Makes the view, the model and the two arrows (both disabled until there is a strip).
    void initClass();
    // Puts the strip into the window; measured, arrows set, at step 0 without moving.
    void addContent(const std::shared_ptr<platform::display::DisplayObject>& strip);
    // Glides to the step, clamped to the strip's steps.
    void scrollToStep(int step = 0);
    // The project width W the view lays itself out for.
    void currentWidth(double value);

    const std::shared_ptr<ScrollForAmuletsView>& view() const { return view_; }
    const std::shared_ptr<ScrollForAmuletsModel>& model() const { return model_; }
    const std::shared_ptr<ButtonLeft>& buttonLeft() const { return left_; }
    const std::shared_ptr<ButtonRight>& buttonRight() const { return right_; }
    const std::shared_ptr<platform::display::DisplayObject>& strip() const { return strip_; }

    // Stops the glide and drops the view, model, arrows and strip (the view's owner frees it).
    void dispose();

private:
    std::shared_ptr<ScrollForAmuletsView> view_;
    std::shared_ptr<ScrollForAmuletsModel> model_;
    std::shared_ptr<ButtonLeft> left_;
    std::shared_ptr<ButtonRight> right_;
    std::shared_ptr<platform::display::DisplayObject> strip_;
};

}  // namespace zelvo
