/*
 * Constructing an Audio makes it current and keeps the one it replaced in `previous_`.
 */
#include "platform/media/Audio.h"

namespace platform::media {

namespace {
Audio* gCurrent = nullptr;
}

Audio::Audio() {
    previous_ = gCurrent;
    gCurrent = this;
}

Audio::~Audio() {
    if (gCurrent == this) gCurrent = previous_;
}

Audio* Audio::current() { return gCurrent; }

}  // namespace platform::media
