// What a server's address may reach, how failing addresses back off, and how loads of one address
// share a transfer.
#include "platform/media/Fetcher.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/core/Runtime.h"
#include "platform/media/BatchLoader.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/MediaTestSupport.h"
#include "platform/media/StandardFetcher.h"

using namespace platform::media;
using platform::core::ClockKind;
using platform::core::Runtime;

namespace {

// Transfers that end when the test says so, counted by kind.
class CountingFetcher : public Fetcher {
public:
    Ticket fetch(const std::string& source, Done done) override { return start("web " + source, std::move(done)); }
    Ticket fetchFile(const std::string& path, Done done) override { return start("file " + path, std::move(done)); }

    // Ends the transfer that was started as number i, counting from 0. The handler is moved out,
    // so each number can be ended once, and it is called only while somebody still holds the
    // ticket. The locked pointer keeps the ticket alive until the handler returns, and a number
    // never started throws from at().
    void end(std::size_t i, Result<Fetched> result) {
        auto done = std::move(pending.at(i).second);
        if (auto t = tickets.at(i).lock()) done(std::move(result));
    }
    // Tells only that nobody holds the ticket any more, which is also so after an ended transfer
    // has been let go. It means a cancellation when asked before end().
    bool cancelled(std::size_t i) const { return tickets.at(i).expired(); }

    // These three lists grow together in start(), so one index names the same transfer in each.
    std::vector<std::string> started;
    std::vector<std::pair<std::string, Done>> pending;
    // Weak, because a strong pointer here would keep every transfer held and cancelled() could
    // never turn true.
    std::vector<std::weak_ptr<void>> tickets;

private:
    Ticket start(std::string what, Done done) {
        started.push_back(what);
        pending.emplace_back(what, std::move(done));
        // The number in it means nothing: the ticket counts only as an object with owners, whose
        // last release expires the weak pointer kept here.
        auto ticket = std::make_shared<int>(0);
        tickets.push_back(ticket);
        return ticket;
    }
};

// Catches what one load reports. done() hands out a handler that points at this object, so an
// Outcome must not move or go away while its load can still report; the tests size their vectors
// before asking for handlers.
struct Outcome {
    std::optional<Result<Fetched>> result;
    Fetcher::Done done() {
        return [this](Result<Fetched> r) { result = std::move(r); };
    }
    // Gives 0 both for a load that has not ended and for one that succeeded, so comparing it with
    // an error id also proves that the load ended.
    int error() const { return result && !result->ok() ? result->error().id : 0; }
};

const MediaError kGone{MediaError::HTTP_ERROR, "HTTP 404"};

}  // namespace

TEST(FetcherAddresses, AServersAddressReachesNoLocalFileWhileTheProgramsOwnFilesStillLoad) {
    Runtime rt{ClockKind::Virtual};
    CountingFetcher fetcher;
    std::vector<std::string> traced;
    fetcher.trace([&](const std::string& line) { traced.push_back(line); });
    media_test::TempDir dir;
    const std::string fifo = dir.path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> refused = {"file://" + dir.path("a.png"), dir.path("a.png"), "avatars/5.png",
                                              "javascript:alert(1)", "data:image/png;base64,AAAA", fifo,
                                              "file://" + fifo, "/dev/zero", "ftp://127.0.0.1/a.png", ""};
    // Ten addresses give twenty loads, and i % 10 asks for each address twice. That is what lets
    // the count of traced lines show that a repeat is not traced again.
    std::vector<Outcome> outcomes(refused.size() * 2);
    // The tickets are kept until the answers are in, since a load whose ticket is dropped hears
    // nothing.
    std::vector<Fetcher::Ticket> held;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        held.push_back(fetcher.load(refused[i % refused.size()], Origin::Server, outcomes[i].done()));
    rt.runPosted();
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        EXPECT_EQ(outcomes[i].error(), MediaError::UNSUPPORTED) << refused[i % refused.size()];
    EXPECT_TRUE(fetcher.started.empty());
    // Each address is traced once, however often it is asked.
    EXPECT_EQ(traced.size(), refused.size());

    // The same paths named by the program itself are its files; web addresses are fetched for both.
    Outcome own, web;
    auto a = fetcher.load("file://" + dir.path("atlas.png"), Origin::Program, own.done());
    auto b = fetcher.load("HTTPS://127.0.0.1/a.png", Origin::Server, web.done());
    EXPECT_EQ(fetcher.started, (std::vector<std::string>{"file " + dir.path("atlas.png"), "web HTTPS://127.0.0.1/a.png"}));
    // Being the program's own address opens local files, not every scheme.
    EXPECT_FALSE(mayFetch("javascript:alert(1)", Origin::Program));
}

TEST(FetcherAddresses, TheStandardFetcherNeverOpensAPipeOrADeviceAndLimitsEveryLocalRead) {
    Runtime rt{ClockKind::Virtual};
    StandardFetcher fetcher(rt);
    media_test::TempDir dir;
    const std::string fifo = dir.path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string own = dir.write("own.bin", {1, 2, 3, 4});

    // A server's pipe, device or file is refused before any read; a blocking open of the pipe
    // would hang this test.
    std::vector<Outcome> server(4);
    std::vector<Fetcher::Ticket> held = {fetcher.load(fifo, Origin::Server, server[0].done()),
                                         fetcher.load("file:///dev/zero", Origin::Server, server[1].done()),
                                         fetcher.load("file://" + own, Origin::Server, server[2].done()),
                                         fetcher.load(own, Origin::Server, server[3].done())};
    // The raw transfer refuses them as well.
    Outcome direct;
    // fetch takes no Origin, so this refusal cannot come from the check that load makes.
    held.push_back(fetcher.fetch("file://" + own, direct.done()));
    ASSERT_TRUE(rt.waitFor([&] { return direct.result && server[3].result; }));
    // An answer still outstanding would read as 0 here and fail the comparison.
    for (auto& o : server) EXPECT_EQ(o.error(), MediaError::UNSUPPORTED);
    EXPECT_EQ(direct.error(), MediaError::UNSUPPORTED);

    // The program's own reads: a regular file loads; a pipe and a device are refused unread.
    Outcome mine, pipe, zero;
    held.push_back(fetcher.load("file://" + own, Origin::Program, mine.done()));
    held.push_back(fetcher.load(fifo, Origin::Program, pipe.done()));
    held.push_back(fetcher.load("/dev/zero", Origin::Program, zero.done()));
    ASSERT_TRUE(rt.waitFor([&] { return mine.result && pipe.result && zero.result; }));
    ASSERT_TRUE(mine.result->ok());
    EXPECT_EQ(mine.result->value().bytes, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    // IO_ERROR rather than UNSUPPORTED: the program may name these paths, and it is the read that
    // turns them down.
    EXPECT_EQ(pipe.error(), MediaError::IO_ERROR);
    EXPECT_EQ(zero.error(), MediaError::IO_ERROR);

    // The limit is inclusive: the four-byte file is too large for a limit of 3 and loads with a
    // limit of 4.
    auto small = readFile(own, 3);
    ASSERT_FALSE(small.ok());
    EXPECT_EQ(small.error().id, MediaError::SIZE_LIMIT);
    EXPECT_TRUE(readFile(own, 4).ok());
}

TEST(FetcherBackOff, AFailingAddressWaitsThirtySecondsDoublingAndAGoodAnswerEndsTheWait) {
    Runtime rt{ClockKind::Virtual};
    CountingFetcher fetcher;
    const std::string url = "http://127.0.0.1/broken.png";
    auto ask = [&](Outcome& o) { return fetcher.load(url, Origin::Server, o.done()); };

    Outcome first;
    auto t1 = ask(first);
    // The virtual clock stands still between the calls, so the wait is counted from exactly this
    // moment.
    fetcher.end(0, kGone);
    EXPECT_EQ(first.error(), MediaError::HTTP_ERROR);

    // Within the back-off every load fails at once, from the loop, with the last error.
    Outcome soon;
    auto t2 = ask(soon);
    rt.runPosted();
    EXPECT_EQ(soon.error(), MediaError::HTTP_ERROR);
    EXPECT_EQ(fetcher.started.size(), 1u);
    // One millisecond short of the wait. The single step further down completes 30,000 ms, so the
    // two checks together pin the edge from both sides.
    rt.advance(29'999);
    Outcome stillSoon;
    auto t3 = ask(stillSoon);
    rt.runPosted();
    EXPECT_EQ(fetcher.started.size(), 1u);

    // After 30 s it is asked again; a second failure waits 60 s.
    rt.advance(1);
    Outcome second;
    auto t4 = ask(second);
    // Asserted, because ending a transfer that never started would throw on the next line.
    ASSERT_EQ(fetcher.started.size(), 2u);
    fetcher.end(1, kGone);
    rt.advance(59'999);
    Outcome waiting;
    auto t5 = ask(waiting);
    rt.runPosted();
    EXPECT_EQ(fetcher.started.size(), 2u);
    rt.advance(1);
    Outcome third;
    auto t6 = ask(third);
    ASSERT_EQ(fetcher.started.size(), 3u);
    fetcher.end(2, Fetched{{1}, 200});
    ASSERT_TRUE(third.result && third.result->ok());

    // A good answer forgets the failures: the next failure waits 30 s again.
    Outcome fourth;
    auto t7 = ask(fourth);
    fetcher.end(3, kGone);
    rt.advance(30'000);
    Outcome fifth;
    auto t8 = ask(fifth);
    // Were the two earlier failures still counted, the wait would be longer than 30 s and this
    // load would start no fifth transfer.
    EXPECT_EQ(fetcher.started.size(), 5u);

    // Bytes that are no picture count as a failure too.
    fetcher.failed("http://127.0.0.1/text.png", MediaError{MediaError::DECODE_ERROR, "not a picture"});
    Outcome text;
    auto t9 = fetcher.load("http://127.0.0.1/text.png", Origin::Server, text.done());
    rt.runPosted();
    EXPECT_EQ(text.error(), MediaError::DECODE_ERROR);
    // This address was never fetched, yet the reported failure alone makes its first load fail
    // without a transfer. The count stays at the five of the other address.
    EXPECT_EQ(fetcher.started.size(), 5u);
}

TEST(FetcherSharing, LoadsOfOneAddressShareOneTransferWhichEndsWithItsLastHolder) {
    Runtime rt{ClockKind::Virtual};
    CountingFetcher fetcher;
    const std::string url = "http://127.0.0.1/avatar.png";
    std::vector<Outcome> rows(5);
    std::vector<Fetcher::Ticket> tickets;
    for (auto& row : rows) tickets.push_back(fetcher.load(url, Origin::Server, row.done()));
    ASSERT_EQ(fetcher.started.size(), 1u);
    tickets[1].reset();  // a row that went away hears nothing; the others still wait
    // The transfer's own ticket is not a row's ticket: it stays held while any of the other four
    // rows waits.
    EXPECT_FALSE(fetcher.cancelled(0));
    // One end answers all the remaining rows before it returns, so the loop does not have to run
    // before the checks.
    fetcher.end(0, Fetched{{7, 8}, 200});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == 1) {
            EXPECT_FALSE(rows[i].result);
            continue;
        }
        ASSERT_TRUE(rows[i].result && rows[i].result->ok()) << i;
        EXPECT_EQ(rows[i].result->value().bytes, (std::vector<std::uint8_t>{7, 8}));
    }

    // A transfer nobody holds any more is cancelled.
    Outcome a, b;
    // This is transfer number 1, as the five rows above used up only number 0.
    auto ta = fetcher.load("http://127.0.0.1/other.png", Origin::Server, a.done());
    auto tb = fetcher.load("http://127.0.0.1/other.png", Origin::Server, b.done());
    ASSERT_EQ(fetcher.started.size(), 2u);
    ta.reset();
    EXPECT_FALSE(fetcher.cancelled(1));
    tb.reset();
    EXPECT_TRUE(fetcher.cancelled(1));
    // The next load starts afresh.
    Outcome c;
    auto tc = fetcher.load("http://127.0.0.1/other.png", Origin::Server, c.done());
    // A cancelled transfer is not joined again: the address gets a new one, number 2.
    EXPECT_EQ(fetcher.started.size(), 3u);
}

TEST(FetcherSharing, AQueueOfTheServerRefusesLocalAddressesAndSharesTransfersAcrossQueues) {
    Runtime rt{ClockKind::Virtual};
    CountingFetcher fetcher;
    // The queues are handed no fetcher, yet their transfers show up in the one above, so it has to
    // exist before they load.
    auto rows = BatchLoader::create("rows", 5, true);
    auto others = BatchLoader::create("others", 5, true);
    auto local = rows->add("file:///etc/hosts", LoadKind::Binary);
    auto a = rows->add("http://127.0.0.1/p.png", LoadKind::Binary);
    auto b = others->add("http://127.0.0.1/p.png", LoadKind::Binary);
    rt.runPosted();
    // One entry for two queues asking for the same address, and none for the local file.
    EXPECT_EQ(fetcher.started, std::vector<std::string>{"web http://127.0.0.1/p.png"});
    ASSERT_TRUE(local->failed());
    EXPECT_EQ(local->error()->id, MediaError::UNSUPPORTED);
    fetcher.end(0, Fetched{{1, 2}, 200});
    EXPECT_TRUE(a->loaded());
    EXPECT_TRUE(b->loaded());
}
