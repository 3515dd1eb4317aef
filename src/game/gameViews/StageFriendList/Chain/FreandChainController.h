#pragma once

#include <memory>

#include "gameViews/StageFriendList/Chain/ChainBlock.h"

namespace zelvo {

class AnimatedButton;

// The chain row's playing block: the partner with the chain icon left of his picture and the chat
// button right of his name. A tap opens the in-chain popup; a press on the chat button opens the
// chat and never reaches the block.
class FreandChainController : public ChainBlock {
public:
    static constexpr const char* CHAT_ATLAS = "small_320";

    void initClass(const std::shared_ptr<IPlayer>& player) override;
    void backClick(platform::display::TouchEvent& event) override;
    void createInChainPopup() override;

    const std::shared_ptr<platform::display::Image>& chainMark() const { return chainMark_; }
    const std::shared_ptr<AnimatedButton>& chatButton() const { return chat_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> chainMark_;
    std::shared_ptr<AnimatedButton> chat_;
};

}  // namespace zelvo
