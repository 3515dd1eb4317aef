#pragma once

#include <string>

#include "Zelvo.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo::barrel_sounds {

// The application's sound service as the drums and the presentation reach it; nothing sounds
// while the application object does not exist.
inline EmbdedSounds* service() {
    auto* app = Zelvo::zelvo();
    return app ? app->embdedSound().get() : nullptr;
}
inline void play(const std::string& name) {
    if (auto* s = service()) s->soundPlay(name);
}
inline void stop(const std::string& name) {
    if (auto* s = service()) s->soundStop(name);
}

}  // namespace zelvo::barrel_sounds
