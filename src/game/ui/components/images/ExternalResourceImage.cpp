#include "ui/components/images/ExternalResourceImage.h"

#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

std::string ExternalResourceImage::resolve(const std::string& url) {
    if (url.empty() || url.find("://") != std::string::npos || url.front() == '/') return url;
    return ShowLoadPath::SRC_PATH + url;
}

void ExternalResourceImage::init(const std::string& url, bool isFullUrl) { ExternalImage::init(resolve(url), isFullUrl); }

}  // namespace zelvo
