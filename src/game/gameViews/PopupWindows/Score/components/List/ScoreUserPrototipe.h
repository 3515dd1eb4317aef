#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class UserAvatarView;
class UserScoreInfo;

// The base of every leaderboard row (80 px high): the place (a medal for 1 to 3, else the
// number), the avatar with its amulet badge (a tap on the badge opens the amulet store at that
// amulet), the name and the separator line on the row's bottom edge. Built once by `initClass`;
// afterwards only the place, the points and the callback change.
class ScoreUserPrototipe : public platform::display::Sprite {
public:
    using CallBack = std::function<void(const std::string& facebookId)>;

    static constexpr double HEIGHT = 80;
    static constexpr double PLACE_X = 0;
    static constexpr double AVATAR_X = 60;
    static constexpr double AVATAR_Y = 10;
    static constexpr double NAME_X = 135;
    static constexpr double NAME_Y = 12;
    static constexpr double NAME_WIDTH = 200;
    // The width the rows, their highlight and the column captions share.
    static constexpr double ROW_WIDTH = 484;

    // Keeps the record and its 1-based place and builds the row.
    void initClass(std::shared_ptr<UserScoreInfo> user, int position);

    // The place: a row that shows a number shows the new one (empty for 0 or less); a medal stays.
    void numberPosition(int position);
    int numberPosition() const { return mPosition; }

    const CallBack& callBack() const { return mCallBack; }
    void callBack(CallBack fn) { mCallBack = std::move(fn); }
    const std::string& id() const { return mId; }
    void id(std::string key) { mId = std::move(key); }

    const std::shared_ptr<UserScoreInfo>& user() const { return mUser; }
    const std::shared_ptr<UserAvatarView>& avatar() const { return mAvatar; }
    const std::shared_ptr<platform::display::Image>& medal() const { return mMedal; }
    const std::shared_ptr<platform::canvas::GpuTextField>& numberText() const { return mNumberText; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameText() const { return mNameText; }
    const std::shared_ptr<platform::display::Image>& separator() const { return mLine; }

    void dispose() override;

protected:
    virtual void createComponents();
    virtual void createAvatar();
    virtual void createPlaceNumber();
    virtual void createName();
    virtual void line();

    CallBack mCallBack;
    std::shared_ptr<UserScoreInfo> mUser;
    int mPosition = 0;
    std::string mId;
    std::shared_ptr<platform::canvas::GpuTextField> mNumberText;
    std::shared_ptr<platform::canvas::GpuTextField> mNameText;
    std::shared_ptr<platform::display::Image> mLine;
    std::shared_ptr<platform::display::Image> mMedal;
    std::shared_ptr<UserAvatarView> mAvatar;
};

}  // namespace zelvo
