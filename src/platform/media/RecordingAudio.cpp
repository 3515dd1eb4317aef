/*
 * Simulates sound playback against the runtime's clock and writes down what callers do with it.
 * The audio object owns one State; the sounds and channels it hands out hold that state weakly, so
 * they can outlive it and then play nothing and record nothing. Playing a sound adds a Playback
 * with a computed end time, which the state's list and the channel share. No timer is involved:
 * whether something sounds is worked out from the clock at each question.
 */
#include "platform/media/RecordingAudio.h"

#include <algorithm>

namespace platform::media {

// Lives behind a shared pointer because sounds and channels refer to it too. The runtime is held
// by reference and must outlive its use here.
struct RecordingAudio::State {
    explicit State(core::Runtime& rt) : runtime(rt) {}

    struct Playback {
        int id;
        std::int64_t endsAtMs;  // INT64_MAX for a loop without end
        bool stopped = false;
    };

    core::Runtime& runtime;
    bool muted = false;
    int channelLimit = Audio::CHANNELS;
    std::vector<Record> records;
    std::vector<std::shared_ptr<Playback>> playbacks;
    int nextChannel = 1;

    // The end time itself is already silent: a playback that ends at 6600 sounds at 6599 and not
    // at 6600.
    bool sounding(const Playback& p) const { return !p.stopped && runtime.nowMs() < p.endsAtMs; }

    int soundingCount() const {
        // Filters by `sounding` since the list may still hold ended playbacks, which are removed
        // only at the next successful play.
        return static_cast<int>(std::count_if(playbacks.begin(), playbacks.end(), [&](auto& p) { return sounding(*p); }));
    }

    void record(Action action, const std::string& sound, int channel, std::int64_t startMs, int loops, double volume,
                bool sounding = true) {
        records.push_back(Record{runtime.nowMs(), action, sound, channel, startMs, loops, volume, sounding});
    }
};

namespace {

// Limits the factor to 0 through 1. The comparison is false for NaN, which therefore becomes 0 as
// negative values do.
double clampFactor(double factor) { return factor > 0 ? std::min(factor, 1.0) : 0.0; }

// Shares ownership of its playback, so questions and calls still work after the state has dropped
// that playback from its list.
class RecordingChannel : public SoundChannel {
public:
    RecordingChannel(std::weak_ptr<RecordingAudio::State> state, std::shared_ptr<RecordingAudio::State::Playback> playback,
                     std::string sound, double volume)
        : state_(std::move(state)), playback_(std::move(playback)), sound_(std::move(sound)), volume_(volume) {}

    double volume() const override { return volume_; }
    void volume(double factor) override {
        // The new factor is kept even when the state is gone; only the record is then left out.
        volume_ = clampFactor(factor);
        auto state = state_.lock();
        if (state) state->record(RecordingAudio::Action::Volume, sound_, playback_->id, 0, 0, volume_, state->sounding(*playback_));
    }
    void stop() override {
        auto state = state_.lock();
        if (!state) return;
        // Taken before the flag is set, so that the record tells whether this stop ended a sound
        // or came too late.
        bool sounding = state->sounding(*playback_);
        playback_->stopped = true;
        state->record(RecordingAudio::Action::Stop, sound_, playback_->id, 0, 0, volume_, sounding);
    }
    bool playing() const override {
        auto state = state_.lock();
        return state && state->sounding(*playback_);
    }

private:
    std::weak_ptr<RecordingAudio::State> state_;
    std::shared_ptr<RecordingAudio::State::Playback> playback_;
    std::string sound_;
    double volume_;
};

class RecordingSound : public Sound {
public:
    RecordingSound(std::weak_ptr<RecordingAudio::State> state, std::string path, std::int64_t lengthMs)
        : state_(std::move(state)), path_(std::move(path)), lengthMs_(lengthMs) {}

    const std::string& path() const override { return path_; }
    std::int64_t lengthMs() const override { return lengthMs_; }

    std::shared_ptr<SoundChannel> play(std::int64_t startMs, int loops, double volume) override {
        auto state = state_.lock();
        // A refused play leaves no record and uses up no channel number. A start at or past the
        // sound's end counts as refused.
        if (!state || state->muted || startMs >= lengthMs_ || state->soundingCount() >= state->channelLimit) return nullptr;
        startMs = std::max<std::int64_t>(0, startMs);
        std::int64_t now = state->runtime.nowMs();
        // Each pass is counted from startMs to the end. With length 1000, start 200, one loop and
        // a clock at 5000, the end is 5000 + 800 * 2 = 6600.
        std::int64_t ends = loops < 0 ? INT64_MAX : now + (lengthMs_ - startMs) * (static_cast<std::int64_t>(loops) + 1);
        auto playback = std::make_shared<RecordingAudio::State::Playback>(RecordingAudio::State::Playback{state->nextChannel++, ends});
        // Playbacks that have run out are forgotten, so that a long test does not pile them up.
        std::erase_if(state->playbacks, [&](auto& p) { return !state->sounding(*p); });
        state->playbacks.push_back(playback);
        // Both the record and the channel get the limited factor, not the one asked for.
        double v = clampFactor(volume);
        state->record(RecordingAudio::Action::Play, path_, playback->id, startMs, loops, v);
        return std::make_shared<RecordingChannel>(state_, playback, path_, v);
    }

private:
    std::weak_ptr<RecordingAudio::State> state_;
    std::string path_;
    std::int64_t lengthMs_;
};

}  // namespace

RecordingAudio::RecordingAudio(core::Runtime& runtime) : state_(std::make_shared<State>(runtime)) {}
RecordingAudio::~RecordingAudio() = default;

bool RecordingAudio::muted() const { return state_->muted; }
// Muting only blocks later plays; playbacks already running go on sounding.
void RecordingAudio::muted(bool value) { state_->muted = value; }
// Lowering the limit stops nothing; new plays are refused until enough playbacks have ended.
void RecordingAudio::channelLimit(int n) { state_->channelLimit = n; }
const std::vector<RecordingAudio::Record>& RecordingAudio::records() const { return state_->records; }
void RecordingAudio::clearRecords() { state_->records.clear(); }
int RecordingAudio::playingCount() const { return state_->soundingCount(); }

std::vector<RecordingAudio::Record> RecordingAudio::recordsOf(const std::string& path) const {
    std::vector<Record> out;
    std::copy_if(state_->records.begin(), state_->records.end(), std::back_inserter(out), [&](auto& r) { return r.sound == path; });
    return out;
}

Result<std::shared_ptr<Sound>> RecordingAudio::loadSound(const std::string& path) {
    // Comes before the path is noted, so `loaded()` lists successful loads only.
    if (failing_.count(path)) return MediaError{MediaError::IO_ERROR, "cannot read \"" + path + "\""};
    loaded_.push_back(path);
    auto it = lengths_.find(path);
    // The length is copied into the sound here, so later changes to the lengths affect only sounds
    // loaded afterwards.
    return std::shared_ptr<Sound>(std::make_shared<RecordingSound>(state_, path, it == lengths_.end() ? defaultLength_ : it->second));
}

}  // namespace platform::media
