// SNG animations: decoding files made by the tests' writer and the shipped stand-in art, what a
// malformed file gets (exactly one callback, never a crash), and the frames the animator composes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/assets/GameAssets.h"
#include "game/sng/SngWriter.h"
#include "platform/core/Runtime.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/LocalFiles.h"
#include "sng/SNGAnimator.h"
#include "sng/SNGDecoder.h"
#include "support/Deadline.h"
#include "utils/DebugTrace.h"

namespace zelvo {
namespace {

using test::picture;
using test::SngFile;

// Builds small SNG files in memory, decodes them through a real image decoder, and checks both the
// callback and the composed pixels. A file is written as a plain layout and then deflated;
// decoding inflates it, checks its structure, and hands its pictures to the image decoder.
// Structural faults are therefore reported before decode returns, while success and broken
// pictures are reported later. Decoded objects go to an animator, which draws each record over the
// frame before it. Colours are ARGB, with alpha in the top byte.
constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, GREEN = 0xFF00FF00;

// What one decode called back with, and how often.
struct Outcome {
    int calls = 0;
    // Tells a refusal made inside decode() from a result delivered later by the runtime.
    bool beforeReturn = false;
    std::shared_ptr<SNGObject> object;
    std::string message;
};

class SngDecoding : public ::testing::Test {
protected:
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    // Uses rt, so it is declared after it and destroyed before it.
    platform::media::ImageDecoder decoder{rt, 1};

    // Decodes the bytes and waits for the callback; further posted work is run so that a second
    // callback would be seen.
    Outcome decode(std::vector<std::uint8_t> bytes) {
        // The decoder inflates its buffer in place, so the by-value parameter keeps the caller's
        // vector as it was.
        Outcome out;
        bool returned = false;
        SNGDecoder sng;
        sng.decode(bytes, [&](std::shared_ptr<SNGObject> object, const std::string& message) {
            ++out.calls;
            // While decode() is still running, returned is false, so a callback from inside it
            // sets this to true.
            out.beforeReturn = !returned;
            out.object = std::move(object);
            out.message = message;
        });
        returned = true;
        // A refusal has already been counted and ends the wait at once; a success needs the
        // runtime to deliver it.
        rt.waitFor([&] { return out.calls > 0; }, testsupport::kEventDeadlineMs);
        rt.runPosted();
        return out;
    }

    // Width 4, height 3 at offset (2, 2): a 6 x 5 canvas over an opaque red base. Record 0 is
    // blue with a fully transparent top-left pixel; record 1 is a 2 x 1 green strip.
    static SngFile twoFrames() {
        SngFile f;
        f.totalFrames = 2;
        f.width = 4;
        f.height = 3;
        f.xOffset = 2;
        f.yOffset = 2;
        f.base = picture(6, 5, RED);
        f.records = {picture(4, 3, BLUE, 1, 1, 0x00000000), picture(2, 1, GREEN)};
        return f;
    }
};

TEST_F(SngDecoding, TwoFramesComposeOverTheBaseAndASmallerFrameLeavesWhatTheFirstLeft) {
    const auto out = decode(twoFrames().bytes());
    ASSERT_EQ(out.calls, 1);
    EXPECT_FALSE(out.beforeReturn) << "success comes after decode returns";
    ASSERT_TRUE(out.object) << out.message;
    EXPECT_EQ(out.message, "");
    // twoFrames sets no rate, so 12 is the writer's default.
    EXPECT_EQ(out.object->defaultFps, 12u);
    EXPECT_EQ(out.object->sheetItems.size(), 2u);

    SNGAnimator animator(out.object);
    animator.updateTextures();
    ASSERT_EQ(animator.textures().size(), 2u);
    for (const auto& t : animator.textures()) {
        EXPECT_EQ(t->width(), 6);
        EXPECT_EQ(t->height(), 5);
    }
    // The animator reports the 4 x 3 region that changes, while its textures have the full 6 x 5
    // canvas.
    EXPECT_EQ(animator.width(), 4);
    EXPECT_EQ(animator.height(), 3);
    // Frames count from 1, records from 0: frame 1 shows record 0.
    const auto& first = animator.GetFrameBitmap(1);
    EXPECT_EQ(first.at(0, 0), RED);
    // Column 1 lies left of the region, which starts at column 2, so the base shows through.
    EXPECT_EQ(first.at(1, 4), RED);
    // Record pixels replace what is under them instead of being blended; blending would leave red
    // here.
    EXPECT_EQ(first.at(2, 2), 0u) << "a transparent frame pixel is transparent over the opaque base";
    EXPECT_EQ(first.at(3, 2), BLUE);
    // The region's last pixel: 2 + 4 - 1 = 5 across and 2 + 3 - 1 = 4 down.
    EXPECT_EQ(first.at(5, 4), BLUE);
    const auto& second = animator.GetFrameBitmap(2);
    // The 2 x 1 strip covers only (2, 2) and (3, 2).
    EXPECT_EQ(second.at(2, 2), GREEN);
    EXPECT_EQ(second.at(3, 2), GREEN);
    EXPECT_EQ(second.at(4, 2), BLUE) << "the rest of the region as frame 1 left it";
    EXPECT_EQ(second.at(2, 3), BLUE);
    EXPECT_EQ(second.at(0, 0), RED);
    // Read again after frame 2 was composed, to show that each frame has pixels of its own.
    EXPECT_EQ(first.at(2, 2), 0u) << "frame 1 is kept as it was composed";

    // A second owner keeps the texture object alive, so its disposed flag can still be read after
    // the animator lets go.
    auto kept = animator.textures()[0];
    animator.dispose();
    EXPECT_TRUE(kept->disposed()) << "the animator frees its textures";
    EXPECT_TRUE(animator.textures().empty());
}

TEST_F(SngDecoding, AFileWithoutRecordsOrWithFewerThanItsFramesDecodesAndShowsTheCanvasAsItStands) {
    auto f = twoFrames();
    // totalFrames stays 2, so the header promises frames that have no record.
    f.records.clear();
    auto none = decode(f.bytes());
    ASSERT_EQ(none.calls, 1);
    ASSERT_TRUE(none.object);
    EXPECT_TRUE(none.object->firstData);
    EXPECT_TRUE(none.object->sheetItems.empty());

    f = twoFrames();
    f.totalFrames = 3;
    // Three frames with one record: frame 1 draws it, and frames 2 and 3 repeat the canvas as it
    // stands.
    f.records.pop_back();
    auto fewer = decode(f.bytes());
    ASSERT_TRUE(fewer.object) << fewer.message;
    SNGAnimator animator(fewer.object);
    animator.updateTextures();
    ASSERT_EQ(animator.textures().size(), 3u);
    EXPECT_EQ(animator.GetFrameBitmap(3).pixels, animator.GetFrameBitmap(2).pixels);
    EXPECT_EQ(animator.GetFrameBitmap(2).at(3, 3), BLUE);

    // A frame picture larger than the region is cut at the canvas; a rate of 0 plays at 20.
    f = twoFrames();
    f.defaultFps = 0;
    // Placed at (2, 2), a 9 x 9 picture would reach (10, 10); only columns 2 to 5 and rows 2 to 4
    // fit the canvas.
    f.records = {picture(9, 9, GREEN)};
    auto larger = decode(f.bytes());
    ASSERT_TRUE(larger.object) << larger.message;
    EXPECT_EQ(larger.object->defaultFps, 20u);
    SNGAnimator cut(larger.object);
    // Frames can be read without calling updateTextures first.
    EXPECT_EQ(cut.GetFrameBitmap(1).at(5, 4), GREEN);
    EXPECT_EQ(cut.GetFrameBitmap(1).at(1, 1), RED);
}

TEST_F(SngDecoding, RefusalsComeBeforeDecodeReturnsAndTheSameBufferFailsTheSecondTime) {
    auto three = twoFrames();
    three.version = 3;
    auto v3 = decode(three.bytes());
    EXPECT_EQ(v3.calls, 1);
    EXPECT_TRUE(v3.beforeReturn);
    EXPECT_FALSE(v3.object);
    EXPECT_EQ(v3.message, "Version not compatible");

    // Picture bytes with no SNG wrapping get the general message; only a readable file with
    // another version gets the version message.
    auto png = decode(picture(4, 4, RED));
    EXPECT_EQ(png.calls, 1);
    EXPECT_TRUE(png.beforeReturn);
    EXPECT_EQ(png.message, "File not compatible");

    auto bytes = twoFrames().bytes();
    const auto compressed = bytes;
    SNGDecoder first;
    int calls = 0;
    first.decode(bytes, [&](auto, const std::string&) { ++calls; });
    // Compared before any waiting, so the buffer was changed inside decode() itself.
    EXPECT_NE(bytes, compressed) << "inflated in place";
    EXPECT_EQ(bytes, twoFrames().layout());
    // The buffer now holds the plain layout, which no longer inflates, so a caller must keep the
    // compressed bytes to decode a file twice.
    auto again = decode(bytes);
    EXPECT_TRUE(again.beforeReturn);
    EXPECT_EQ(again.message, "File not compatible");
    // The first decode may still be pending, and its callback refers to the local counter, so it
    // has to arrive before the test ends.
    rt.waitFor([&] { return calls > 0; }, testsupport::kEventDeadlineMs);
    EXPECT_EQ(calls, 1);
}

TEST_F(SngDecoding, MalformedFilesCallBackOnceWithTheirReason) {
    std::vector<std::string> trace;
    DebugTrace::sink([&](const std::string& line) { trace.push_back(line); });
    struct Case {
        const char* name;
        std::vector<std::uint8_t> layout;
        bool early;  // refused before decode returns
        std::string message;
    };
    // Applies one change to a valid file and returns the layout before compression, so that each
    // case has a single fault.
    auto layoutOf = [](auto change) {
        auto f = SngDecoding::twoFrames();
        change(f);
        return f.layout();
    };
    auto header = twoFrames().layout();
    header.resize(20);
    auto baseOver = twoFrames().layout();
    baseOver[20] = 0x7f;  // a base length far past the end
    auto recordOver = twoFrames().layout();
    recordOver.pop_back();  // the last record one byte short of its length
    // The record's length is correct but its 40 bytes are no picture, so the structure passes and
    // the failure comes from the image decoder.
    auto corrupt = layoutOf([](SngFile& f) { f.records[1] = std::vector<std::uint8_t>(40, 0x5a); });
    // The size cases do not fail by wrapping around: 1021 + 4 gives 1025 columns, and 0xfffffff0 +
    // 2 still fits in 32 bits. The byte cap case has sides of 1002, which at 4 bytes a pixel and
    // 17 frames makes 68,272,272 bytes. The empty canvas has no columns but keeps its 5 rows.
    std::vector<Case> cases = {
        {"header shorter than 24 bytes", header, true, "File not compatible"},
        {"base length past the end", baseOver, true, "File not compatible"},
        {"record length past the end", recordOver, true, "File not compatible"},
        {"canvas wider than the cap", layoutOf([](SngFile& f) { f.xOffset = 1021; }), true, "File not compatible"},
        {"canvas taller than the cap", layoutOf([](SngFile& f) { f.height = 0xfffffff0u; }), true, "File not compatible"},
        {"frames over the byte cap", layoutOf([](SngFile& f) { f.totalFrames = 17, f.width = 1000, f.height = 1000; }), true,
         "File not compatible"},
        {"frames over the count cap", layoutOf([](SngFile& f) { f.totalFrames = 5000; }), true, "File not compatible"},
        {"an empty canvas", layoutOf([](SngFile& f) { f.width = f.xOffset = 0; }), true, "File not compatible"},
        {"a corrupt picture inside", corrupt, false, ""},
        {"a corrupt base picture", layoutOf([](SngFile& f) { f.base = {1, 2, 3}; }), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // Deflated again after the damage, so the file inflates cleanly and the fault reaches the
        // layout checks.
        const auto out = decode(test::deflateRaw(c.layout));
        EXPECT_EQ(out.calls, 1);
        EXPECT_FALSE(out.object);
        EXPECT_EQ(out.beforeReturn, c.early);
        if (c.early) {
            EXPECT_EQ(out.message, c.message);
        } else {
            // The wording comes from the picture failure, so the test asks only that there is some
            // and that the trace line repeats it.
            EXPECT_FALSE(out.message.empty());
            ASSERT_EQ(trace.size(), 1u);
            EXPECT_EQ(trace[0], "Error load: " + std::to_string(platform::media::MediaError::DECODE_ERROR) + " " + out.message);
        }
    }
    // The sink refers to the local trace vector, so it must be removed before that goes away.
    DebugTrace::sink(nullptr);
}

TEST_F(SngDecoding, EveryPrefixAndRandomByteChangesCallBackExactlyOnce) {
    // An empty sink drops the error lines of the many failing decodes.
    DebugTrace::sink([](const std::string&) {});
    const auto layout = twoFrames().layout();
    const auto file = twoFrames().bytes();
    int successes = 0;
    // Starts with empty input and stops one byte short of the full layout, so the successes
    // counted are all real cuts.
    for (std::size_t n = 0; n < layout.size(); ++n) {
        const std::vector<std::uint8_t> cut(layout.begin(), layout.begin() + std::ptrdiff_t(n));
        const auto out = decode(test::deflateRaw(cut));
        ASSERT_EQ(out.calls, 1) << "layout prefix " << n;
        successes += out.object != nullptr;
    }
    // Only these two cuts end on a boundary between records; a cut inside the header, the base, a
    // length or a record is refused.
    EXPECT_EQ(successes, 2) << "the file cut after the offsets and after record 0";
    // Here the compressed stream itself is cut, and no prefix of it may yield an object.
    for (std::size_t n = 0; n < file.size(); ++n) {
        const auto out = decode(std::vector<std::uint8_t>(file.begin(), file.begin() + std::ptrdiff_t(n)));
        ASSERT_EQ(out.calls, 1) << "file prefix " << n;
        EXPECT_FALSE(out.object);
    }
    // A fixed seed, with a generator whose sequence the C++ standard defines, so the round number
    // in a failure is enough to repeat it.
    std::mt19937 random(35);
    for (int round = 0; round < 300; ++round) {
        auto changed = layout;
        const int changes = 1 + int(random() % 4);
        // A byte may be given the value it already had, which does no harm because a successful
        // decode is accepted too.
        for (int i = 0; i < changes; ++i) changed[random() % changed.size()] = std::uint8_t(random());
        // Rounds 0, 3, 6 and so on damage the compressed file, 100 of the 300; the others damage
        // the layout and compress it afterwards.
        const bool raw = round % 3 == 0;
        auto bytes = raw ? file : test::deflateRaw(changed);
        // The mask runs from 1 to 255 and is never 0, so the chosen byte really changes.
        if (raw) bytes[random() % bytes.size()] ^= std::uint8_t(1 + random() % 255);
        const auto out = decode(bytes);
        ASSERT_EQ(out.calls, 1) << "round " << round;
        // Damage can leave a file that still decodes, for example with altered pixels or offsets.
        // The animator must then still make a texture for each frame the header names.
        if (out.object) {
            SNGAnimator animator(out.object);
            animator.updateTextures();
            EXPECT_EQ(animator.textures().size(), out.object->totalFrames);
        }
    }
    DebugTrace::sink(nullptr);
}

TEST_F(SngDecoding, StatesNeedAStartBeforeTheLastFrameAndTheFrameRateReadsZero) {
    auto out = decode(twoFrames().bytes());
    ASSERT_TRUE(out.object);
    SNGAnimator animator(out.object);
    // The default state spans the whole animation, from frame 1 to totalFrames.
    EXPECT_EQ(animator.getStateInfo(SNGAnimator::DEFAULT_STATE).startFrame, 1);
    EXPECT_EQ(animator.getStateInfo(SNGAnimator::DEFAULT_STATE).endFrame, 2);
    // Start 2 is already the last frame of two, so the state is refused and not stored.
    EXPECT_FALSE(animator.addState("last", 2, 2));
    // Asking for an unknown state gives an empty range instead of failing.
    EXPECT_EQ(animator.getStateInfo("last").endFrame, 0);
    EXPECT_TRUE(animator.addState("whole", 1, 2));
    EXPECT_EQ(animator.getStateInfo("whole").endFrame, 2);
    // Setting 30 changes neither what the getter reads nor the pace: the steps below still follow
    // the file's 12 frames a second.
    animator.frameRate(30);
    EXPECT_EQ(animator.frameRate(), 0);
    animator.playState("whole");
    EXPECT_EQ(animator.currentFrame(), 1);
    // Integer division gives 83, so this advances 84 ms, just over the 83.3 ms a frame lasts. Two
    // such steps make 168 ms, past the second change at 166.7 and well before a third at 250.
    rt.advance(1000 / 12 + 1);
    EXPECT_EQ(animator.currentFrame(), 2);
    rt.advance(1000 / 12 + 1);
    EXPECT_EQ(animator.currentFrame(), 1) << "the range loops";
    animator.stop();
    rt.advance(1000);
    EXPECT_EQ(animator.currentFrame(), 1);
}

// The stand-in art's animations decode, and the record smaller than the region leaves the
// frame before it showing in the rest of the region.
TEST_F(SngDecoding, TheShippedAnimationsDecodeAndTheirSmallRecordCarriesPixelsOver) {
    for (const char* name : {"amulet_wheel_small.amb", "amulet_wheel_middle.amb", "amulet_wheel_big.amb"}) {
        SCOPED_TRACE(name);
        auto bytes = platform::media::readFile(GameAssets::applicationDirectory() + "/sng/" + name);
        ASSERT_TRUE(bytes);
        const auto out = decode(bytes.value());
        ASSERT_TRUE(out.object) << out.message;
        // These files hold one record for each frame, which makes the index f - 1 below valid for
        // every frame.
        ASSERT_EQ(out.object->sheetItems.size(), out.object->totalFrames);
        SNGAnimator animator(out.object);
        animator.updateTextures();
        ASSERT_EQ(animator.textures().size(), out.object->totalFrames);
        int carried = 0;
        // Starts at 2 because each frame is compared with the one before it.
        for (int f = 2; f <= animator.totalFrames(); ++f) {
            const auto& item = *out.object->sheetItems[std::size_t(f - 1)];
            // A record as wide as the region has nothing to carry over at its right edge, so only
            // narrower ones are looked at.
            if (item.width >= int(out.object->width)) continue;
            ++carried;
            // The region's bottom right pixel. Records are drawn from the region's top left
            // corner, so a narrower one cannot reach it.
            const int x = int(out.object->xOffset + out.object->width) - 1, y = int(out.object->yOffset + out.object->height) - 1;
            EXPECT_EQ(animator.GetFrameBitmap(f).at(x, y), animator.GetFrameBitmap(f - 1).at(x, y));
            // The record must still change something; otherwise a frame that ignored it would pass
            // the check above.
            EXPECT_NE(animator.GetFrameBitmap(f).pixels, animator.GetFrameBitmap(f - 1).pixels);
        }
        // Guards the loop itself: with no narrow record in the file, the comparisons above would
        // never run.
        EXPECT_EQ(carried, 1);
    }
}

}  // namespace
}  // namespace zelvo
