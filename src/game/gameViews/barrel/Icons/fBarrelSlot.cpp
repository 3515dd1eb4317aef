/*
 * Chooses the icon class for a drum symbol and names its art, both by the same symbol id. The
 * class follows the symbol's typeAnimation in the ChipsArays table, while the name comes from a
 * list kept here.
 */
#include "gameViews/barrel/Icons/fBarrelSlot.h"

#include <array>

#include "gameViews/barrel/Icons/AnimatedIcon.h"
#include "gameViews/barrel/Icons/BarrelReelIcon.h"
#include "gameViews/barrel/Icons/BarrelSlot.h"
#include "gameViews/barrel/Icons/BlincMovieBarrelIcon.h"
#include "gameViews/barrel/Icons/ZelvoBarrelIcon.h"
#include "utils/globals/user/ChipsArays.h"

namespace zelvo {

std::shared_ptr<pBarrelSlot> fBarrelSlot::newBarrelSlot(int image_number) {
    // The id is checked before it indexes the table, so an unknown id is treated as TYPE_STATIC,
    // which has no case below and ends as a plain BarrelSlot.
    const int kind = ChipsArays::isSymbol(image_number)
                         ? ChipsArays::TRANSLATOR()[static_cast<std::size_t>(image_number)].typeAnimation
                         : ChipsArays::TYPE_STATIC;
    switch (kind) {
        case ChipsArays::TYPE_BLINK: return std::make_shared<BlincMovieBarrelIcon>();
        case ChipsArays::TYPE_ZELVO: return std::make_shared<ZelvoBarrelIcon>();
        case ChipsArays::TYPE_REEL: return std::make_shared<BarrelReelIcon>();
        case ChipsArays::TYPE_ANIMATED: return std::make_shared<AnimatedIcon>();
        default: return std::make_shared<BarrelSlot>();
    }
}

// A name's position in the list is its symbol id, so id 4 gives "bell" and reordering the list
// changes the art. Both possible results are static, so the returned reference stays valid.
const std::string& fBarrelSlot::artName(int image_number) {
    // The pictures and movie names of the icon atlas, by symbol id.
    static const std::array<std::string, ChipsArays::SYMBOLS_COUNT> names = {
        "zelvo_blue",         "zelvo_red",          "budda",
        "lotos",              "bell",               "game_icon_07_a.png",
        "game_icon_08_k.png", "game_icon_08_2_q.png", "game_icon_09_j.png",
        "game_icon_10_10.png", "reel"};
    static const std::string none;
    return ChipsArays::isSymbol(image_number) ? names[static_cast<std::size_t>(image_number)] : none;
}

}  // namespace zelvo
