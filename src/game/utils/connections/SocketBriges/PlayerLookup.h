#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace zelvo {

class IPlayer;

// Finds a player whom the player storage does not hold: sends the command `USER_BY_ID` {id} and
// waits on the command route's "USER_BY_ID" answers for the first whose player has that id
// (its handler has added him to the storage as a stranger). Then `apply` gets the player the
// storage holds under that id. Answers for other ids, and answers without a player, leave the
// lookup waiting; several lookups wait at once, each for its own id. When the command fails, the
// wait ends and `apply` is never called, so a later answer for the same id applies nothing.
class PlayerLookup {
public:
    using Apply = std::function<void(const std::shared_ptr<IPlayer>& player)>;

    static void find(std::int32_t id, Apply apply);
    // `apply` on the player the storage holds under `id` at once, or on the looked-up one.
    static void withPlayer(std::int32_t id, Apply apply);
    // Whether `id` names another player: not 0 and not the current player's id.
    static bool isOther(std::int32_t id);
    // How many lookups wait for their answer.
    static int waiting();
};

}  // namespace zelvo
