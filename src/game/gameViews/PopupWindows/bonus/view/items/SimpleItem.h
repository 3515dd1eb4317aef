#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "utils/globals/TextStyle.h"

namespace zelvo {

// One row of a start-bonus window: its title on the left, its value on the right in the
// decorative figures, and a separator line along its bottom. Setting `width` and `height` only
// records the box the row lays itself out in (400 by 30 by default); reading them gives the size
// drawn. Nothing is drawn before `initClass`. No text of a row is touchable or shrinks to fit.
class SimpleItem : public platform::display::Sprite {
public:
    static constexpr double DEFAULT_WIDTH = 400;
    static constexpr double DEFAULT_HEIGHT = 30;

    const std::string& title() const { return title_; }
    void title(std::string value) { title_ = std::move(value); }
    std::int32_t value() const { return value_; }
    void value(std::int32_t v) { value_ = v; }
    bool enableLine() const { return enableLine_; }
    void enableLine(bool on) { enableLine_ = on; }

    using Sprite::height;
    using Sprite::width;
    void width(double v) override { boxWidth_ = v; }
    void height(double v) override { boxHeight_ = v; }
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }

    // Called when a picture of the row arrives after it was built (the list redoes its batch).
    void onPictureArrived(std::function<void()> callback) { pictureArrived_ = std::move(callback); }

    virtual void initClass();

    const std::shared_ptr<platform::canvas::GpuTextField>& titleField() const { return titleField_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& valueField() const { return valueField_; }
    const std::shared_ptr<platform::display::Image>& line() const { return line_; }

    void dispose() override;

protected:
    virtual void createLeft();
    virtual void createRight();
    // The value in plain decimal digits, right-aligned to the row's edge and centred vertically.
    void createNumber(const TextStyle& style);
    void pictureArrived();
    static std::shared_ptr<platform::canvas::GpuTextField> label(const std::string& text, const std::string& font,
                                                                 const TextStyle& style);

    std::shared_ptr<platform::canvas::GpuTextField> titleField_;
    std::shared_ptr<platform::canvas::GpuTextField> valueField_;
    std::shared_ptr<platform::display::Image> line_;

private:
    std::string title_;
    std::int32_t value_ = 0;
    bool enableLine_ = true;
    double boxWidth_ = DEFAULT_WIDTH;
    double boxHeight_ = DEFAULT_HEIGHT;
    std::function<void()> pictureArrived_;
};

}  // namespace zelvo
