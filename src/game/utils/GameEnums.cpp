/*
 * Keeps three launch settings in one record that lives for the run; the overloads without an
 * argument read it, and those with one replace a field.
 */
#include "utils/GameEnums.h"

#include <utility>

namespace zelvo {

namespace {
struct Values {
    std::string facebookObjectsPath = GameEnums::DEFAULT_FACEBOOK_OBJECTS_PATH;
    std::string resourcePath;
    std::int32_t goodZelvoAmuletId = 0;
};
// Built at the first call, so code that runs during static initialisation can already use it.
Values& values() {
    static Values v;
    return v;
}
}  // namespace

const std::string& GameEnums::FACEBOOK_OBJECTS_PATH() { return values().facebookObjectsPath; }
void GameEnums::FACEBOOK_OBJECTS_PATH(std::string value) { values().facebookObjectsPath = std::move(value); }
const std::string& GameEnums::RESOURCE_PATH() { return values().resourcePath; }
void GameEnums::RESOURCE_PATH(std::string value) { values().resourcePath = std::move(value); }
std::int32_t GameEnums::GOOD_ZELVO_AMULET_ID() { return values().goodZelvoAmuletId; }
void GameEnums::GOOD_ZELVO_AMULET_ID(std::int32_t value) { values().goodZelvoAmuletId = value; }

}  // namespace zelvo
