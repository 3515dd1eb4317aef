/*
 * Checks inflateRaw against streams packed by zlib itself: what was packed must come back byte for
 * byte, and output one byte over the limit, damaged input or a foreign format must give the
 * matching error. The tests share no state; each builds its own data with sample and packs it with
 * rawDeflate.
 */
#include "platform/media/Inflate.h"

#include <gtest/gtest.h>

#include "platform/media/MediaTestSupport.h"

using namespace platform::media;

namespace {
// A repeatable pattern that is not one long run: 251 is prime, so 251 different values pass before
// it repeats. It begins 0, 138, 25.
std::vector<std::uint8_t> sample(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>((i * 7919) % 251);
    return v;
}
}  // namespace

TEST(Inflate, RoundTripsUpToAndIncludingTheLimit) {
    // Zero covers an empty result under a limit of 0; the two large sizes go well past DEFLATE's
    // 32 KiB window.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{70000}, std::size_t{300000}}) {
        auto data = sample(n);
        auto packed = media_test::rawDeflate(data);
        auto out = inflateRaw(packed, n);  // the exact size is allowed
        ASSERT_TRUE(out.ok()) << n << ": " << out.error().text;
        EXPECT_EQ(out.value(), data);
    }
}

TEST(Inflate, RefusesOutputOverTheLimit) {
    auto packed = media_test::rawDeflate(std::vector<std::uint8_t>(1 << 20, 0));  // a small bomb: 1 MiB of zeros
    // One byte less than the data needs.
    auto out = inflateRaw(packed, (1 << 20) - 1);
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().id, MediaError::SIZE_LIMIT);
}

TEST(Inflate, RefusesWhatIsNoCompleteRawStream) {
    auto packed = media_test::rawDeflate(sample(5000));
    auto zlibWrapped = [] {  // a zlib stream is not raw DEFLATE
        std::vector<std::uint8_t> v = {0x78, 0x9c};
        auto body = media_test::rawDeflate(sample(100));
        v.insert(v.end(), body.begin(), body.end());
        return v;
    }();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"cut in half", {packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2)}},
        {"last byte missing", {packed.begin(), packed.end() - 1}},
        {"reserved block type", {0x07, 0x00, 0x00}},
        {"zlib header", zlibWrapped},
        {"a PNG signature", {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a}},
    };
    for (auto& c : cases) {
        // The limit is far above what these inputs could hold, so a failure cannot be about size.
        auto out = inflateRaw(c.bytes, 1 << 20);
        ASSERT_FALSE(out.ok()) << c.what;
        EXPECT_EQ(out.error().id, MediaError::INFLATE_ERROR) << c.what;
        EXPECT_FALSE(out.error().text.empty());
    }
}

TEST(Inflate, IgnoresBytesAfterTheEndOfTheStream) {
    auto data = sample(1000);
    auto packed = media_test::rawDeflate(data);
    packed.insert(packed.end(), {1, 2, 3, 4});
    auto out = inflateRaw(packed, 1000);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.value(), data);
}
