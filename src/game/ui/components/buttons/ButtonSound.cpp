/*
 * Passes a sound name first to one program-wide listener, then to the application's sound service
 * if both exist.
 */
#include "ui/components/buttons/ButtonSound.h"

#include "Zelvo.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace {
ButtonSound::Listener& heard() {
    // Built on first use, and empty until a listener is set.
    static ButtonSound::Listener listener;
    return listener;
}
}  // namespace

void ButtonSound::play(const std::string& name) {
    if (auto& listener = heard()) listener(name);
    Zelvo* main = Zelvo::zelvo();
    if (main && main->embdedSound()) main->embdedSound()->soundPlay(name);
}

void ButtonSound::listener(Listener listener) { heard() = std::move(listener); }

}  // namespace zelvo
