/*
 * Fills the player record from JSON and adapts picture addresses to the scheme the application was
 * loaded with. The application address is one value shared by the whole program, not part of a
 * player.
 */
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace {
// Returns a reference to a static local, so the setter changes the same string that the getter and
// convertImgPath read.
std::string& sApplicationUrl() {
    static std::string url = "file:///";
    return url;
}
}  // namespace

Player::Player(const Json& object) { newValues(object); }

const platform::json::PropertyTable<Player>& Player::properties() {
    // The three spin names write one field, as do "chakraId" and "chakra_id", while
    // "current_chakra_id" has its own. The chakra lists, the next chakra and the amulet have no
    // key here.
    static const auto table = platform::json::PropertyTable<Player>()
                                  .field("auth_key", &Player::authKey_)
                                  .field("user_id", &Player::user_id_)
                                  .field("spins", &Player::spins_)
                                  .alias("free_spins", "spins")
                                  .alias("freeSpins", "spins")
                                  .field("zelvo", &Player::zelvo_)
                                  .field("winningSilver", &Player::winningSilver_)
                                  .field("winningZelvo", &Player::winningZelvo_)
                                  .field("chakraId", &Player::chakraId_)
                                  .alias("chakra_id", "chakraId")
                                  .field("current_chakra_id", &Player::current_chakra_id_);
    return table;
}

const std::string& Player::applicationUrl() { return sApplicationUrl(); }
void Player::applicationUrl(std::string url) { sApplicationUrl() = std::move(url); }

std::optional<std::string> Player::convertImgPath(const std::optional<std::string>& path) {
    if (!path) return std::nullopt;
    const std::string& app = sApplicationUrl();
    const std::string scheme = app.substr(0, app.find("//"));
    if (scheme == "file:") return path;
    const auto slashes = path->find("//");
    // A path without a scheme part has nothing to re-scheme.
    if (slashes == std::string::npos) return path;
    // Keeps what follows the first "//". With an application scheme of "https:", a leading "http:"
    // is replaced, and a path that starts with "//" gains the scheme.
    return scheme + "//" + path->substr(slashes + 2);
}

}  // namespace zelvo
