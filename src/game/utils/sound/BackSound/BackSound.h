#pragma once

namespace zelvo {

// The player of the background music "zelvo_cue", through the sound service.
class BackSound {
  public:
    void play();
    void stop();
};

}  // namespace zelvo
