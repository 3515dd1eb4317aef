/*
 * Chooses a texture set by the tournament's state and returns its next entry, advancing a counter
 * shared by both sets.
 */
#include "gameViews/StageFriendList/components/Notification/NotificationBackgroundTexture.h"

#include <array>

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

TextureEntry NotificationBackgroundTexture::getTexture() {
    static const std::array<const TextureEntry*, 3> normal = {&MainTextureUI::PEOPLE_POP_BLUE, &MainTextureUI::PEOPLE_POP_RED,
                                                              &MainTextureUI::PEOPLE_POP_YELL};
    static const std::array<const TextureEntry*, 2> round = {&MainTextureUI::TOURNAMENT_CLOUD_SMALL_RED,
                                                             &MainTextureUI::TOURNAMENT_CLOUD_SMALL_BLUE};
    const auto& hub = TournamentUtils::getInstance();
    // A started round whose resources are not loaded yet still uses the normal set.
    const bool tournament = hub.isStarted() && hub.isLoadedResources();
    const std::size_t size = tournament ? round.size() : normal.size();
    // Wraps on reading, against the current set: after yellow the counter is 3 and the next call
    // starts at blue; a 2 carried into the tournament set becomes 0, red.
    if (turn_ < 0 || static_cast<std::size_t>(turn_) >= size) turn_ = 0;
    const TextureEntry& entry = tournament ? *round[turn_] : *normal[turn_];
    ++turn_;
    return entry;
}

}  // namespace zelvo
