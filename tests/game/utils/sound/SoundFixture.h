#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/utils/FrameFixture.h"
#include "platform/media/RecordingAudio.h"
#include "utils/controllers/EnterFrameTimer.h"
#include "utils/sound/SoundElement.h"

namespace zelvo::test {

// What a channel heard: when, which channel, what, and the volume in hundredths.
struct Heard {
    std::int64_t at;
    int channel;
    platform::media::RecordingAudio::Action action;
    long volume;
    bool operator==(const Heard&) const = default;
};

// Sound elements on the virtual clock with the recording sound output and the frame timer.
class SoundFixture : public FrameFixture {
  protected:
    using Action = platform::media::RecordingAudio::Action;

    std::shared_ptr<platform::media::Sound> data(const std::string& path, std::int64_t ms) {
        audio.soundLength(path, ms);
        return audio.loadSound(path).value();
    }

    // An element with its data and parameters; audible: its silence factor at 1 (switch on).
    template <class Element = SoundElement>
    std::shared_ptr<Element> element(const std::string& path, std::int64_t ms, SoundElementParams params,
                                     bool audible = true) {
        auto e = std::make_shared<Element>(path, path);
        e->sound(data(path, ms));
        e->addParams(params);
        if (audible) e->silence(false);
        return e;
    }

    // Channels are counted from 1 for each sound.
    std::vector<Heard> heard(const std::string& path) const {
        std::vector<Heard> out;
        const auto records = audio.recordsOf(path);
        int first = records.empty() ? 1 : records.front().channel;
        for (const auto& r : records) first = std::min(first, r.channel);
        for (const auto& r : records)
            out.push_back({r.atMs, r.channel - first + 1, r.action, std::lround(r.volume * 100)});
        return out;
    }

    // Only the volume changes of one channel, as (time, hundredths).
    std::vector<std::pair<std::int64_t, long>> volumes(const std::string& path, int channel) const {
        std::vector<std::pair<std::int64_t, long>> out;
        for (const auto& h : heard(path))
            if (h.channel == channel && h.action == Action::Volume) out.push_back({h.at, h.volume});
        return out;
    }

    static SoundElementParams params(std::int32_t volume, std::int32_t startFading = 0,
                                     std::int32_t endFading = 0, bool repeat = false,
                                     std::int32_t startTime = 0, std::int32_t endTime = 0) {
        SoundElementParams p;
        p.volume = volume;
        p.startFading = startFading;
        p.endFading = endFading;
        p.repeat = repeat;
        p.startTime = startTime;
        p.endTime = endTime;
        return p;
    }

    // The time of display frame n at 48 frames per second.
    static std::int64_t frameAt(int n) { return n * 1000 / 48; }

    platform::media::RecordingAudio audio{rt};
    std::shared_ptr<EnterFrameTimer> timer = director.stage().addChild(std::make_shared<EnterFrameTimer>());
};

}  // namespace zelvo::test
