#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::controls {
class ScrollContainer;
}

namespace zelvo {

// One line of the conversation: the text as it was sent or received, and whether the player
// wrote it.
struct ChatEntry {
    std::string text;
    bool me = false;
};

// The conversation inside the chat window: a scrolling rich text of one paragraph per line,
// "Me:" or the partner's name and a colon, then the text, both written as plain characters (a
// "<", ">" or "&" shows as typed). The player's lines are drawn in #333399, the partner's in
// black, Arial 12 px. Each paragraph is rasterised once, when it is added; scrolling and frames
// draw the pictures only. The view is one of the scrolling texts that popups hide
// (ScrollTextControls) while it lives.
class ChatText : public platform::display::Sprite {
public:
    using History = std::vector<ChatEntry>;

    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 210;
    static constexpr double FONT_SIZE = 12;
    static constexpr std::uint32_t ME_COLOR = 0x333399;
    static constexpr std::uint32_t NOT_ME_COLOR = 0x000000;
    // After a change the view jumps to its bottom this much later.
    static constexpr std::int64_t JUMP_DELAY_MS = 100;

    ChatText();
    ~ChatText() override;

    // Builds the scrolling view and joins the scrolling texts.
    void initClass();
    // The list shown and appended to; setting it redraws the whole conversation.
    const std::shared_ptr<History>& textArray() const { return textArray_; }
    void textArray(std::shared_ptr<History> lines);
    // Appends a line to the list and one paragraph to what is shown, its label in bold.
    void addText(const std::string& text, bool me);
    // Draws every line of the list afresh, the labels in normal weight.
    void updateText();

    // A paragraph's markup: the label and the text escaped, the label bold when asked.
    static std::string paragraph(const ChatEntry& entry, bool boldLabel);
    // The label of a line: "Me:", or the current chain partner's name and a colon.
    static std::string label(const ChatEntry& entry);

    // What is shown: one markup text per paragraph, in order.
    std::vector<std::string> shownParagraphs() const;
    const std::vector<std::shared_ptr<platform::canvas::GpuTextField>>& paragraphs() const { return paragraphs_; }
    const std::shared_ptr<platform::controls::ScrollContainer>& scroller() const { return scroller_; }
    bool jumpPending() const { return jump_.pending(); }

    void dispose() override;

private:
    void clearShown();
    void appendParagraph(const ChatEntry& entry, bool boldLabel);
    void jumpToBottomLater();

    std::shared_ptr<History> textArray_;
    std::shared_ptr<platform::controls::ScrollContainer> scroller_;
    std::shared_ptr<platform::display::Sprite> content_;
    std::vector<std::shared_ptr<platform::canvas::GpuTextField>> paragraphs_;
    double contentBottom_ = 0;
    platform::core::TimeoutHandle jump_;
};

}  // namespace zelvo
