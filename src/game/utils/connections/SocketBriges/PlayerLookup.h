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
//
// One lookup is under way per id: asking again for an id whose lookup waits adds `apply` to that
// lookup instead of sending another command. An id whose lookup ended (answered or failed) less
// than ANSWER_KEPT_MS ago is not looked up again: `apply` gets the player the storage holds, or
// nothing when it holds none. A lookup whose own answer came without the player goes on waiting,
// until a new lookup of the id replaces it once that answer is ANSWER_KEPT_MS old. So a flood of
// live events about players the client does not know costs at most one command per id in that
// time.
class PlayerLookup {
public:
    using Apply = std::function<void(const std::shared_ptr<IPlayer>& player)>;

    static constexpr std::int64_t ANSWER_KEPT_MS = 30'000;

    static void find(std::int32_t id, Apply apply);
    // `apply` on the player the storage holds under `id` at once, or on the looked-up one.
    static void withPlayer(std::int32_t id, Apply apply);
    // Whether `id` names another player: not 0 and not the current player's id.
    static bool isOther(std::int32_t id);
    // How many lookups wait for their answer (one per id).
    static int waiting();
};

}  // namespace zelvo
