/*
 * Builds one tappable chakra cell from a record and turns a touch that ends on it into a TRIGGERED
 * event carrying that record. initClass stacks an invisible touch box, the remote picture and the
 * name, then wires the touch injector to them. Until initClass has run with a record, the cell has
 * no children and its getters give the defaults.
 */
#include "gameViews/PopupWindows/Score/components/Achiev/ChackraImage.h"

#include "platform/canvas/Fonts.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "storage/chakra/ChakraVO.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "ui/components/touch/TouchInjector.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/string/StringUtils.h"

namespace zelvo::achiev {

void ChackraImage::initClass(const std::shared_ptr<ChakraVO>& chakra) {
    // A null record leaves the cell empty, with id 0 and without picture, text or touch handling.
    if (!chakra) return;
    mChakra = chakra;
    mId = chakra->id();
    mName = chakra->name();
    // The picture's box takes the touches while the picture is still on its way.
    auto box = std::make_shared<platform::display::Quad>(SIZE, SIZE, 0x000000);
    box->alpha(0);
    addChild(box);
    mPicture = std::make_shared<ExternalResourceImage>();
    mPicture->scaledWidth(SIZE);
    mPicture->scaledHeight(SIZE);
    mPicture->autoDispose(false);
    mPicture->init(chakra->full_image(), true);
    addChild(mPicture);
    mText = std::make_shared<platform::canvas::GpuTextField>(SIZE, 20, "", platform::canvas::Fonts::ARIAL);
    mText->color(chakra->color());
    InterfaceVars::setTextFieldStyle(*mText, InterfaceVars::SCORE_CHAKRAS_FONT);
    // The name starts at y 120, just below the 120 by 120 box, and takes no touches, so only the
    // picture's area answers to taps.
    mText->touchable(false);
    mText->x(sTextX);
    mText->y(sTextY);
    StringUtils::fitText(mText.get(), mName);
    addChild(mText);

    mTouch = std::make_shared<TouchInjector>(sharedSelf(*this));
    mTouch->addEventListener(TouchInjector::ON_UP, whileAlive(*this, [this] {
        // dispose clears mChakra, so a touch reported after it dispatches nothing.
        if (mChakra) dispatchEventWith(TRIGGERED, false, mChakra);
    }));
    // The hand cursor while the pointer is over the picture.
    mTouch->addEventListener(TouchInjector::ON_ROLL_OVER, whileAlive(*this, [this] {
        // stage() is null while the cell is not on the stage, and the cursor is then left as it
        // is.
        if (auto* s = stage()) s->cursor(platform::display::Cursor::Hand);
    }));
    mTouch->addEventListener(TouchInjector::ON_ROLL_OUT, whileAlive(*this, [this] {
        if (auto* s = stage()) s->cursor(platform::display::Cursor::Auto);
    }));
}

void ChackraImage::textVisible(bool on) {
    if (mText) mText->visible(on);
}

void ChackraImage::dispose() {
    // The injector goes first, so that touch handling ends before the record and the children it
    // refers to are released.
    if (mTouch) mTouch->dispose();
    mTouch.reset();
    mChakra.reset();
    mPicture.reset();
    mText.reset();
    Sprite::dispose();
}

}  // namespace zelvo::achiev
