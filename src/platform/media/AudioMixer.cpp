#include "platform/media/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "platform/media/LocalFiles.h"

namespace platform::media {

namespace {
bool gMixerOpen = false;

using Pcm = std::shared_ptr<const std::vector<Uint8>>;

int toMixVolume(double factor) {
    if (!(factor > 0)) return 0;  // NaN and negatives are silence
    return static_cast<int>(std::lround(std::min(factor, 1.0) * MIX_MAX_VOLUME));
}

double clampFactor(double factor) { return factor > 0 ? std::min(factor, 1.0) : 0.0; }
}  // namespace

// The open mixer. Sounds and channels reach it through weak pointers, so that they outlive it
// harmlessly. Each mixing channel has a slot naming the playback that owns it (by serial) and the
// chunk the mixer reads: a view into the sound's samples from the start position on.
struct AudioMixer::Core {
    struct Slot {
        std::uint64_t serial = 0;
        Pcm pcm;
        Mix_Chunk chunk{};
    };

    int frequency = 0;
    int frameBytes = 0;
    std::vector<std::unique_ptr<Slot>> slots;
    // Bytes of decoded samples alive; shared with the samples' deleters, which may outlive the core.
    std::shared_ptr<std::atomic<std::size_t>> decodedBytes = std::make_shared<std::atomic<std::size_t>>(0);
    std::uint64_t nextSerial = 1;

    Core() {
        for (int i = 0; i < Audio::CHANNELS; ++i) slots.push_back(std::make_unique<Slot>());
    }

    ~Core() {
        Mix_HaltChannel(-1);
        slots.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        gMixerOpen = false;
    }

    std::int64_t lengthMs(std::size_t bytes) const {
        return static_cast<std::int64_t>(bytes / static_cast<std::size_t>(frameBytes)) * 1000 / frequency;
    }

    bool owns(int slot, std::uint64_t serial) const {
        return slot >= 0 && slot < static_cast<int>(slots.size()) && slots[slot]->serial == serial;
    }

    bool playing(int slot, std::uint64_t serial) const { return owns(slot, serial) && Mix_Playing(slot); }

    void release(int slot) {
        // Halting takes the mixer's lock, so the audio thread is done with the chunk afterwards.
        Mix_HaltChannel(slot);
        *slots[slot] = Slot{};
    }

    // Lets go of the samples of playbacks that ran out, so that a sound nobody hears is not kept
    // decoded. The mixer no longer reads a channel that is not playing.
    void dropFinished() {
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            if (slots[i]->pcm && !Mix_Playing(i)) release(i);
        }
    }

    // Starts a playback; returns the slot, or -1.
    int start(const Pcm& pcm, std::int64_t startMs, int loops, double volume, std::uint64_t& serial) {
        std::size_t frames = pcm->size() / static_cast<std::size_t>(frameBytes);
        std::size_t startFrame = static_cast<std::size_t>(std::max<std::int64_t>(0, startMs)) * static_cast<std::size_t>(frequency) / 1000;
        if (startFrame >= frames) return -1;
        int slot = -1;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            if (slots[i]->serial == 0 || !Mix_Playing(i)) {
                slot = i;
                break;
            }
        }
        if (slot < 0) return -1;
        release(slot);
        Slot& s = *slots[slot];
        s.serial = serial = nextSerial++;
        s.pcm = pcm;
        s.chunk.allocated = 0;
        s.chunk.abuf = const_cast<Uint8*>(pcm->data()) + startFrame * static_cast<std::size_t>(frameBytes);
        s.chunk.alen = static_cast<Uint32>((frames - startFrame) * static_cast<std::size_t>(frameBytes));
        s.chunk.volume = MIX_MAX_VOLUME;
        Mix_Volume(slot, toMixVolume(volume));
        if (Mix_PlayChannel(slot, &s.chunk, loops < 0 ? -1 : loops) < 0) {
            *slots[slot] = Slot{};
            return -1;
        }
        return slot;
    }
};

namespace {

class MixerChannel : public SoundChannel {
public:
    MixerChannel(std::weak_ptr<AudioMixer::Core> core, int slot, std::uint64_t serial, double volume)
        : core_(std::move(core)), slot_(slot), serial_(serial), volume_(clampFactor(volume)) {}

    double volume() const override { return volume_; }
    void volume(double factor) override {
        volume_ = clampFactor(factor);
        auto core = core_.lock();
        if (core && core->owns(slot_, serial_)) Mix_Volume(slot_, toMixVolume(volume_));
    }
    void stop() override {
        auto core = core_.lock();
        if (core && core->owns(slot_, serial_)) core->release(slot_);
    }
    bool playing() const override {
        auto core = core_.lock();
        return core && core->playing(slot_, serial_);
    }

private:
    std::weak_ptr<AudioMixer::Core> core_;
    int slot_;
    std::uint64_t serial_;
    double volume_;
};

// A sound file's samples in the mixer's format, counted in `decodedBytes` while alive.
Result<Pcm> decodeSamples(const AudioMixer::Core& core, const std::string& path, const std::vector<std::uint8_t>& data) {
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) return MediaError{MediaError::DECODE_ERROR, "cannot decode sound \"" + path + "\": " + Mix_GetError()};
    // The samples are copied out, so that the mixer's own chunk is freed at once.
    std::size_t usable = chunk->alen - chunk->alen % static_cast<Uint32>(core.frameBytes);
    auto samples = std::make_unique<std::vector<Uint8>>(chunk->abuf, chunk->abuf + usable);
    Mix_FreeChunk(chunk);
    *core.decodedBytes += usable;
    return Pcm(samples.release(), [counter = core.decodedBytes](const std::vector<Uint8>* p) {
        *counter -= p->size();
        delete p;
    });
}

// Keeps the sound's file and decodes it when played: the samples (four times the file's bytes for a
// mono file at half the output rate, more for a compressed one) stay in memory only while some
// playback of them sounds, shared by all of those.
class MixerSound : public Sound {
public:
    using File = std::shared_ptr<const std::vector<std::uint8_t>>;
    MixerSound(std::string path, File file, std::weak_ptr<AudioMixer::Core> core, std::int64_t lengthMs)
        : path_(std::move(path)), file_(std::move(file)), core_(std::move(core)), lengthMs_(lengthMs) {}

    const std::string& path() const override { return path_; }
    std::int64_t lengthMs() const override { return lengthMs_; }

    std::shared_ptr<SoundChannel> play(std::int64_t startMs, int loops, double volume) override {
        auto core = core_.lock();
        if (!core || !file_) return nullptr;
        // Taken before the finished playbacks let go, so that a sound played again soon after its
        // last playback ran out is not decoded anew.
        Pcm pcm = samples_.lock();
        core->dropFinished();
        if (!pcm) {
            auto decoded = decodeSamples(*core, path_, *file_);
            if (!decoded.ok()) return nullptr;  // it decoded at its load: memory ran short
            pcm = decoded.value();
            samples_ = pcm;
        }
        std::uint64_t serial = 0;
        int slot = core->start(pcm, startMs, loops, volume, serial);
        if (slot < 0) return nullptr;
        return std::make_shared<MixerChannel>(core_, slot, serial, volume);
    }

private:
    std::string path_;
    File file_;  // null when muted
    std::weak_ptr<const std::vector<Uint8>> samples_;
    std::weak_ptr<AudioMixer::Core> core_;
    std::int64_t lengthMs_;
};

// Length of a WAV file without an audio device (for a muted mixer); 0 when it is no WAV.
std::int64_t wavLengthMs(const std::vector<std::uint8_t>& bytes) {
    SDL_AudioSpec spec{};
    Uint8* buf = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) return 0;
    SDL_FreeWAV(buf);
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return 0;
    return static_cast<std::int64_t>(len / static_cast<Uint32>(frameBytes)) * 1000 / spec.freq;
}

}  // namespace

AudioMixer::AudioMixer(AudioMixerOptions options) {
    if (gMixerOpen) {
        mutedReason_ = "another mixer is open";
    } else if (!open(nullptr, options) && !std::getenv("SDL_AUDIODRIVER")) {
        // No device (a server, CI): the dummy driver keeps the mixer working without output.
        open("dummy", options);
    }
    if (!core_) std::cerr << "audio: cannot open sound output (" << mutedReason_ << "); sound is muted\n";
}

AudioMixer::~AudioMixer() = default;

bool AudioMixer::open(const char* driver, const AudioMixerOptions& options) {
    if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        mutedReason_ = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, options.bufferSamples) != 0) {
        mutedReason_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(CHANNELS);
    gMixerOpen = true;
    core_ = std::make_shared<Core>();
    core_->frequency = frequency;
    core_->frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    mutedReason_.clear();
    return true;
}

int AudioMixer::playingCount() const {
    if (!core_) return 0;
    int n = 0;
    for (int i = 0; i < static_cast<int>(core_->slots.size()); ++i) {
        if (core_->slots[i]->serial != 0 && Mix_Playing(i)) ++n;
    }
    return n;
}

Result<std::shared_ptr<Sound>> AudioMixer::loadSound(const std::string& path) {
    auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    if (bytes.value().size() > static_cast<std::size_t>(INT32_MAX)) return MediaError{MediaError::SIZE_LIMIT, "sound file too large: " + path};
    auto file = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes.value()));
    if (!core_) return std::shared_ptr<Sound>(std::make_shared<MixerSound>(path, nullptr, core_, wavLengthMs(*file)));
    // Decoded once here for its errors and its length, then again whenever it is played.
    auto pcm = decodeSamples(*core_, path, *file);
    if (!pcm.ok()) return pcm.error();
    const std::int64_t lengthMs = core_->lengthMs(pcm.value()->size());
    return std::shared_ptr<Sound>(std::make_shared<MixerSound>(path, std::move(file), core_, lengthMs));
}

std::size_t AudioMixer::decodedBytes() const { return core_ ? core_->decodedBytes->load() : 0; }

}  // namespace platform::media
