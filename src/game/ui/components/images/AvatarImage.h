#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/components/images/ExternalImage.h"
#include "utils/loader/AvatarLoader.h"

namespace zelvo {

// A player's picture: fetched by its full URL through the avatar loader (or, with isFullUrl,
// through the texture cache like any remote picture). The pictures of one avatar address share
// the texture made from it, which the last of them frees. Avatars are never flattened. A failed
// load leaves what was shown (nothing, or the default avatar).
class AvatarImage : public ExternalImage {
public:
    void init(const std::string& url, bool isFullUrl = false) override;
    // Shows the default avatar under whatever loads later; the picture is not marked started.
    void assetDefault();
    // A drawn shape that masks the avatar in the mask object's place, but only when a mask
    // object is set as well (`setMask`); without one it is not applied.
    const std::shared_ptr<platform::display::DisplayObject>& canvasMask() const { return _canvasMask; }
    void canvasMask(std::shared_ptr<platform::display::DisplayObject> mask) { _canvasMask = std::move(mask); }
    void clear() override;
    void dispose() override;

protected:
    bool flattens() const override { return false; }
    std::shared_ptr<platform::display::DisplayObject> pictureMask() const override {
        return maskObject && _canvasMask ? _canvasMask : maskObject;
    }

private:
    void cancelLoad();
    // The textures made from loaded avatars belong to this picture alone.
    void freeOwnTextures();

    std::shared_ptr<platform::display::DisplayObject> _canvasMask;
    IBaseResourceLoader::RequestId request_ = 0;
    // The avatar textures this picture holds, by address.
    std::vector<std::pair<std::string, std::shared_ptr<platform::display::Texture>>> ownTextures_;
};

}  // namespace zelvo
