/*
 * Holds a shared pointer to the caption's view, so the view lives at least as long as this object.
 */
#pragma once

#include <memory>

#include "gameViews/ChakraPanel/InfoText/InfoTextView.h"

namespace zelvo {

// Keeps the caption's view.
class InfoTextModel {
public:
    explicit InfoTextModel(std::shared_ptr<InfoTextView> view) : view_(std::move(view)) {}
    const std::shared_ptr<InfoTextView>& view() const { return view_; }

private:
    std::shared_ptr<InfoTextView> view_;
};

}  // namespace zelvo
