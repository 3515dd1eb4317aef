#pragma once

#include <string>

#include "gameViews/PopupWindows/bonus/view/items/SimpleItem.h"

namespace zelvo {

// A row whose title has a smaller second line (`small_text`) under it; the pair is centred
// vertically in the row.
class TwoRowsTitleItem : public SimpleItem {
public:
    const std::string& small_text() const { return small_text_; }
    void small_text(std::string value) { small_text_ = std::move(value); }

    const std::shared_ptr<platform::canvas::GpuTextField>& smallField() const { return smallField_; }
    void dispose() override;

protected:
    void createLeft() override;

private:
    std::string small_text_;
    std::shared_ptr<platform::canvas::GpuTextField> smallField_;
};

}  // namespace zelvo
