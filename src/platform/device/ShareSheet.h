#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "platform/media/Bitmap.h"

namespace platform::device {

// The device's native share sheet, as a stand-in: it is offered where the social-network SDK
// stand-in is supported, shows nothing on Linux, and records every share (subject, plain text and
// the picture's size, or none) for tests; each share is also handed to the trace sink as one line.
class ShareSheet {
public:
    struct Share {
        std::string subject;
        std::string text;
        // The picture's width and height; none when the share carried no picture.
        std::optional<std::pair<int, int>> pictureSize;
    };
    using Trace = std::function<void(const std::string& line)>;

    explicit ShareSheet(bool offered = true) : offered_(offered) {}

    bool isSupported() const { return offered_; }
    void offered(bool on) { offered_ = on; }

    // Opens the sheet with a subject, a plain text and a picture (or none). Not offered: nothing.
    void share(const std::string& subject, const std::string& text,
               const std::shared_ptr<const platform::media::Bitmap>& picture = nullptr);

    const std::vector<Share>& shares() const { return shares_; }
    void clear() { shares_.clear(); }
    // Where each share is written as a line ("share sheet: ..."); none writes nothing.
    void trace(Trace sink) { trace_ = std::move(sink); }

private:
    bool offered_;
    std::vector<Share> shares_;
    Trace trace_;
};

}  // namespace platform::device
