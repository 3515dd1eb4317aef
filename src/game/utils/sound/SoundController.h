#pragma once

#include <memory>

#include "utils/sound/BackSound/BackSound.h"

namespace zelvo {

// Starts the background music when it is made; it plays for the whole run.
class SoundController {
  public:
    SoundController();

    void stopPlay() {}
    BackSound& backSound() { return *mBackSound; }

  private:
    void createBackSound();
    void chackPlay();

    std::unique_ptr<BackSound> mBackSound;
};

}  // namespace zelvo
