// The texture cache of remote pictures: names, batches, sharing, references and retries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/DynamicAssets.h"
#include "game/support/RemotePictures.h"

namespace zelvo {
namespace {

using platform::display::Texture;
using test::pngOf;

TEST(DynamicAssetsNames, FileNameWithoutFirstExtensionsAndQuery) {
    struct Case {
        const char* url;
        const char* name;
    } cases[] = {
        {"http://127.0.0.1/res/chakra/chakra_1.png?v=3", "chakra_1"},
        {"chat_line.jpg", "chat_line"},
        {"http://127.0.0.1/a/icon.png.png", "icon.png"},
        {"http://127.0.0.1/a/ICON.PNG", "ICON.PNG"},
        {"http://127.0.0.1/a/photo.jpg.png", "photo"},
        {"http://127.0.0.1/amulets/fire.anb", "fire"},
        {"http://127.0.0.1/100/picture?width=80&height=80", "picture"},
        {"http://127.0.0.1/a.b/plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DynamicAssets::getNameByURL(c.url), c.name) << c.url;
}

class DynamicAssetsTest : public test::RemoteFixture {
  protected:
    void SetUp() override {
        fetcher.serve("http://127.0.0.1/a/red.png", pngOf(4, 3, 0xFF0000));
        // Same file name as the picture above but another size, so a width of 4 or 9 tells which
        // of the two addresses was really loaded.
        fetcher.serve("http://127.0.0.1/b/red.png", pngOf(9, 9, 0x00FF00));
        fetcher.serve("http://127.0.0.1/a/blue.png", pngOf(2, 2, 0x0000FF));
    }
    // The cache outlives a test, and its waiting callbacks point into this fixture, so it has to
    // go before the fixture's members do.
    void TearDown() override { DynamicAssets::dropInstance(); }

    DynamicAssets& cache() { return DynamicAssets::getInstance(); }

    // Asks for a URL, recording each answer under `who`.
    DynamicAssets::RequestId ask(const std::string& url, const std::string& who) {
        return cache().getTextureByURL(url, [this, who](const std::shared_ptr<Texture>& t) {
            answers.push_back(who);
            textures.push_back(t);
        });
    }
    // Runs the batch timer and lets the loads come back.
    ::testing::AssertionResult loadBatch(std::size_t answersExpected) {
        // A batch leaves 200 ms after the last request. More answers than expected also end the
        // wait, so tests that care about the exact number check it themselves.
        rt.advance(200);
        return settle([&] { return answers.size() >= answersExpected; });
    }

    // Both lists grow in the same callback, so answers[i] and textures[i] belong to one request.
    std::vector<std::string> answers;
    std::vector<std::shared_ptr<Texture>> textures;
};

TEST_F(DynamicAssetsTest, RequestsLessThanTheDelayApartPostponeTheBatch) {
    ask("http://127.0.0.1/a/red.png", "first");
    rt.advance(150);
    ask("http://127.0.0.1/a/blue.png", "second");
    rt.advance(150);
    ask("http://127.0.0.1/a/red.png", "third");
    // The requests came at 0, 150 and 300 ms and each restarted the 200 ms timer, so the batch is
    // due at 500. This stops at 499, and the next step of 1 ms sets it off.
    rt.advance(199);
    rt.runPosted();
    EXPECT_EQ(fetcher.totalFetches(), 0);
    rt.advance(1);
    ASSERT_TRUE(settle([&] { return answers.size() == 3; }));
    EXPECT_EQ(fetcher.fetches("http://127.0.0.1/a/red.png"), 1);
    EXPECT_EQ(fetcher.fetches("http://127.0.0.1/a/blue.png"), 1);
    EXPECT_EQ(cache().getTexture("red")->width(), 4);
    EXPECT_EQ(cache().getTexture("blue")->width(), 2);
    // Two requests for red count two references, although the file was fetched once.
    EXPECT_EQ(cache().references("red"), 2);
}

TEST_F(DynamicAssetsTest, WaitingCallbacksAreAnsweredInTheOrderTheyAskedAndACachedOneAtOnce) {
    ask("http://127.0.0.1/a/red.png", "a");
    ask("http://127.0.0.1/a/red.png", "b");
    ask("http://127.0.0.1/b/red.png", "other folder");  // the same file name shares the texture
    ASSERT_TRUE(loadBatch(3));
    EXPECT_EQ(answers, (std::vector<std::string>{"a", "b", "other folder"}));
    EXPECT_EQ(textures[2], textures[0]);
    // The first URL asked for under a name decides which file is loaded; later ones with that name
    // just wait for it.
    EXPECT_EQ(fetcher.fetches("http://127.0.0.1/b/red.png"), 0);

    // An id of 0 means the answer was already given, so there is nothing left to cancel.
    EXPECT_EQ(ask("http://127.0.0.1/b/red.png", "cached"), 0u);
    ASSERT_EQ(answers.size(), 4u);  // answered before the call returned
    EXPECT_EQ(answers.back(), "cached");
    EXPECT_EQ(textures.back()->width(), 4);
}

TEST_F(DynamicAssetsTest, ATextureIsFreedOnlyWithItsLastReference) {
    ask("http://127.0.0.1/a/red.png", "one");
    ask("http://127.0.0.1/a/red.png", "two");
    ASSERT_TRUE(loadBatch(2));
    // This pointer keeps the old texture alive, so disposed() can still be read after the cache
    // lets go, and the new texture further down cannot turn up at the same address.
    auto texture = textures[0];

    // Takes the count from 2 to 1, which must leave the texture usable for the other holder.
    cache().removeTexture("http://127.0.0.1/a/red.png");
    EXPECT_FALSE(texture->disposed());
    EXPECT_EQ(cache().getTexture("red"), texture);

    cache().removeTexture("http://127.0.0.1/a/red.png");
    EXPECT_TRUE(texture->disposed());
    EXPECT_EQ(cache().getTexture("red"), nullptr);
    cache().removeTexture("http://127.0.0.1/a/red.png");  // nothing left to give back

    // A row drawn again gets a new texture of the file loaded before, at once and without a fetch.
    ask("http://127.0.0.1/a/red.png", "again");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(fetcher.fetches("http://127.0.0.1/a/red.png"), 1);
    EXPECT_NE(textures.back(), texture);
    EXPECT_FALSE(textures.back()->disposed());
    EXPECT_EQ(textures.back()->width(), 4);
    EXPECT_EQ(cache().references("red"), 1);
}

TEST_F(DynamicAssetsTest, AFailedNameLoadsAgainOnTheNextRequestAndAnswersEveryoneWaiting) {
    fetcher.fail("http://127.0.0.1/a/red.png");
    ask("http://127.0.0.1/a/red.png", "early");
    rt.advance(200);
    ASSERT_TRUE(
        settle([&] { return !cache().assets()->items().empty() && cache().assets()->items()[0]->failed(); }));
    // A failure answers nobody: the callback stays in the queue until a later load of the same
    // name succeeds.
    EXPECT_TRUE(answers.empty());

    fetcher.serve("http://127.0.0.1/a/red.png", pngOf(4, 3, 0xFF0000));
    // Within the address's back-off a request is not fetched.
    ask("http://127.0.0.1/a/red.png", "soon");
    rt.advance(200);
    // The new attempt is a second item in the list. It fails without reaching the fetcher, so the
    // count below stays at 1 although the file could be served by now.
    ASSERT_TRUE(settle([&] { return cache().assets()->items().size() == 2 && cache().assets()->items()[1]->failed(); }));
    EXPECT_EQ(fetcher.fetches("http://127.0.0.1/a/red.png"), 1);
    rt.advance(platform::media::Fetcher::RETRY_FIRST_MS);
    ask("http://127.0.0.1/a/red.png", "late");
    ASSERT_TRUE(loadBatch(3));
    // One successful load answers the callbacks left over from both failed attempts as well,
    // oldest first.
    EXPECT_EQ(answers, (std::vector<std::string>{"early", "soon", "late"}));
    EXPECT_EQ(fetcher.fetches("http://127.0.0.1/a/red.png"), 2);
}

TEST_F(DynamicAssetsTest, ACancelledCallbackNeverRunsNotEvenWhenAnEarlierAnswerCancelsIt) {
    DynamicAssets::RequestId second = 0;
    // Asked directly and not through ask(), since this callback must cancel a request whose id is
    // not known yet. It captures `second` by reference, and the id is filled in before the batch
    // timer can run.
    cache().getTextureByURL("http://127.0.0.1/a/red.png", [&](const std::shared_ptr<Texture>&) {
        answers.push_back("first");
        cache().cancel(second);  // the first picture's answer disposes the second picture
    });
    second = ask("http://127.0.0.1/a/red.png", "second");
    auto third = ask("http://127.0.0.1/a/blue.png", "third");
    ask("http://127.0.0.1/a/blue.png", "fourth");
    cache().cancel(third);
    ASSERT_TRUE(loadBatch(2));
    // Gives a callback that wrongly survived its cancelling a last chance to show up before the
    // answers are counted.
    rt.runPosted();
    EXPECT_EQ(answers.size(), 2u);
    // The two pictures load independently, so the test looks for each answer and asks for no order
    // between them.
    EXPECT_NE(std::find(answers.begin(), answers.end(), "first"), answers.end());
    EXPECT_NE(std::find(answers.begin(), answers.end(), "fourth"), answers.end());
    // A cancelled request must not count as a reference, or the texture would never be freed by
    // its real holders.
    EXPECT_EQ(cache().references("red"), 1);
    EXPECT_EQ(cache().references("blue"), 1);
}

TEST_F(DynamicAssetsTest, GivingBackTheLastReferenceKeepsANameOthersStillWaitFor) {
    ask("http://127.0.0.1/a/red.png", "holder");
    ASSERT_TRUE(loadBatch(1));
    // Keeps the fetch open, so that the name is still loading, with one callback waiting and no
    // reference counted, when it is given back.
    fetcher.hold("http://127.0.0.1/a/blue.png");
    ask("http://127.0.0.1/a/blue.png", "waiter");
    rt.advance(200);
    cache().removeTexture("http://127.0.0.1/a/blue.png");  // no reference to give: nothing changes
    fetcher.release("http://127.0.0.1/a/blue.png");
    ASSERT_TRUE(settle([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers.back(), "waiter");
}

}  // namespace
}  // namespace zelvo
