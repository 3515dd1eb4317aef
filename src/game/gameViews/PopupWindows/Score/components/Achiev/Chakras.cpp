/*
 * Builds the achievements grid from the current player's chakra list, all of it within the
 * constructor. A tap travels from a picture's TRIGGERED event through onTriggered to the popups
 * controller, which receives the chakra record and an anchor point. The pictures are owned by
 * mChakras as well as by the display list, so dispose has to take them out of both.
 */
#include "gameViews/PopupWindows/Score/components/Achiev/Chakras.h"

#include <algorithm>

#include "gameViews/ChakraPanel/popups/ChakraPopupsController.h"
#include "gameViews/PopupWindows/Score/components/Achiev/ChackraImage.h"
#include "platform/canvas/Fonts.h"
#include "storage/GameStorage.h"
#include "storage/chakra/IChakraList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/DebugTrace.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo::achiev {

Chakras::Chakras() { initClass(); }

void Chakras::initClass() {
    createText();
    createLine();
    createChakras();
    // The popups' view is added last because later children draw above earlier ones; adding it
    // before createChakras would put the popups under the pictures.
    mPopups = std::make_shared<ChakraPopupsController>();
    mPopups->initClass();
    addChild(mPopups->view());
}

void Chakras::createText() {
    mTitle = std::make_shared<platform::canvas::GpuTextField>(100, 35, "Chakras", platform::canvas::Fonts::TITLE, 20,
                                                              0xFFFFFF);
    InterfaceVars::setTextFieldStyle(*mTitle, InterfaceVars::SCORE_CHAKRA_FOOTER);
    mTitle->touchable(false);
    addChild(mTitle);
}

void Chakras::createLine() {
    mLine = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    // Without the texture there is simply no rule, and the rest of the grid is built as usual.
    if (!mLine) return;
    mLine->width(645);
    mLine->x(85);
    mLine->y(16);
    mLine->touchable(false);
    addChild(mLine);
}

void Chakras::createChakras() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    const auto list = resources ? resources->chakras() : nullptr;
    // A missing player, resources or list ends the build here: the title, the rule and the popup
    // layer still exist, but no picture does.
    if (!list) return;
    for (const auto& chakra : list->list(true)) {
        if (!chakra) continue;
        const auto id = chakra->id();
        // The list may hold the same chakra twice; the first record with an id gets the picture
        // and later ones are skipped.
        if (std::any_of(mChakras.begin(), mChakras.end(), [id](const auto& p) { return p->id() == id; })) continue;
        auto picture = std::make_shared<ChackraImage>();
        picture->initClass(chakra);
        // The listener is stored in the picture itself, so capturing a shared pointer would make
        // the picture keep itself alive. The weak one is locked for the time of the call.
        std::weak_ptr<ChackraImage> weakPicture = picture;
        picture->addEventListener(ChackraImage::TRIGGERED, [this, weakPicture] {
            if (auto p = weakPicture.lock(); p && !disposed()) onTriggered(*p);
        });
        addChild(picture);
        mChakras.push_back(picture);
    }
    chackrasReposition();
    DebugTrace::write("scores board: chakras shown " + std::to_string(mChakras.size()));
}

void Chakras::chackrasReposition() {
    const bool oneRow = mChakras.size() < 5;
    for (std::size_t i = 0; i < mChakras.size(); ++i) {
        auto& picture = *mChakras[i];
        if (oneRow) {
            picture.x(CHACKRA_SIZE_X * static_cast<double>(i));
            picture.y(CHACKRAS_TOP);
        } else {
            // The index must be divided as an integer before the cast, or the rows would get
            // fractional offsets. With eight pictures, index 7 falls in column 7 % 6 = 1 and row 7
            // / 6 = 1, which gives x 120 and y 140 + 40 = 180.
            picture.x(CHACKRA_SIZE_X * static_cast<double>(i % PER_ROW));
            picture.y(ROW_STEP * static_cast<double>(i / PER_ROW) + CHACKRAS_TOP);
        }
        picture.textVisible(true);
    }
}

void Chakras::onTriggered(ChackraImage& picture) {
    if (!mPopups || !mPopups->view() || !picture.chakra()) return;
    // The bounds are taken in the popup view's own coordinates, so the point can be handed on
    // without converting it. Bounds of x 120, y 40 and width 120 give the point (192, 55), a
    // little right of the middle and near the top edge.
    const auto bounds = picture.getBounds(mPopups->view().get());
    const platform::display::Point point{bounds.x + 0.6 * bounds.width, bounds.y + 15};
    mPopups->createChadkraPopup(picture.chakra(), point);
    DebugTrace::write("scores board: chakra info " + std::to_string(picture.id()));
}

void Chakras::dispose() {
    for (auto& picture : mChakras) {
        // The listener is removed first, so no tap can reach the grid while its pictures are being
        // torn down.
        picture->removeEventListeners(ChackraImage::TRIGGERED);
        picture->removeFromParent();
        picture->dispose();
    }
    mChakras.clear();
    if (mPopups) mPopups->dispose();
    mPopups.reset();
    mTitle.reset();
    mLine.reset();
    Sprite::dispose();
}

}  // namespace zelvo::achiev
