#pragma once

#include <any>
#include <optional>

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// What the store and score-board buttons of the top panel share: a normal and a tournament skin,
// the normal one shown from the start, and which of them was given last.
class TopMenuButton : public BaseButton {
public:
    void setSkin(std::optional<Skin> skin, bool isRect = false, std::any styles = {}) override;
    // Whether the skin last given is the button's tournament skin.
    bool tournamentSkin() const { return tournamentSkin_; }

protected:
    virtual const Skin& normalSkin() const = 0;
    virtual const Skin& roundSkin() const = 0;
    SkinPictures skinPictures() const override;

private:
    bool tournamentSkin_ = false;
};

}  // namespace zelvo
