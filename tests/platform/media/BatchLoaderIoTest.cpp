// The batch loader over real files and over HTTP against the stand-in server on 127.0.0.1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/media/BatchLoader.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/media/StandardFetcher.h"
#include "platform/net/HttpClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"

using namespace platform::media;
using platform::core::ClockKind;
using platform::core::Runtime;
using testsupport::DevServer;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// Four pixels of a 2 x 2 picture, row by row, with alpha in the top byte: opaque, half transparent
// and fully transparent ones.
const std::vector<std::uint32_t> kPixels = {0xFFFF0000u, 0x80FFFFFFu, 0x0000FF00u, 0xFF0000FFu};

// Counts how often a queue reports the full ratio and completion. The listeners capture this
// object's address, so it has to stay in place while the queue can send events, and a copy would
// not be counted into.
struct Counts {
    int progressOnes = 0;
    int completes = 0;
    explicit Counts(BatchLoader& q) {
        q.addEventListener(BatchLoader::PROGRESS, [this](platform::core::Event& e) { progressOnes += *e.dataAs<double>() == 1.0; });
        q.addEventListener(BatchLoader::COMPLETE, [this] { ++completes; });
    }
};

// An item has ended whether it loaded or failed. An empty queue gives true.
bool allEnded(const BatchLoader& q) {
    return std::all_of(q.items().begin(), q.items().end(), [](auto& i) { return i->ended(); });
}

}  // namespace

TEST(BatchLoaderFiles, LoadsPicturesAndBytesFromDiskAndReportsBadFiles) {
    Runtime rt{ClockKind::Virtual};
    ImageDecoder decoder(rt);
    // Not handed to the queue, yet it must exist before loading begins: with no current fetcher,
    // items fail as UNSUPPORTED.
    StandardFetcher fetcher(rt);
    media_test::TempDir dir;
    auto png = media_test::encodePicture(2, 2, kPixels);
    std::string picture = dir.write("pic.png", png);
    // Only the first half of the PNG's bytes, so the file opens and reads well but cannot be
    // decoded.
    std::string cut = dir.write("cut.png", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)});
    std::string blob = dir.write("anim.sng", {0xde, 0xad, 0xbe, 0xef});

    // With false as the third argument the items wait for start(), so all five belong to one
    // round. At most two of them load at a time.
    auto q = BatchLoader::create("files", 2, false, Origin::Program);
    Counts counts(*q);
    auto pic = q->add(picture, LoadKind::Image, "pic");
    auto viaUrl = q->add("file://" + blob, LoadKind::Binary);
    auto broken = q->add(cut, LoadKind::Image);
    auto missing = q->add(dir.path("none.png"), LoadKind::Image);
    auto odd = q->add("ftp://127.0.0.1/x.png", LoadKind::Image);
    q->start();
    // Three of the five items fail, and the queue still has to complete, once.
    ASSERT_TRUE(rt.waitFor([&] { return counts.completes == 1; }));

    // The message after << is evaluated only when the check fails, so error() is not dereferenced
    // for a picture that loaded.
    ASSERT_TRUE(pic->loaded()) << pic->error()->text;
    EXPECT_EQ(pic->bitmap()->width, 2);
    // Colours are stored multiplied by alpha. For 0x80FFFFFF each channel becomes 255 * 128 / 255
    // = 128, or 0x80.
    EXPECT_EQ(pic->bitmap()->at(1, 0), 0x80808080u);
    ASSERT_TRUE(viaUrl->loaded());
    EXPECT_EQ(*viaUrl->bytes(), (std::vector<std::uint8_t>{0xde, 0xad, 0xbe, 0xef}));
    EXPECT_EQ(broken->error()->id, MediaError::DECODE_ERROR);
    EXPECT_EQ(missing->error()->id, MediaError::IO_ERROR);
    EXPECT_EQ(odd->error()->id, MediaError::UNSUPPORTED);
    EXPECT_EQ(counts.progressOnes, 1);
    EXPECT_EQ(q->get("pic"), pic);

}

TEST(BatchLoaderFiles, AnEncodedPictureIsCheckedAndKeptAsItsFile) {
    Runtime rt{ClockKind::Virtual};
    ImageDecoder decoder(rt);
    StandardFetcher fetcher(rt);
    media_test::TempDir dir;
    const auto png = media_test::encodePicture(2, 2, kPixels);
    const std::string picture = dir.write("pic.png", png);
    const std::string cut = dir.write("cut.png", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)});
    auto q = BatchLoader::create("encoded", 2, false, Origin::Program);
    Counts counts(*q);
    auto pic = q->add(picture, LoadKind::EncodedImage);
    // The same file under the other kind: Image keeps the pixels and drops the bytes, EncodedImage
    // does the reverse, and both know the size.
    auto plain = q->add(picture, LoadKind::Image);
    auto broken = q->add(cut, LoadKind::EncodedImage);
    q->start();
    ASSERT_TRUE(rt.waitFor([&] { return counts.completes == 1; }));

    ASSERT_TRUE(pic->loaded()) << pic->error()->text;
    EXPECT_EQ(*pic->bytes(), png);
    EXPECT_EQ(pic->bitmap(), nullptr);  // its pixels are not kept
    EXPECT_EQ(pic->imageWidth(), 2);
    EXPECT_EQ(pic->imageHeight(), 2);
    ASSERT_TRUE(plain->loaded());
    EXPECT_EQ(plain->bytes(), nullptr);
    EXPECT_EQ(plain->imageWidth(), 2);
    // The file is checked as it arrives: one that cannot be decoded fails the load.
    ASSERT_TRUE(broken->failed());
    EXPECT_EQ(broken->error()->id, MediaError::DECODE_ERROR);
    EXPECT_EQ(broken->bytes(), nullptr);
}

class BatchLoaderHttp : public ::testing::Test {
protected:
    // The server is shared between tests, so it is reset before each one instead of being built
    // anew.
    void SetUp() override { server.reset(); }

    DevServer& server = DevServer::shared();
    // The transfers run over real sockets, which a virtual clock would not follow. Keep this above
    // the members below it, since they are constructed from it.
    Runtime rt{ClockKind::Real};
    platform::net::HttpClient http{rt};
    ImageDecoder decoder{rt};
    StandardFetcher fetcher{rt};
};

TEST_F(BatchLoaderHttp, FollowsRedirectsDecodesAndKeepsGoingPastFailures) {
    auto png = media_test::encodePicture(2, 2, kPixels);
    // One rule for each outcome: a picture, a redirect to it, raw bytes, a readable answer that is
    // no picture, and a connection dropped without an answer.
    server.addRule(Json::array({
        {{"path", "/img/a.png"}, {"action", "answer"}, {"bodyBase64", media_test::base64(png)}, {"contentType", "image/png"}},
        {{"path", "/old/a.png"}, {"action", "answer"}, {"status", 302}, {"headers", {{"Location", "/img/a.png"}}}},
        {{"path", "/amb/x.sng"}, {"action", "answer"}, {"bodyBase64", media_test::base64({0, 1, 2, 255})}},
        {{"path", "/img/bad.png"}, {"action", "answer"}, {"body", "<html>not a picture</html>"}},
        {{"path", "/img/gone.png"}, {"action", "drop"}},
    }));
    // With true the queue begins each item as it is added, and the limit of 10 leaves room for all
    // five at once.
    auto q = BatchLoader::create("remote", 10, true);
    Counts counts(*q);
    auto moved = q->add(server.url("/old/a.png"), LoadKind::Image);
    auto raw = q->add(server.url("/amb/x.sng"), LoadKind::Binary);
    auto missing = q->add(server.url("/img/none.png"), LoadKind::Image);  // no route: 404
    auto bad = q->add(server.url("/img/bad.png"), LoadKind::Image);
    auto gone = q->add(server.url("/img/gone.png"), LoadKind::Image);
    ASSERT_TRUE(waitUntil(rt, [&] { return counts.completes == 1; }));

    ASSERT_TRUE(moved->loaded()) << moved->error()->text;
    // The status is that of the final answer, not the 302 that led there.
    EXPECT_EQ(moved->httpStatus(), 200);
    EXPECT_EQ(moved->bitmap()->at(0, 0), 0xFFFF0000u);
    ASSERT_TRUE(raw->loaded());
    EXPECT_EQ(*raw->bytes(), (std::vector<std::uint8_t>{0, 1, 2, 255}));
    // An answer with an error status is told apart from a connection that gave no answer, which is
    // the IO_ERROR below.
    EXPECT_EQ(missing->error()->id, MediaError::HTTP_ERROR);
    EXPECT_EQ(bad->error()->id, MediaError::DECODE_ERROR);
    EXPECT_EQ(gone->error()->id, MediaError::IO_ERROR);
    EXPECT_EQ(counts.progressOnes, 1);
    EXPECT_EQ(server.requests("/img/a.png").size(), 1u);
}

TEST_F(BatchLoaderHttp, ALimitOfTwoKeepsTheThirdRequestBack) {
    // Held requests stay unanswered until release(), which keeps both slots busy for as long as
    // the test needs.
    server.addRule({{"path", "/health"}, {"action", "hold"}, {"times", 3}});
    auto q = BatchLoader::create("two", 2, true);
    Counts counts(*q);
    // The query makes the three addresses differ. Loads of one address share a transfer, so equal
    // ones would not show the limit at work.
    for (int i = 1; i <= 3; ++i) q->add(server.url("/health?n=" + std::to_string(i)), LoadKind::Binary);
    server.waitForRequests("/health", 2, "held");
    EXPECT_EQ(server.requests("/health").size(), 2u);
    EXPECT_EQ(q->activeCount(), 2);
    server.release("/health");
    // The third request can go out only once one of these two has given up its slot.
    ASSERT_TRUE(waitUntil(rt, [&] { return q->items()[0]->ended() && q->items()[1]->ended(); }));
    auto third = server.waitForRequests("/health", 1, "held");
    EXPECT_EQ(third[0]["rawQuery"], "n=3");
    // The earlier release came before this request was sent, so it needs one of its own.
    server.release("/health");
    ASSERT_TRUE(waitUntil(rt, [&] { return allEnded(*q); }));
    for (auto& item : q->items()) EXPECT_TRUE(item->loaded()) << item->url();
    EXPECT_EQ(counts.completes, 1);
}
