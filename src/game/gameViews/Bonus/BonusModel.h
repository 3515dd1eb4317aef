#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class BonusView;

// Runs the bonus layer's veil: from alpha 0 it adds 0.05 every display frame until it is at
// least 0.5, catching touches all the while so that nothing under the layer can be touched.
class BonusModel : public platform::core::EventDispatcher {
public:
    static constexpr double STEP = 0.05;
    static constexpr double TARGET = 0.5;

    void initClass(const std::shared_ptr<BonusView>& view) { view_ = view; }

    void fadeIn();
    // Ends the fade and lets touches through the veil.
    void fadeOut();
    bool fading() const { return listener_ != 0; }

    void dispose();

private:
    void step();
    void stopFade();

    std::weak_ptr<BonusView> view_;
    platform::core::ListenerId listener_ = 0;
};

}  // namespace zelvo
