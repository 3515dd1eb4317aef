#pragma once
// The good-points amulet the tests push over the stand-in's live channel ("good_zelvo_amulet"):
// type 3, a day less 400 seconds to live, its big picture and the stand-in's others under the
// resource base `base`, and a share post.

#include <string>

#include "support/DevServer.h"

namespace testsupport {

inline DevServer::Json goodZelvoAward(const std::string& base) {
    return {{"id", 33},
            {"name", "Good Zelvo amulet"},
            {"type_amulet", 3},
            {"small_image", base + "res/amulets/amulet_41_small.png"},
            {"middle_image", base + "res/amulets/amulet_41_middle.png"},
            {"big_image", base + "res/amulets/amulet_33_big.png"},
            {"timer_seconds", 86000},
            {"share_object", {{"title", "Talisman"}, {"description", "Lucky"}, {"url", base}}}};
}

}  // namespace testsupport
