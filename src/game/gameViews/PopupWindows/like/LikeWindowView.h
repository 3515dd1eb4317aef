#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/MediumWindowView.h"
#include "platform/json/Json.h"

namespace zelvo {

// What the become-a-fan and received-reward windows share: the opening record, read as a JSON
// object (an empty one when it is none), and the two-line title of its "title" across the
// content's width.
class LikeWindowView : public MediumWindowView {
public:
    static constexpr double TITLE_Y = 40;

    const std::shared_ptr<platform::canvas::GpuTextField>& titleField() const { return title_; }
    void dispose() override;

protected:
    // The opening record, or an empty object.
    platform::json::Json windowRecord() const;
    // The background's width, or `fallback` while there is none.
    double contentWidth(double fallback) const;
    // Adds the title (`height` high, centred across `width`) at TITLE_Y.
    void createTitle(const platform::json::Json& record, double width, double height);

private:
    std::shared_ptr<platform::canvas::GpuTextField> title_;
};

}  // namespace zelvo
