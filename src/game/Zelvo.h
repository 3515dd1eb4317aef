#pragma once

#include <memory>
#include <string>

namespace zelvo {

class EmbdedSounds;

// The main application object, reached from everywhere through `zelvo()`. Here: the device class
// and the sound service; the start-up sequence grows around them.
class Zelvo {
public:
    static constexpr const char* IPHONE = "iphone";
    static constexpr const char* IPAD = "ipad";
    static constexpr const char* ANDROID = "android";

    // Registers the new object as the instance; it stays registered until it is destroyed.
    Zelvo();
    ~Zelvo();
    Zelvo(const Zelvo&) = delete;
    Zelvo& operator=(const Zelvo&) = delete;

    // The instance, or none while the application object does not exist.
    static Zelvo* zelvo();

    // The device class: "iphone", "ipad" or "android" (set once when the display starts).
    const std::string& platform() const { return platform_; }
    void platform(std::string value) { platform_ = std::move(value); }

    const std::shared_ptr<EmbdedSounds>& embdedSound() const { return embdedSound_; }

private:
    std::string platform_ = ANDROID;
    std::shared_ptr<EmbdedSounds> embdedSound_;
};

}  // namespace zelvo
