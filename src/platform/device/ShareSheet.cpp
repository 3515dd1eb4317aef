#include "platform/device/ShareSheet.h"

namespace platform::device {

void ShareSheet::share(const std::string& subject, const std::string& text,
                       const std::shared_ptr<const platform::media::Bitmap>& picture) {
    if (!offered_) return;
    Share record{subject, text, std::nullopt};
    if (picture && !picture->empty()) record.pictureSize = std::make_pair(picture->width, picture->height);
    shares_.push_back(record);
    if (!trace_) return;
    const std::string size = record.pictureSize
                                 ? std::to_string(record.pictureSize->first) + "x" + std::to_string(record.pictureSize->second)
                                 : "none";
    trace_("share sheet: subject \"" + subject + "\" text \"" + text + "\" picture " + size);
}

}  // namespace platform::device
