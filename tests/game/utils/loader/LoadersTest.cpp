// The picture loader by full URL (BaseLoader, AvatarLoader) and the shared raw-file queue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/support/RemotePictures.h"
#include "utils/loader/AvatarLoader.h"
#include "utils/loader/BatchLoaderWrapper.h"

namespace zelvo {
namespace {

using test::pngOf;

const std::string kAvatar = "http://127.0.0.1/graph/100/picture?width=80&height=80";

class BaseLoaderTest : public test::RemoteFixture {
protected:
    // Earlier tests of the program may have left pictures in the loader's queue (share posts load
    // theirs through it): every case starts on a loader of its own.
    void SetUp() override {
        AvatarLoader::dropInstance();
        fetcher.serve(kAvatar, pngOf(5, 5, 0x336699));
    }
    void TearDown() override { AvatarLoader::dropInstance(); }

    BaseLoader& loader() { return AvatarLoader::getInstance(); }
    BaseLoader::RequestId ask(const std::string& who) {
        return loader().getResource(kAvatar, [this, who](const BaseLoader::Content& c) {
            answers.push_back(who);
            contents.push_back(c);
        });
    }
    bool allEnded() {
        auto& items = loader().resourceQueue()->items();
        return std::all_of(items.begin(), items.end(), [](auto& i) { return i->ended(); });
    }

    std::vector<std::string> answers;
    std::vector<BaseLoader::Content> contents;
};

TEST_F(BaseLoaderTest, TheFirstCompletionAnswersEveryRequesterAndACompletedUrlAtOnce) {
    fetcher.hold(kAvatar);
    ask("a");
    ask("b");  // the first load still runs: the second requester waits for it
    EXPECT_EQ(loader().resourceQueue()->items().size(), 1u);
    EXPECT_EQ(fetcher.fetches(kAvatar), 1);
    fetcher.release(kAvatar);
    ASSERT_TRUE(settle([&] { return allEnded(); }));
    EXPECT_EQ(answers, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(contents[0], contents[1]);  // one content object for all
    EXPECT_EQ(contents[0]->width, 5);

    EXPECT_EQ(ask("c"), 0u);  // answered inside the call, nothing fetched
    EXPECT_EQ(answers.back(), "c");
    EXPECT_EQ(fetcher.fetches(kAvatar), 1);
    EXPECT_EQ(AvatarLoader::getInstance().resourceQueue()->name(), AvatarLoader::NAME);
}

TEST_F(BaseLoaderTest, AFailureDropsItsRequestersAndALaterRequestRetries) {
    fetcher.fail(kAvatar);
    ask("lost");
    ASSERT_TRUE(settle([&] { return allEnded(); }));
    rt.runPosted();
    EXPECT_TRUE(answers.empty());

    fetcher.serve(kAvatar, pngOf(5, 5, 0x336699));
    // Within the failed address's back-off a request is answered by nothing and fetches nothing.
    ask("too soon");
    ASSERT_TRUE(settle([&] { return allEnded(); }));
    rt.runPosted();
    EXPECT_EQ(fetcher.fetches(kAvatar), 1);
    rt.advance(platform::media::Fetcher::RETRY_FIRST_MS);
    ask("retry");
    ASSERT_TRUE(settle([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers, (std::vector<std::string>{"retry"}));
    ask("after the retry");  // the completed retry is the cache, though the earliest load failed
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(fetcher.fetches(kAvatar), 2);
}

// Requests while an address is in flight, and while it fails again and again (within its
// back-off): the queue holds one load of the address, whatever the number of requests.
TEST_F(BaseLoaderTest, ManyRequestsOfOneAddressKeepOneLoadOfIt) {
    const auto loadsOf = [&] {
        std::size_t n = 0;
        for (const auto& item : loader().resourceQueue()->items()) n += item->url() == kAvatar ? 1 : 0;
        return n;
    };
    fetcher.hold(kAvatar);
    for (int i = 0; i < 500; ++i) ask("waiting " + std::to_string(i));
    EXPECT_EQ(loadsOf(), 1u);
    EXPECT_EQ(fetcher.fetches(kAvatar), 1);
    fetcher.release(kAvatar);
    ASSERT_TRUE(settle([&] { return answers.size() == 500; }));
    EXPECT_EQ(answers.front(), "waiting 0");
    EXPECT_EQ(answers.back(), "waiting 499");

    const std::string failing = "http://127.0.0.1/graph/200/picture?width=80&height=80";
    fetcher.fail(failing);
    answers.clear();
    for (int i = 0; i < 500; ++i) {
        loader().getResource(failing, [this](const BaseLoader::Content&) { answers.push_back("failing"); });
        if (i % 50 == 0) {
            ASSERT_TRUE(settle([&] { return allEnded(); }));
        }
    }
    ASSERT_TRUE(settle([&] { return allEnded(); }));
    rt.runPosted();
    EXPECT_TRUE(answers.empty());
    std::size_t failingLoads = 0;
    for (const auto& item : loader().resourceQueue()->items()) failingLoads += item->url() == failing ? 1 : 0;
    EXPECT_EQ(failingLoads, 1u) << "a failed load is replaced by the next one";
    EXPECT_EQ(loadsOf(), 1u) << "the completed address stays the cache";
}

TEST_F(BaseLoaderTest, ACancelledRequesterHearsNothing) {
    auto gone = ask("gone");
    ask("stays");
    loader().cancel(gone);
    ASSERT_TRUE(settle([&] { return allEnded(); }));
    rt.runPosted();
    EXPECT_EQ(answers, (std::vector<std::string>{"stays"}));
}

class BatchLoaderWrapperTest : public test::RemoteFixture {
protected:
    void TearDown() override { BatchLoaderWrapper::dropInstance(); }
};

TEST_F(BatchLoaderWrapperTest, EachLoadAnswersItsOwnCallerOnceUnlessCancelled) {
    fetcher.serve("http://127.0.0.1/amb/fire.amb", {1, 2, 3});
    auto& wrapper = BatchLoaderWrapper::getInstance();
    std::vector<std::string> heard;
    auto handler = [&](const char* what) {
        return [&heard, what](const std::shared_ptr<platform::media::LoadItem>& load) {
            heard.push_back(std::string(what) + ":" + (load->bytes() ? std::to_string(load->bytes()->size()) : "-"));
        };
    };
    wrapper.loadAMB("http://127.0.0.1/amb/fire.amb", handler("done"), handler("error"));
    wrapper.loadAMB("http://127.0.0.1/amb/none.amb", handler("done"), handler("error"));
    auto cancelled = wrapper.loadAMB("http://127.0.0.1/amb/fire.amb", handler("cancelled"), handler("cancelled"));
    wrapper.cancel(cancelled);
    ASSERT_TRUE(settle([&] { return heard.size() == 2; }));
    rt.runPosted();
    EXPECT_EQ(heard, (std::vector<std::string>{"done:3", "error:-"}));
    EXPECT_TRUE(wrapper.getContent("http://127.0.0.1/amb/fire.amb")->loaded());
}

}  // namespace
}  // namespace zelvo
