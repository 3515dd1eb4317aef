#pragma once

#include <memory>

#include "utils/globals/Places.h"
#include "utils/globals/ProtoGlobalVars.h"

namespace zelvo {

// The score boards of the leaderboard; here the player's places on them, made with the record.
class Scores : public ProtoGlobalVars {
public:
    explicit Scores(const Json& object = nullptr);

    const std::shared_ptr<Places>& places() const { return places_; }
    void places(std::shared_ptr<Places> value) { places_ = std::move(value); }

    // Ranks the current player among the friends who play by Zelvo points into
    // `by_friends_list` (equal points share the best place), then lets the top panel redraw
    // its medals. Nothing happens without a current player.
    void updateFriendsPlaces();

    static const platform::json::PropertyTable<Scores>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::shared_ptr<Places> places_ = std::make_shared<Places>();
};

}  // namespace zelvo
