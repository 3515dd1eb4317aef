#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "ui/components/list/BaseItemRender.h"

namespace zelvo {

class Amulet;
class CollectButton;
class IAmulet;
class IGift;
class UserAvatarView;

// A row of the received-gifts window for a talisman: the sender's avatar (with the amulet he
// wears as its badge), his name cut to 200 px with the row's line under it, the gifted talisman
// and the Collect button, over a separator line. Collect works once: the row drops its handler,
// shows the button disabled and reports "collect" with its transaction id. The derived rows
// change the line, the label and the picture in their constructors.
//
// A gift without a sender shows the default avatar and an empty name, and can be collected.
class CollectGiftItemRender : public BaseItemRender {
public:
    static constexpr const char* COLLECT = "collect";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* LINE_GIFT = "sent you a gift";
    static constexpr const char* LABEL_COLLECT = "Collect";

    static constexpr double ROW_WIDTH = 800;
    static constexpr double NAME_WIDTH = 200;
    static constexpr double BUTTON_WIDTH = 150;
    static constexpr double BUTTON_HEIGHT = 40;
    static constexpr double AVATAR_X = 20;
    static constexpr double AVATAR_Y = 14;
    static constexpr double NAME_X = 100;
    static constexpr double ROW_HEIGHT = 90;
    // The picture's spot: 100 by 70 from x 410.
    static constexpr double PICTURE_X = 410;
    static constexpr double PICTURE_BOX_WIDTH = 100;
    static constexpr double PICTURE_BOX_HEIGHT = 70;
    static constexpr double BUTTON_X = 610;
    static constexpr double BUTTON_Y = 25;
    static constexpr double LINE_Y = 88;

    CollectGiftItemRender();

    // The display record of the gift: type, avatar, name, facebook_id (when the sender has one),
    // transaction_id; the gifted talisman (talisman gifts only) and the sender's worn amulet.
    void parseData(const IGift& gift);
    using BaseItemRender::parseData;

    int transactionId() const;
    // Nothing: a row is collectable from the start.
    void activate() {}
    // Shows the Collect button disabled.
    void deactivate();
    // Shows the Collect button disabled; the row stays.
    void destroyAnimated() { deactivate(); }
    // Whether Collect can still be tapped.
    bool collectable() const { return collectable_; }
    // Taps Collect (what a touch on the enabled button does).
    void collect();

    const std::string& line() const { return line_; }
    const std::string& buttonLabel() const { return buttonLabel_; }
    const std::shared_ptr<IAmulet>& giftAmulet() const { return giftAmulet_; }
    const std::shared_ptr<UserAvatarView>& avatar() const { return avatar_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameField() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& lineField() const { return lineField_; }
    const std::shared_ptr<CollectButton>& button() const { return button_; }
    // The picture shown: an `Amulet`, the silver coins, or none.
    const std::shared_ptr<platform::display::DisplayObject>& picture() const { return picture_; }

    void dispose() override;

protected:
    void createComponents() override;
    // The row's picture, or none: the gifted talisman at its middle size, not touchable.
    virtual std::shared_ptr<platform::display::DisplayObject> createPicture();

    std::string line_ = LINE_GIFT;
    std::string buttonLabel_ = LABEL_COLLECT;

private:
    std::shared_ptr<IAmulet> giftAmulet_;
    std::shared_ptr<IAmulet> senderAmulet_;
    std::shared_ptr<UserAvatarView> avatar_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> lineField_;
    std::shared_ptr<platform::display::DisplayObject> picture_;
    std::shared_ptr<CollectButton> button_;
    std::shared_ptr<platform::display::DisplayObject> separator_;
    bool collectable_ = true;
};

}  // namespace zelvo
