#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/GameAssets.h"
#include "game/utils/connections/FakeTransport.h"
#include "platform/core/Runtime.h"
#include "platform/device/DeviceSettings.h"
#include "platform/media/Fetcher.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "utils/connections/HTTPConnect.h"

namespace zelvo::test {

// Serves files from memory, answering on the loop; a path it does not hold fails as unreadable.
class MemoryFetcher : public platform::media::Fetcher {
  public:
    Ticket fetch(const std::string& source, Done done) override {
        requested.push_back(source);
        auto ticket = std::make_shared<int>(0);
        std::weak_ptr<int> alive = ticket;
        auto it = files.find(source);
        platform::media::Result<platform::media::Fetched> result =
            it == files.end()
                ? platform::media::Result<platform::media::Fetched>(
                      platform::media::MediaError{platform::media::MediaError::IO_ERROR, "no file " + source})
                : platform::media::Result<platform::media::Fetched>(platform::media::Fetched{it->second, 0});
        platform::core::Runtime::get().post(
            [alive, done = std::move(done), result = std::move(result)]() mutable {
                if (!alive.expired()) done(std::move(result));
            });
        return ticket;
    }

    std::map<std::string, std::vector<std::uint8_t>> files;
    std::vector<std::string> requested;
};

// Sets the device's description for the length of a test.
class ScopedDevice {
  public:
    explicit ScopedDevice(const std::string& description)
        : saved_(platform::device::DeviceSettings::global()) {
        platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings(
            platform::json::Json{{"device", {{"description", description}}}}));
    }
    ~ScopedDevice() { platform::device::DeviceSettings::setGlobal(saved_); }

  private:
    platform::device::DeviceSettings saved_;
};

// The reports to the server ("LOG" commands), caught on a scripted transport.
class LogCatcher {
  public:
    struct Report {
        std::string message, category, type, priority;
    };

    // Every report sent so far, each answered so that the next one goes.
    std::vector<Report> take() {
        std::vector<Report> out;
        for (; seen_ < transport_->count(); ++seen_) {
            const auto& form = transport_->request(seen_).form;
            out.push_back({valueOf(form, "message"), valueOf(form, "category"), valueOf(form, "type"),
                           valueOf(form, "priority")});
            transport_->answer(seen_, 200, "{}");
        }
        return out;
    }
    ~LogCatcher() { transport_->failAll(); }

  private:
    std::shared_ptr<FakeTransport> transport_ = std::make_shared<FakeTransport>();
    InstalledTransport installed_{transport_};
    std::size_t seen_ = 0;
};

// A fresh GameAssets on the virtual clock, with an image decoder and the reports caught.
class AssetsFixture : public ::testing::Test {
  protected:
    AssetsFixture() { GameAssets::dropInstance(); }
    ~AssetsFixture() override {
        GameAssets::dropInstance();
        GameAssets::applicationDirectory(ZELVO_ASSETS_DIR);
    }

    // Starts the load and waits until it is announced (or the wait runs out).
    bool loadAll() {
        bool done = false;
        auto& assets = GameAssets::getInstance();
        auto id = assets.addEventListener(GameAssets::INITIALIZED, [&] { done = true; });
        assets.initialize();
        rt.waitFor([&] { return done; }, 20000);
        assets.removeEventListener(id);
        return done;
    }

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::media::ImageDecoder decoder{rt, 2};
    LogCatcher logs;
};

// The atlases of the generated art, loaded once for a test program.
class GeneratedArt : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        rt = std::make_unique<platform::core::Runtime>(platform::core::ClockKind::Virtual);
        decoder = std::make_unique<platform::media::ImageDecoder>(*rt, 4);
        fetcher = std::make_unique<platform::media::StandardFetcher>(*rt);
        GameAssets::dropInstance();
        logs = std::make_unique<LogCatcher>();
        bool done = false;
        auto& assets = GameAssets::getInstance();
        assets.addEventListener(GameAssets::INITIALIZED, [&] { done = true; });
        assets.initialize();
        rt->waitFor([&] { return done; }, 60000);
        ASSERT_TRUE(done) << "the generated atlases did not load from " << GameAssets::applicationDirectory();
        assets.removeEventListeners();
    }
    static void TearDownTestSuite() {
        GameAssets::dropInstance();
        logs.reset();
        fetcher.reset();
        decoder.reset();
        rt.reset();
    }

    static inline std::unique_ptr<platform::core::Runtime> rt;
    static inline std::unique_ptr<platform::media::ImageDecoder> decoder;
    static inline std::unique_ptr<platform::media::StandardFetcher> fetcher;
    static inline std::unique_ptr<LogCatcher> logs;
};

}  // namespace zelvo::test
