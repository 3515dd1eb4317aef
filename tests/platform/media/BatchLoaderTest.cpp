/*
 * Checks the queueing rules of BatchLoader without disk or network. FakeFetcher stands in for the
 * real fetcher: it stores the callback of each fetch and calls it when a test says succeed or
 * fail. The result then passes through the queue to the item's listeners and on to the queue's
 * own, which Heard writes down in order. The queue finds the fetcher by itself, so both it and the
 * Runtime have to exist before loading begins. What is posted to the loop arrives only with
 * rt.runPosted().
 */
#include "platform/media/BatchLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Runtime.h"

using namespace platform::media;
using platform::core::ClockKind;
using platform::core::Event;
using platform::core::Runtime;

namespace {

// Fetches that end when the test says so; counts how many run at once.
class FakeFetcher : public Fetcher {
public:
    struct Pending {
        std::string source;
        Done done;
        // Weak, so that the fake can see the queue let go of a fetch. A shared pointer here would
        // keep the ticket alive and hide every cancellation.
        std::weak_ptr<void> ticket;
    };

    Ticket fetch(const std::string& source, Done done) override {
        // Only the ticket's lifetime matters, not the number in it: the fetch counts as running
        // while the caller holds it.
        auto ticket = std::make_shared<int>(0);
        started.push_back(source);
        pending.push_back({source, std::move(done), ticket});
        // Taken after the push, so the new fetch is part of the count; the local ticket still
        // keeps it alive at this point.
        maxRunning = std::max(maxRunning, running());
        return ticket;
    }

    int running() const {
        return static_cast<int>(std::count_if(pending.begin(), pending.end(), [](auto& p) { return !p.ticket.expired(); }));
    }
    // True for a fetch that was begun and then let go by its owner. One that ended through end()
    // has left the list and gives false, as does a source not fetched at all.
    bool cancelled(const std::string& source) const {
        auto it = std::find_if(pending.begin(), pending.end(), [&](auto& p) { return p.source == source; });
        return it != pending.end() && it->ticket.expired();
    }
    void succeed(const std::string& source, std::vector<std::uint8_t> bytes = {1, 2, 3}) { end(source, Fetched{std::move(bytes), 0}); }
    void fail(const std::string& source) { end(source, MediaError{MediaError::IO_ERROR, "cannot read " + source}); }

    // Keeps sources after they end, while pending loses them, so it gives the full order of
    // beginnings.
    std::vector<std::string> started;
    std::vector<Pending> pending;
    int maxRunning = 0;

private:
    void end(const std::string& source, Result<Fetched> result) {
        auto it = std::find_if(pending.begin(), pending.end(), [&](auto& p) { return p.source == source && !p.ticket.expired(); });
        ASSERT_NE(it, pending.end()) << source << " is not running";
        // The entry is moved out and erased before the call, because done can make the queue begin
        // its next item at once. That calls fetch(), which pushes to pending and could invalidate
        // the iterator.
        Done done = std::move(it->done);
        pending.erase(it);
        done(std::move(result));
    }
};

// What a queue said, in order.
struct Heard {
    std::vector<std::string> events;  // "progress 0.5", "error b", "complete"
    std::vector<double> ratios;

    explicit Heard(BatchLoader& q) {
        q.addEventListener(BatchLoader::PROGRESS, [this](Event& e) {
            // The number goes to ratios and the bare word to events, so a test can compare values
            // and order separately.
            ratios.push_back(*e.dataAs<double>());
            events.push_back("progress");
        });
        // The event carries the item itself. Its name is the address when add() was given no name,
        // which gives "error a.png" but "error bee".
        q.addEventListener(BatchLoader::ERROR, [this](Event& e) { events.push_back("error " + (*e.dataAs<std::shared_ptr<LoadItem>>())->name()); });
        q.addEventListener(BatchLoader::COMPLETE, [this] { events.push_back("complete"); });
    }
    long count(const std::string& what) const { return std::count(events.begin(), events.end(), what); }
};

class BatchLoaderTest : public ::testing::Test {
protected:
    Runtime rt{ClockKind::Virtual};
    FakeFetcher fetcher;
};

}  // namespace

TEST_F(BatchLoaderTest, ALimitOfTwoNeverRunsThreeAndItemsBeginInOrder) {
    auto q = BatchLoader::create("limit", 2, false, Origin::Program);
    for (auto n : {"a", "b", "c", "d", "e"}) q->add(n, LoadKind::Binary);
    EXPECT_TRUE(fetcher.started.empty());  // not started yet
    q->start();
    EXPECT_EQ(fetcher.started, (std::vector<std::string>{"a", "b"}));
    // Each ending, good or bad, frees a slot for the next in line: b lets c in, a's failure lets d
    // in, and d's success lets e in. When c ends nothing is left to begin.
    fetcher.succeed("b");
    fetcher.fail("a");
    EXPECT_EQ(q->activeCount(), 2);
    fetcher.succeed("d");
    fetcher.succeed("c");
    fetcher.succeed("e");
    EXPECT_EQ(fetcher.started, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(fetcher.maxRunning, 2);
    EXPECT_EQ(q->activeCount(), 0);
}

TEST_F(BatchLoaderTest, AFailingItemIsReportedAndTheOthersStillCompleteWithProgressReachingOneOnce) {
    auto q = BatchLoader::create("mixed", 10, true, Origin::Program);
    Heard heard(*q);
    auto a = q->add("a.bin", LoadKind::Binary);
    auto b = q->add("b.bin", LoadKind::Binary, "bee");
    auto c = q->add("c.bin", LoadKind::Binary);
    std::vector<std::string> itemEvents;
    for (auto& item : {a, b, c}) {
        item->addEventListener(LoadItem::COMPLETE, [&itemEvents, item] { itemEvents.push_back(item->name() + " complete"); });
        item->addEventListener(LoadItem::ERROR, [&itemEvents, item] { itemEvents.push_back(item->name() + " error"); });
    }
    fetcher.succeed("c.bin", {9});
    fetcher.fail("b.bin");
    // Failed items count as done, so one success and one failure out of three make 2/3.
    EXPECT_EQ(q->progress(), 2.0 / 3);
    fetcher.succeed("a.bin", {7, 8});

    // The error is heard before the progress it causes, and completion comes after the ratio 1.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"progress", "error bee", "progress", "progress", "complete"}));
    EXPECT_EQ(heard.ratios, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));
    EXPECT_EQ(itemEvents, (std::vector<std::string>{"c.bin complete", "bee error", "a.bin complete"}));
    EXPECT_TRUE(a->loaded());
    EXPECT_EQ(*a->bytes(), (std::vector<std::uint8_t>{7, 8}));
    ASSERT_TRUE(b->failed());
    EXPECT_EQ(b->error()->id, MediaError::IO_ERROR);
    EXPECT_EQ(b->bytes(), nullptr);
    EXPECT_EQ(q->progress(), 1.0);
}

TEST_F(BatchLoaderTest, RoundsReachOneOnceEachWhateverTheListenersAppend) {
    auto q = BatchLoader::create("rounds", 1, true, Origin::Program);
    Heard heard(*q);
    auto first = q->add("1", LoadKind::Binary);
    // A file appended while the round's last item is being heard joins the round.
    first->addEventListener(LoadItem::COMPLETE, [&] { q->add("2", LoadKind::Binary); });
    // One appended when the ratio 1 is heard starts a round of its own.
    bool appended = false;
    // Heard was added first, so it has noted the ratio before this listener appends. The flag
    // keeps the end of "3" from appending another file.
    q->addEventListener(BatchLoader::PROGRESS, [&](Event& e) {
        if (*e.dataAs<double>() == 1.0 && !appended) {
            appended = true;
            q->add("3", LoadKind::Binary);
        }
    });
    fetcher.succeed("1");
    fetcher.succeed("2");
    // Item "2" joined before the first ratio was worked out, so "1" counted as one of two, and
    // only "2" brought the round to 1.
    EXPECT_EQ(heard.ratios, (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(heard.count("complete"), 1);
    EXPECT_EQ(q->progress(), 0.0);  // the new round: "3" is loading
    fetcher.succeed("3");
    EXPECT_EQ(heard.ratios, (std::vector<double>{0.5, 1.0, 1.0}));
    EXPECT_EQ(heard.count("complete"), 2);
}

TEST_F(BatchLoaderTest, StartingAnEmptyQueueCompletesFromTheLoop) {
    auto q = BatchLoader::create("empty", 5, false, Origin::Program);
    Heard heard(*q);
    q->start();
    EXPECT_TRUE(heard.events.empty());
    // Nothing is sent from inside start(), so listeners added just after it would still hear the
    // events.
    rt.runPosted();
    EXPECT_EQ(heard.events, (std::vector<std::string>{"progress", "complete"}));
    // No items at all counts as finished, not as 0.
    EXPECT_EQ(heard.ratios, std::vector<double>{1.0});
    rt.runPosted();
    EXPECT_EQ(heard.count("complete"), 1);
}

TEST_F(BatchLoaderTest, ItemsAreFoundByNameOrUrlEarliestFirst) {
    auto q = BatchLoader::create("cache", 5, true, Origin::Program);
    auto first = q->add("http://127.0.0.1/p.png", LoadKind::Binary, "pic");
    auto second = q->add("http://127.0.0.1/p.png", LoadKind::Binary);
    EXPECT_EQ(q->get("http://127.0.0.1/p.png"), first);
    EXPECT_EQ(q->get("pic"), first);
    EXPECT_EQ(q->get("nothing"), nullptr);
    // Both loads of the address share one transfer.
    EXPECT_EQ(fetcher.started.size(), 1u);
    // One ending serves both items, since they wait for the same transfer.
    fetcher.succeed("http://127.0.0.1/p.png");
    EXPECT_TRUE(first->loaded());
    EXPECT_TRUE(second->loaded());
    EXPECT_EQ(q->get("http://127.0.0.1/p.png"), first);
    EXPECT_EQ(q->items().size(), 2u);
}

TEST_F(BatchLoaderTest, DisposeCancelsTransfersAndSilencesEverything) {
    // The limit of 1 leaves "a" running and "b" waiting, so dispose() meets an item in each state.
    auto q = BatchLoader::create("gone", 1, true, Origin::Program);
    Heard heard(*q);
    auto a = q->add("a", LoadKind::Binary);
    q->add("b", LoadKind::Binary);
    int itemEvents = 0;
    a->addEventListener(LoadItem::COMPLETE, [&] { ++itemEvents; });
    q->dispose();
    EXPECT_TRUE(fetcher.cancelled("a"));
    EXPECT_EQ(fetcher.started.size(), 1u);  // "b" never begins
    EXPECT_EQ(fetcher.running(), 0);
    // Adding to a disposed queue must begin nothing, although it was created to start by itself.
    q->add("c", LoadKind::Binary);
    EXPECT_EQ(fetcher.started.size(), 1u);
    EXPECT_TRUE(heard.events.empty());
    EXPECT_EQ(itemEvents, 0);
}

TEST_F(BatchLoaderTest, AQueueThatGoesAwayCancelsItsTransfers) {
    // Outlives the queue on purpose: holding an item must not keep the queue or its transfer
    // alive.
    std::shared_ptr<LoadItem> kept;
    {
        auto q = BatchLoader::create("dropped", 2, true, Origin::Program);
        kept = q->add("a", LoadKind::Binary);
    }
    EXPECT_TRUE(fetcher.cancelled("a"));
    // The cancelled item is left neither loaded nor failed.
    EXPECT_FALSE(kept->ended());
}

// Uses no fixture, because that would bring a fetcher along.
TEST(BatchLoader, WithoutAFetcherItemsFailFromTheLoop) {
    Runtime rt{ClockKind::Virtual};
    ASSERT_EQ(Fetcher::current(), nullptr);
    auto q = BatchLoader::create("alone", 2, true, Origin::Program);
    Heard heard(*q);
    auto item = q->add("a.png", LoadKind::Image);
    // The failure waits for the loop, so a caller has time to add listeners to the item that add()
    // returned.
    EXPECT_FALSE(item->ended());
    rt.runPosted();
    ASSERT_TRUE(item->failed());
    EXPECT_EQ(item->error()->id, MediaError::UNSUPPORTED);
    EXPECT_EQ(heard.events, (std::vector<std::string>{"error a.png", "progress", "complete"}));
}
