#pragma once

#include <functional>
#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

// The base of many component views. A parent that must wait for the view to finish building
// looks at `allLoaded` first and, when it is false, stores its continuation in
// `returnLoadComplete`; the view calls `loadComplete()` once its content stands, which runs the
// stored continuation once.
class GameSprite : public platform::display::Sprite {
public:
    using Continuation = std::function<void()>;

    const Continuation& returnLoadComplete() const { return returnLoadComplete_; }
    // Replaces the stored continuation (an empty one clears it).
    void returnLoadComplete(Continuation continuation) { returnLoadComplete_ = std::move(continuation); }
    bool allLoaded() const { return allLoaded_; }

    void print(const std::string& text, int level = 0);
    void printViewTests(const std::string& text, int level = 0);

    // Drops the stored continuation, then disposes the container.
    void dispose() override;

protected:
    // Marks the view built, runs the stored continuation (if any) and clears the field.
    virtual void loadComplete();

private:
    Continuation returnLoadComplete_;
    bool allLoaded_ = false;
};

}  // namespace zelvo
