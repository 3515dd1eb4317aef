/*
 * Builds the chat window from its parts at fixed positions and takes them apart again.
 * createComponents adds the children from back to front and leaves the input to createInput, which
 * also starts loading the input's background picture. That picture may arrive at any later time,
 * so its callback checks that the window and the input still exist. The view has to be owned by a
 * shared pointer before createComponents runs, because the callback is given a weak pointer to it.
 */
#include "gameViews/StageFriendList/Chat/ChatView.h"

#include "gameViews/StageFriendList/Chat/ButtonPin.h"
#include "gameViews/StageFriendList/Chat/ChatText.h"
#include "gameViews/StageFriendList/FriendsPopUps/ButtonForPopup.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "ui/components/input/StyledInput.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/LoaderForTest.h"
#include "utils/WeakSelf.h"
#include "utils/baseComponents/KeyboardController.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
// The same margin applies left and right: the separator and the conversation start at x 10 and,
// being 200 px wide, end at 210 of the window's 220.
constexpr double MARGIN = 10;
constexpr double TITLE_Y = 10;
constexpr double LINE_Y = 36;
constexpr double LINE_HEIGHT = 2;
// Measured from the right edge to the button's left side: 220 - 33 puts the close button at x 187
// and so the pin at 159.
constexpr double CLOSE_FROM_RIGHT = 33;
constexpr double CLOSE_Y = 5;
// The pin's pictures are 24 px wide; it stands 4 px left of the close button.
constexpr double PIN_FROM_CLOSE = 28;
constexpr double TEXT_Y = 44;
// The conversation ends at 44 + 210 = 254, which leaves 8 px above the input; the input ends at
// 288, 12 px above the window's bottom. A change to the height of ChatText has to be matched here.
constexpr double INPUT_Y = 262;
// SEND starts at 10 + 145 + 5 = 160 and, 50 px wide, ends at 210, in line with the conversation's
// right edge.
constexpr double SEND_GAP = 5;
constexpr double INPUT_FONT_SIZE = 12;
}  // namespace

ChatView::ChatView() = default;

ChatView::~ChatView() = default;

void ChatView::createComponents(bool isPinned) {
    // back_ marks the window as built, so a second call adds nothing.
    if (back_ || disposed()) return;
    if (auto back = MainTextureUI::Scale9ImageByName(MainTextureUI::PEOPLE_POPUP)) {
        back->width(WIDTH);
        back->height(HEIGHT);
        back_ = back;
    } else {
        // An empty sprite stands in when the picture is not available. It keeps back_ set, which
        // the check at the top relies on, and the other parts are placed without regard to it.
        back_ = std::make_shared<pd::Sprite>();
    }
    addChild(back_);

    title_ = std::make_shared<platform::canvas::GpuTextField>(120, 22, "Chat");
    InterfaceVars::setTextFieldStyle(*title_, InterfaceVars::CHAT_FONT1);
    title_->x(MARGIN + 5);
    title_->y(TITLE_Y);
    title_->touchable(false);
    addChild(title_);

    line_ = std::make_shared<ExternalResourceImage>();
    line_->scaledWidth(WIDTH - 2 * MARGIN);
    line_->scaledHeight(LINE_HEIGHT);
    line_->x(MARGIN);
    line_->y(LINE_Y);
    line_->touchable(false);
    line_->init(ShowLoadPath::CHAT_LINE, true);
    addChild(line_);

    close_ = std::make_shared<AnimatedButton>();
    close_->atlas(ButtonPin::ATLAS);
    close_->initClass(ShowLoadPath::SmallPopupButtonClose());
    close_->stopTouchEvent(true);
    close_->stopPropagation(true);
    close_->x(WIDTH - CLOSE_FROM_RIGHT);
    close_->y(CLOSE_Y);
    addChild(close_);

    pin_ = std::make_shared<ButtonPin>(isPinned);
    // Placed relative to the close button, so the button's x must be set before this.
    pin_->x(close_->x() - PIN_FROM_CLOSE);
    pin_->y(CLOSE_Y + 2);
    addChild(pin_);

    chatText_ = std::make_shared<ChatText>();
    chatText_->initClass();
    chatText_->x(MARGIN);
    chatText_->y(TEXT_Y);
    addChild(chatText_);

    createInput();

    send_ = std::make_shared<ButtonForPopup>(SEND_WIDTH, "SEND");
    send_->stopTouchEvent(true);
    send_->stopPropagation(true);
    send_->x(MARGIN + INPUT_WIDTH + SEND_GAP);
    send_->y(INPUT_Y - 1);
    addChild(send_);
}

void ChatView::createInput() {
    input_ = std::make_shared<StyledInput>(INPUT_FONT_SIZE);
    input_->width(INPUT_WIDTH);
    input_->height(INPUT_HEIGHT);
    input_->x(MARGIN);
    input_->y(INPUT_Y);
    addChild(input_);
    // The input's background comes from the image server, the same picture in every state.
    inputSkinLoader_ = std::make_shared<LoaderForTest>();
    inputSkinLoader_->loadTexture(ShowLoadPath::CHAT_TEXT_INPUT,
                                  [weak = std::weak_ptr<ChatView>(sharedSelf(*this))](const std::shared_ptr<pd::Texture>& texture) {
                                      const auto self = weak.lock();
                                      // Without a texture the input keeps the skins it already
                                      // has.
                                      if (!self || self->disposed() || !self->input_ || !texture) return;
                                      // Each state gets an image of its own over the shared
                                      // texture, since a display object can have only one parent.
                                      auto skin = [&texture] {
                                          auto image = std::make_shared<pd::Image>(texture);
                                          image->width(INPUT_WIDTH);
                                          image->height(INPUT_HEIGHT);
                                          return image;
                                      };
                                      self->input_->backgroundSkin(skin());
                                      self->input_->backgroundDisabledSkin(skin());
                                      self->input_->backgroundFocusedSkin(skin());
                                  });
}

void ChatView::dispose() {
    if (disposed()) return;
    // With the window gone nothing is typed any more: the arrow keys spin again.
    KeyboardController::sWriteChat = false;
    // Cancelled before the parts go, so that no picture is delivered to an input being taken
    // apart.
    if (inputSkinLoader_) inputSkinLoader_->cancel();
    inputSkinLoader_.reset();
    if (close_) close_->dispose();
    if (pin_) pin_->dispose();
    if (chatText_) chatText_->dispose();
    if (input_) input_->dispose();
    if (send_) send_->dispose();
    if (line_) line_->dispose();
    if (title_) title_->dispose();
    // The pointers are emptied after the parts are disposed, so the accessors return null from
    // here on.
    close_.reset();
    pin_.reset();
    chatText_.reset();
    input_.reset();
    send_.reset();
    line_.reset();
    title_.reset();
    back_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
