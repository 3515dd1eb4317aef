#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "utils/GameSprite.h"

namespace zelvo {

// The user-info block of the profile panel: the avatar, the name and the chakra strip.
class ProfileUserInfoView : public GameSprite {
public:
    static constexpr int MAX_USER_NAME_SYMBOLS = 18;

    void initClass() {}
    const std::shared_ptr<platform::canvas::GpuTextField>& tfName() const { return tfName_; }
    void tfName(std::shared_ptr<platform::canvas::GpuTextField> field) { tfName_ = std::move(field); }

    void dispose() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> tfName_;
};

}  // namespace zelvo
