#include "utils/sharing/SharingObject.h"

#include "utils/loader/AvatarLoader.h"

namespace zelvo {

namespace pj = platform::json;

void SharingObject::create(const Json& values) {
    if (!values.is_object()) return;
    if (pj::isSet(values, "title")) title_ = pj::readText(values, "title");
    if (pj::isSet(values, "description")) description_ = pj::readText(values, "description");
    if (pj::isSet(values, "url")) url_ = pj::readText(values, "url");
    if (pj::isSet(values, "image")) image_ = pj::readText(values, "image");
    if (!image_.empty()) loadImage();
}

namespace {
// A post's picture comes from the network only: an address from a server record never names a
// file of this device.
bool isWebAddress(const std::string& address) {
    return address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
}
}  // namespace

void SharingObject::loadImage() {
    // The post may be dropped before its picture comes (a result post replaced): the loader's
    // answer then finds nobody. A post that no shared pointer holds cannot be answered safely
    // and gets no picture.
    const auto owner = weak_from_this().lock();
    if (!owner || !isWebAddress(image_)) return;
    std::weak_ptr<SharingObject> weak = std::static_pointer_cast<SharingObject>(owner);
    AvatarLoader::getInstance().getResource(image_, [weak](const AvatarLoader::Content& content) {
        auto self = weak.lock();
        if (!self || !content) return;
        self->imageBitmap_ = content;
        self->dispatchEventWith(COMPLETE, false, self);
    });
}

}  // namespace zelvo
