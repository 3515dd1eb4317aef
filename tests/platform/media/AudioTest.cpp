/*
 * Tests two audio back ends: AudioMixer, which plays through SDL2_mixer, and RecordingAudio, which
 * notes the calls it gets together with the time on a Runtime clock. With both, loadSound gives a
 * Sound, and play gives a SoundChannel handle, or null when nothing can sound. The mixer tests
 * loop their sounds so that results do not depend on real time. The recording tests move a virtual
 * clock by hand and can therefore check exact milliseconds.
 */
#include <gtest/gtest.h>

#include "platform/media/AudioMixer.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/media/RecordingAudio.h"

using namespace platform::media;
using platform::core::ClockKind;
using platform::core::Runtime;

// ---------------------------------------------------------------- SDL2_mixer (dummy driver)

class AudioMixerTest : public ::testing::Test {
protected:
    // Must stay above wav: members are initialised in the order they are declared, and wav writes
    // its file into this directory.
    media_test::TempDir dir;
    std::string wav = dir.write("tone.wav", media_test::wavBytes(1500));
};

TEST_F(AudioMixerTest, PlaysUnderTheDummyDriver) {
    AudioMixer mixer;
    // Stops the test here if the device did not open, because a muted mixer gives null channels
    // and the lines below would dereference them.
    ASSERT_FALSE(mixer.muted()) << mixer.mutedReason();
    EXPECT_EQ(mixer.driver(), "dummy");
    EXPECT_EQ(Audio::current(), &mixer);

    auto loaded = mixer.loadSound(wav);
    ASSERT_TRUE(loaded.ok()) << loaded.error().text;
    auto sound = loaded.value();
    EXPECT_EQ(sound->lengthMs(), 1500);

    // Looping playbacks sound until stopped, whatever the real time the test takes.
    auto a = sound->play(0, Sound::LOOP_FOREVER, 0.0);
    auto b = sound->play(700, Sound::LOOP_FOREVER);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->playing());
    EXPECT_TRUE(b->playing());
    EXPECT_EQ(mixer.playingCount(), 2);
    EXPECT_DOUBLE_EQ(a->volume(), 0.0);
    a->volume(0.4);
    EXPECT_DOUBLE_EQ(a->volume(), 0.4);
    a->volume(7);  // clamped
    EXPECT_DOUBLE_EQ(a->volume(), 1.0);

    a->stop();
    EXPECT_FALSE(a->playing());
    EXPECT_TRUE(b->playing());
    a->stop();  // a second stop, and changes on a stopped channel, do nothing
    a->volume(0.5);
    EXPECT_EQ(mixer.playingCount(), 1);

    EXPECT_EQ(sound->play(1500), nullptr);  // at the end of the data there is nothing to play
    b->stop();
    EXPECT_EQ(mixer.playingCount(), 0);
}

TEST_F(AudioMixerTest, AllChannelsBusyGivesNoChannelAndAFreedOneIsReused) {
    AudioMixer mixer;
    ASSERT_FALSE(mixer.muted());
    auto sound = mixer.loadSound(wav).value();
    std::vector<std::shared_ptr<SoundChannel>> channels;
    for (int i = 0; i < Audio::CHANNELS; ++i) {
        auto c = sound->play(0, Sound::LOOP_FOREVER);
        ASSERT_NE(c, nullptr) << i;
        channels.push_back(c);
    }
    EXPECT_EQ(sound->play(), nullptr);
    channels[5]->stop();
    // Every other channel is still looping, so this playback can only get the one just freed, and
    // channels[5] becomes an outdated handle to it.
    auto again = sound->play(0, Sound::LOOP_FOREVER);
    ASSERT_NE(again, nullptr);
    // The old handle of the reused channel no longer reaches it.
    channels[5]->volume(0.1);
    channels[5]->stop();
    EXPECT_TRUE(again->playing());
    // A full count shows that the stop through the old handle did not end the new playback.
    EXPECT_EQ(mixer.playingCount(), Audio::CHANNELS);
}

TEST_F(AudioMixerTest, ASoundIsKeptDecodedOnlyWhileItSounds) {
    AudioMixer mixer;
    ASSERT_FALSE(mixer.muted());
    auto tone = mixer.loadSound(wav).value();
    // At 500 ms this sound is a third as long as the 1500 ms tone, hence the toneBytes / 3 in the
    // sums below.
    auto other = mixer.loadSound(dir.write("other.wav", media_test::wavBytes(500))).value();
    EXPECT_EQ(mixer.decodedBytes(), 0u);  // decoded at the load for its checks and length, then let go

    auto a = tone->play(0, Sound::LOOP_FOREVER);
    ASSERT_NE(a, nullptr);
    // Measured rather than written as a number, because SDL2_mixer converts samples to the format
    // of the opened device.
    const std::size_t toneBytes = mixer.decodedBytes();
    EXPECT_GT(toneBytes, 0u);
    auto b = tone->play(700, Sound::LOOP_FOREVER);  // a second playback shares the samples
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(mixer.decodedBytes(), toneBytes);
    auto c = other->play(0, Sound::LOOP_FOREVER);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(mixer.decodedBytes(), toneBytes + toneBytes / 3);

    a->stop();
    // Playback b still uses the tone's samples, so stopping a frees nothing; they go with the last
    // playback.
    EXPECT_EQ(mixer.decodedBytes(), toneBytes + toneBytes / 3);
    b->stop();
    EXPECT_EQ(mixer.decodedBytes(), toneBytes / 3);
    c->stop();
    EXPECT_EQ(mixer.decodedBytes(), 0u);
    auto again = tone->play(0, Sound::LOOP_FOREVER);  // decoded anew, the same samples
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(mixer.decodedBytes(), toneBytes);
}

TEST_F(AudioMixerTest, HandlesOutliveTheMixer) {
    std::shared_ptr<Sound> sound;
    std::shared_ptr<SoundChannel> channel;
    {
        AudioMixer mixer;
        sound = mixer.loadSound(wav).value();
        channel = sound->play(0, Sound::LOOP_FOREVER);
        ASSERT_NE(channel, nullptr);
    }
    // The mixer is gone but both handles are still held. Calls on them must do nothing, and play
    // must give null, instead of reaching the closed device.
    EXPECT_FALSE(channel->playing());
    channel->volume(0.3);
    channel->stop();
    EXPECT_EQ(sound->play(), nullptr);
    // A second mixer is muted while another is open, so an unmuted one here shows that the first
    // released the device when it was destroyed.
    AudioMixer reopened;  // the device can be opened again
    EXPECT_FALSE(reopened.muted());
}

TEST_F(AudioMixerTest, LoadErrorsAreReported) {
    AudioMixer mixer;
    auto missing = mixer.loadSound(dir.path("nothing.wav"));
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.error().id, MediaError::IO_ERROR);
    // The file can be read but breaks off right after its RIFF tag, so the failure is one of
    // decoding, not of input.
    auto garbage = mixer.loadSound(dir.write("garbage.wav", {'R', 'I', 'F', 'F', 1, 2, 3}));
    ASSERT_FALSE(garbage.ok());
    EXPECT_EQ(garbage.error().id, MediaError::DECODE_ERROR);
}

TEST_F(AudioMixerTest, WithoutAudioEverythingGoesOnMuted) {
    // Has to come before the mixer, which picks its driver while it is being constructed.
    media_test::ScopedEnv driver("SDL_AUDIODRIVER", "zelvo-no-such-driver");
    AudioMixer mixer;
    EXPECT_TRUE(mixer.muted());
    EXPECT_FALSE(mixer.mutedReason().empty());
    // Loading works as usual without a device; callers see the difference only in the null
    // channels. A missing file is still an error, as the last check shows.
    auto loaded = mixer.loadSound(wav);
    ASSERT_TRUE(loaded.ok());
    EXPECT_EQ(loaded.value()->lengthMs(), 1500);  // still known, for the callers' timers
    EXPECT_EQ(loaded.value()->play(), nullptr);
    EXPECT_EQ(loaded.value()->play(0, Sound::LOOP_FOREVER), nullptr);
    EXPECT_EQ(mixer.playingCount(), 0);
    EXPECT_FALSE(mixer.loadSound(dir.path("nothing.wav")).ok());
}

TEST_F(AudioMixerTest, ASecondMixerWhileOneIsOpenIsMuted) {
    AudioMixer first;
    AudioMixer second;
    EXPECT_FALSE(first.muted());
    EXPECT_TRUE(second.muted());
    EXPECT_EQ(second.loadSound(wav).value()->play(), nullptr);
    EXPECT_NE(first.loadSound(wav).value()->play(), nullptr);
}

// ---------------------------------------------------------------- the recording fake

TEST(RecordingAudio, RecordsPlaysAndVolumeChangesInOrderOnTheClock) {
    Runtime rt{ClockKind::Virtual};
    RecordingAudio audio(rt);
    // No file of this name is needed, because the fake takes the length from here.
    audio.soundLength("cue.wav", 2000);
    auto cue = audio.loadSound("cue.wav").value();
    EXPECT_EQ(cue->lengthMs(), 2000);

    // Starts 24 ms into the sound, with no repeats and at volume 0, as a fade-in would.
    auto ch = cue->play(24, 0, 0.0);
    ASSERT_NE(ch, nullptr);
    for (double v : {0.16, 0.32, 0.48}) {
        rt.advance(100);
        ch->volume(v);
    }
    rt.advance(100);
    ch->stop();

    using A = RecordingAudio::Action;
    auto recs = audio.recordsOf("cue.wav");
    ASSERT_EQ(recs.size(), 5u);
    EXPECT_EQ(recs[0].action, A::Play);
    EXPECT_EQ(recs[0].startMs, 24);
    EXPECT_EQ(recs[0].volume, 0.0);
    std::vector<std::pair<std::int64_t, double>> volumes;
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(recs[i].action, A::Volume);
        volumes.emplace_back(recs[i].atMs, recs[i].volume);
    }
    EXPECT_EQ(volumes, (std::vector<std::pair<std::int64_t, double>>{{100, 0.16}, {200, 0.32}, {300, 0.48}}));
    EXPECT_EQ(recs[4].action, A::Stop);
    EXPECT_EQ(recs[4].atMs, 400);
    // Of the 2000 ms, 1976 were left to play from the offset, so at 400 ms the stop still meets a
    // sounding playback.
    EXPECT_TRUE(recs[4].sounding);
}

TEST(RecordingAudio, PlaybacksRunOutOnTheVirtualClock) {
    Runtime rt{ClockKind::Virtual};
    RecordingAudio audio(rt);
    audio.defaultLengthMs(500);
    auto s = audio.loadSound("a.wav").value();
    // The offset shortens the run: 500 - 100 = 400 ms. It still plays at 399 and has ended at
    // exactly 400.
    auto once = s->play(100);         // 400 ms
    // The 2 counts repeats after the first pass, which makes three passes of 500 ms.
    auto thrice = s->play(0, 2);      // 1500 ms
    auto forever = s->play(0, Sound::LOOP_FOREVER);
    rt.advance(399);
    EXPECT_TRUE(once->playing());
    rt.advance(1);
    EXPECT_FALSE(once->playing());
    once->volume(0.5);  // recorded, marked as a call on an ended playback
    EXPECT_FALSE(audio.records().back().sounding);
    // Brings the clock to 399 + 1 + 1100 = 1500, the exact end of the third pass.
    rt.advance(1100);
    EXPECT_FALSE(thrice->playing());
    EXPECT_TRUE(forever->playing());
    EXPECT_EQ(audio.playingCount(), 1);
    EXPECT_EQ(s->play(500), nullptr);
}

TEST(RecordingAudio, MutedOrOutOfChannelsGivesNoChannel) {
    Runtime rt{ClockKind::Virtual};
    RecordingAudio audio(rt);
    auto s = audio.loadSound("a.wav").value();
    audio.channelLimit(2);
    auto a = s->play(), b = s->play();
    EXPECT_TRUE(a && b);
    EXPECT_EQ(s->play(), nullptr);
    a->stop();
    EXPECT_NE(s->play(), nullptr);
    audio.muted(true);
    EXPECT_EQ(s->play(), nullptr);
    audio.failLoad("missing.wav");
    EXPECT_FALSE(audio.loadSound("missing.wav").ok());
}
