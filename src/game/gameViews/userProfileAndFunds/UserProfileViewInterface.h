#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"

namespace zelvo {

class ZelvoInfoView;

// What the profile panel's controller and the flying points use of the panel's view.
class UserProfileViewInterface {
public:
    virtual ~UserProfileViewInterface() = default;
    // The Zelvo line's view; the flying points aim at it and its icon.
    virtual std::shared_ptr<ZelvoInfoView> zelvoInfo() const = 0;
    virtual void addUserInfo(const std::shared_ptr<platform::display::DisplayObject>& view) = 0;
    virtual void addZelvoInfo(const std::shared_ptr<ZelvoInfoView>& view) = 0;
    virtual void addSilverInfo(const std::shared_ptr<platform::display::DisplayObject>& view) = 0;
};

}  // namespace zelvo
