/*
 * Wires a tap to the device's share sheet and gives the label an HTML renderer. The constructor
 * registers the tap listener and hides the button; `dispose` removes the fade and the listener
 * before the base class is disposed.
 */
#include "gameViews/invite/MainInviteButton.h"

#include "Zelvo.h"
#include "platform/display/Director.h"
#include "utils/sharing/SharingObject.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {

MainInviteButton::MainInviteButton() {
    label(LABEL);
    tapped_ = addEventListener(TRIGGERED, [this] { share(); });
    alpha(0);
    visible(false);
}

BaseButton::LabelLook MainInviteButton::labelLook() const {
    return fieldLook(0xFFFFFF, 0x8B837B, false, platform::canvas::TextAlign::Center);
}

platform::controls::Label::TextRendererFactory MainInviteButton::getLabelFactory() {
    // The plain factory is made once and wrapped, so each renderer it yields is switched to HTML,
    // which the `<br>` and `<font>` tags in `LABEL` need.
    auto plain = labelFactoryOf(startingFormat(), false);
    return [plain] {
        auto renderer = plain();
        renderer->isHTML(true);
        return renderer;
    };
}

void MainInviteButton::shareInvitation() {
    // Looked up at each tap, so a post that arrives after the button was made is still found.
    const auto post = SharingObjectManager::getInstance().getSharingObject(POST_ID);
    if (!post) return;
    Zelvo* app = Zelvo::zelvo();
    if (!app) return;
    app->shareSheet().share(post->title(), post->description() + "\n" + post->url(), post->imageBitmap());
}

void MainInviteButton::dispose() {
    // The reveal's fade runs on the director's juggler: none reaches a freed button.
    if (auto* director = platform::display::Director::current()) director->juggler().removeTweens(this);
    removeEventListener(tapped_);
    tapped_ = 0;
    SmallPurpleButton::dispose();
}

}  // namespace zelvo
