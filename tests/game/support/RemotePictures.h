#pragma once
// Remote pictures for unit tests: a scripted fetcher that answers from the loop (or holds
// answers until released) and counts what was asked, and PNG files of one colour.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/BitmapData.h"
#include "platform/core/Runtime.h"
#include "platform/media/Fetcher.h"
#include "platform/media/ImageDecoder.h"
#include "support/Deadline.h"

namespace zelvo::test {

// A PNG of w x h pixels of one opaque colour (0xRRGGBB).
inline std::vector<std::uint8_t> pngOf(int w, int h, std::uint32_t rgb) {
    return platform::canvas::BitmapData(w, h, false, 0xFF000000u | rgb).encodePNG();
}

class ScriptedFetcher : public platform::media::Fetcher {
public:
    using Result = platform::media::Result<platform::media::Fetched>;

    explicit ScriptedFetcher(platform::core::Runtime& rt) : rt_(rt) {}

    // What a source answers from now on: bytes, or an I/O error when `fails`.
    void serve(const std::string& source, std::vector<std::uint8_t> bytes) { answers_[source] = std::move(bytes); }
    void fail(const std::string& source) { answers_.erase(source); }
    // Held sources answer only when released.
    void hold(const std::string& source) { held_[source]; }
    void release(const std::string& source) {
        auto pending = std::move(held_[source]);
        held_.erase(source);
        for (auto& answer : pending) answer();
    }

    int fetches(const std::string& source) const {
        auto it = counts_.find(source);
        return it == counts_.end() ? 0 : it->second;
    }
    int totalFetches() const {
        int n = 0;
        for (auto& [_, c] : counts_) n += c;
        return n;
    }

    Ticket fetch(const std::string& source, Done done) override {
        ++counts_[source];
        auto live = std::make_shared<int>(0);
        std::weak_ptr<int> weak = live;
        auto it = answers_.find(source);
        Result result = it == answers_.end()
                            ? Result(platform::media::MediaError{platform::media::MediaError::IO_ERROR, "no " + source})
                            : Result(platform::media::Fetched{it->second, 200});
        auto answer = [weak, done, result] {
            if (!weak.expired()) done(result);
        };
        if (held_.count(source)) held_[source].push_back([this, answer] { rt_.post(answer); });
        else rt_.post(answer);
        return live;
    }

private:
    platform::core::Runtime& rt_;
    std::map<std::string, std::vector<std::uint8_t>> answers_;
    std::map<std::string, std::vector<std::function<void()>>> held_;
    std::map<std::string, int> counts_;
};

// A virtual clock with a scripted fetcher and a real decoder: `settle` lets fetches and decodes
// come back without moving the clock.
class RemoteFixture : public ::testing::Test {
protected:
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::media::ImageDecoder decoder{rt, 1};
    ScriptedFetcher fetcher{rt};

    ::testing::AssertionResult settle(const std::function<bool()>& done) {
        if (rt.waitFor(done, testsupport::kEventDeadlineMs)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the loads did not end";
    }
};

}  // namespace zelvo::test
