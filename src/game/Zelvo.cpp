#include "Zelvo.h"

#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace {
Zelvo*& instance() {
    static Zelvo* value = nullptr;
    return value;
}
}  // namespace

Zelvo::Zelvo() : embdedSound_(std::make_shared<EmbdedSounds>()) { instance() = this; }

Zelvo::~Zelvo() {
    if (instance() == this) instance() = nullptr;
}

Zelvo* Zelvo::zelvo() { return instance(); }

}  // namespace zelvo
