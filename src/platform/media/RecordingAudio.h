#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/media/Audio.h"

namespace platform::media {

// A sound output for unit tests: nothing is heard, every call is recorded with the runtime's time.
//
// Any path loads (with the length set by `soundLength`, else `defaultLengthMs`) unless it was
// marked with `failLoad`. A playback runs out on the runtime's clock after its length (times its
// passes), so that on the virtual clock it ends exactly when the real one would. `channelLimit`
// and `muted` make play give no channel. Volume changes and stops are recorded also on a playback
// that has ended (marked not sounding), so that a test sees calls on stale channels.
class RecordingAudio : public Audio {
public:
    enum class Action { Play, Volume, Stop };

    struct Record {
        std::int64_t atMs;     // runtime time of the call
        Action action;
        std::string sound;     // the sound's path
        int channel;           // 1, 2, ... in the order the playbacks started
        std::int64_t startMs;  // Play: where it started
        int loops;             // Play: the loops asked for
        double volume;         // the volume factor after the call
        bool sounding;         // whether the playback still sounded when called
    };

    explicit RecordingAudio(core::Runtime& runtime = core::Runtime::get());
    ~RecordingAudio() override;

    bool muted() const override;
    void muted(bool value);
    Result<std::shared_ptr<Sound>> loadSound(const std::string& path) override;

    void soundLength(const std::string& path, std::int64_t ms) { lengths_[path] = ms; }
    void defaultLengthMs(std::int64_t ms) { defaultLength_ = ms; }
    void failLoad(const std::string& path) { failing_.insert(path); }
    // Playbacks that may sound at once (Audio::CHANNELS at first).
    void channelLimit(int n);

    const std::vector<Record>& records() const;
    void clearRecords();
    // The records of one sound, in order.
    std::vector<Record> recordsOf(const std::string& path) const;
    int playingCount() const;
    // The paths loaded so far, in order.
    const std::vector<std::string>& loaded() const { return loaded_; }

    struct State;

private:
    std::shared_ptr<State> state_;
    std::map<std::string, std::int64_t> lengths_;
    std::int64_t defaultLength_ = 1000;
    std::set<std::string> failing_;
    std::vector<std::string> loaded_;
};

}  // namespace platform::media
