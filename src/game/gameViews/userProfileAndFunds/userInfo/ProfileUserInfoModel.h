#pragma once

#include <memory>

namespace zelvo {

class ProfileUserInfoView;

// The user-info block's model: it holds the view and nothing else.
class ProfileUserInfoModel {
public:
    void initClass(const std::shared_ptr<ProfileUserInfoView>& view) { view_ = view; }
    const std::shared_ptr<ProfileUserInfoView>& view() const { return view_; }
    void dispose() { view_.reset(); }

private:
    std::shared_ptr<ProfileUserInfoView> view_;
};

}  // namespace zelvo
