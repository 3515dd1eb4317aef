#pragma once

#include <cstdint>
#include <memory>

#include "utils/sound/SoundElement.h"

namespace zelvo {

// A loop whose passes overlap: when a pass ends, its channel fades out on its own while the
// next pass starts with its start fade. Stopping stops both channels.
class CycledSound : public SoundElement {
  public:
    using SoundElement::SoundElement;

    void soundStop() override;

    const std::shared_ptr<platform::media::SoundChannel>& endingChannel() const {
        return mEndingSoundChannel;
    }

  protected:
    void timerEndMusicHandler() override;
    void fadeEndVolume() override;
    void timerEndVolumeHandler() override;

    std::shared_ptr<platform::media::SoundChannel> mEndingSoundChannel;
    std::int32_t mEndVolume = 0;

  private:
    platform::core::TimeoutHandle mEndFadingTimer;
};

}  // namespace zelvo
