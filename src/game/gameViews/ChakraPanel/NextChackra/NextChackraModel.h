/*
 * Holds a shared pointer to the next chakra's view, so the view stays alive for as long as this
 * object does.
 */
#pragma once

#include <memory>

#include "gameViews/ChakraPanel/NextChackra/NextChackraView.h"

namespace zelvo {

// Keeps the next chakra's view.
class NextChackraModel {
public:
    explicit NextChackraModel(std::shared_ptr<NextChackraView> view) : view_(std::move(view)) {}
    const std::shared_ptr<NextChackraView>& view() const { return view_; }

private:
    std::shared_ptr<NextChackraView> view_;
};

}  // namespace zelvo
