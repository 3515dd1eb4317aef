#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/GameAssets.h"
#include "platform/core/Runtime.h"
#include "platform/device/DeviceSettings.h"
#include "platform/media/Fetcher.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "utils/connections/Log.h"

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

// A fresh GameAssets on the virtual clock, with an image decoder; the log queue starts empty.
class AssetsFixture : public ::testing::Test {
  protected:
    AssetsFixture() {
        GameAssets::destroyInstance();
        Log::takePending();
    }
    ~AssetsFixture() override {
        GameAssets::destroyInstance();
        GameAssets::applicationDirectory(ZELVO_ASSETS_DIR);
        Log::takePending();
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
};

// The atlases of the generated art, loaded once for a test program.
class GeneratedArt : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        rt = std::make_unique<platform::core::Runtime>(platform::core::ClockKind::Virtual);
        decoder = std::make_unique<platform::media::ImageDecoder>(*rt, 4);
        fetcher = std::make_unique<platform::media::StandardFetcher>(*rt);
        GameAssets::destroyInstance();
        Log::takePending();
        bool done = false;
        auto& assets = GameAssets::getInstance();
        assets.addEventListener(GameAssets::INITIALIZED, [&] { done = true; });
        assets.initialize();
        rt->waitFor([&] { return done; }, 60000);
        ASSERT_TRUE(done) << "the generated atlases did not load from " << GameAssets::applicationDirectory();
        assets.removeEventListeners();
    }
    static void TearDownTestSuite() {
        GameAssets::destroyInstance();
        fetcher.reset();
        decoder.reset();
        rt.reset();
        Log::takePending();
    }

    static inline std::unique_ptr<platform::core::Runtime> rt;
    static inline std::unique_ptr<platform::media::ImageDecoder> decoder;
    static inline std::unique_ptr<platform::media::StandardFetcher> fetcher;
};

}  // namespace zelvo::test
