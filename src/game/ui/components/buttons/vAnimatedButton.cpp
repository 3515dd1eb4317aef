/*
 * Builds a view's pictures from names instead of textures. Both public methods share
 * makePictures(), which sizes and adds a picture per named state and leaves the loading to the
 * function it is given.
 */
#include "ui/components/buttons/vAnimatedButton.h"

#include "ui/components/images/SimpleImage.h"

namespace zelvo {

vAnimatedButton::vAnimatedButton() { fontHalign_ = "left"; }

template <class Load>
void vAnimatedButton::makePictures(const TextStatesForButton& names, Load load) {
    for (int s = 0; s < STATE_COUNT; ++s) {
        const std::string& name = valueOf(names, s);
        // An empty name adds no picture, and a state that has none shows no label either.
        if (name.empty()) continue;
        auto picture = std::make_shared<SimpleImage>();
        if (scaleRect_) picture->scaleRectangle(*scaleRect_);
        if (width_) picture->currentWidth(*width_);
        if (height_) picture->currentHeight(*height_);
        addPicture(s, picture);
        load(*picture, name);
    }
    // Hiding everything first leaves up as the one look showing at the start.
    allHide();
    stateUp(1);
}

void vAnimatedButton::createStates(const TextStatesForButton& names) {
    makePictures(names, [this](SimpleImage& picture, const std::string& name) {
        if (fromServer_) picture.createImg(name, "");
        else picture.createImg(name);
    });
}

void vAnimatedButton::createStatesFromTextures(const TextStatesForButton& names) {
    makePictures(names, [this](SimpleImage& picture, const std::string& name) { picture.createFromTexture(atlas_, name); });
}

}  // namespace zelvo
