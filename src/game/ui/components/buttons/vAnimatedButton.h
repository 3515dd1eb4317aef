#pragma once

#include <string>

#include "ui/components/buttons/vButton.h"

namespace zelvo {

// The view of a state button whose pictures are named: frames of a loaded atlas, paths under the
// image server's base address or, from the server, full URLs. Each state's picture is a
// SimpleImage; one loaded by path shows when its load completes (until then the state shows only
// its label). Labels are left-aligned unless told otherwise.
class vAnimatedButton : public vButton {
public:
    vAnimatedButton();

    using vButton::createStates;
    // Pictures by path (or by full URL with `fromServer`).
    void createStates(const TextStatesForButton& names);
    // Pictures from the atlas named by `atlas`.
    void createStatesFromTextures(const TextStatesForButton& names);

    const std::string& atlas() const { return atlas_; }
    void atlas(const std::string& name) { atlas_ = name; }
    void fromServer(bool on) { fromServer_ = on; }

private:
    template <class Load>
    void makePictures(const TextStatesForButton& names, Load load);

    std::string atlas_;
    bool fromServer_ = false;
};

}  // namespace zelvo
