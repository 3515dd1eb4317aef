#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Sprite.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo::scorelist {

class Chackra;

// The small chakra strip of a leaderboard row: one 15 px icon per chakra, 16 px apart, each
// chakra once, drawn as one flattened batch and not touchable.
class Chakras : public platform::display::Sprite {
public:
    static constexpr double PITCH = 16;

    // Keeps the list (none gives an empty strip) and shows it.
    void initClass(const std::optional<UserScoreInfo::ChakraList>& list);
    // Adds icons for the chakras not shown yet and lays the strip out again.
    void updateChackras();
    void chackrasReposition();

    const std::vector<std::shared_ptr<Chackra>>& icons() const { return icons_; }

    void dispose() override;

private:
    UserScoreInfo::ChakraList list_;
    std::vector<std::shared_ptr<Chackra>> icons_;
};

}  // namespace zelvo::scorelist
