/*
 * Draws the conversation as a column of separate text fields inside a vertical scroller. Setting a
 * list through textArray clears the column and redraws it, while addText pushes to the list and
 * draws just the new paragraph. Both paths go through appendParagraph and end in a delayed jump to
 * the bottom. The list is held by shared pointer, so a line added here also reaches the other
 * holders of that list. initClass has to come first, because nothing is drawn without the content
 * sprite it makes.
 */
#include "gameViews/StageFriendList/Chat/ChatText.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/canvas/HtmlText.h"
#include "platform/controls/ScrollContainer.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "ui/components/list/ScoreScrollBar.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"
#include "utils/wrappers/ScrollTextControls.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pc = platform::controls;
using platform::canvas::GpuTextField;

namespace {
// The paragraphs leave room for the scroll bar at the right.
constexpr double BAR_ROOM = 12;
}  // namespace

ChatText::ChatText() = default;

ChatText::~ChatText() = default;

void ChatText::initClass() {
    // A second call must not add another scroller or register this text twice.
    if (scroller_ || disposed()) return;
    scroller_ = std::make_shared<pc::ScrollContainer>();
    scroller_->width(WIDTH);
    scroller_->height(HEIGHT);
    scroller_->horizontalScrollPolicy(pc::ScrollPolicy::Off);
    scroller_->interactionMode(pc::ScrollInteractionMode::TouchAndScrollBars);
    scroller_->hasElasticEdges(false);
    scroller_->verticalScrollBarFactory(
        ScoreScrollBar::factory(MainTextureUI::CHAT_SCROLL_THUMB, MainTextureUI::CHAT_SCROLL_TRACK));
    content_ = std::make_shared<platform::display::Sprite>();
    scroller_->content(content_);
    addChild(scroller_);
    ScrollTextControls::getInstance().register_(sharedSelf(*this));
}

void ChatText::textArray(std::shared_ptr<History> lines) {
    textArray_ = std::move(lines);
    updateText();
}

void ChatText::addText(const std::string& text, bool me) {
    if (disposed()) return;
    if (!textArray_) textArray_ = std::make_shared<History>();
    textArray_->push_back(ChatEntry{text, me});
    appendParagraph(textArray_->back(), true);
    jumpToBottomLater();
}

void ChatText::updateText() {
    if (disposed()) return;
    clearShown();
    // A null list simply leaves the view empty.
    if (textArray_)
        for (const auto& entry : *textArray_) appendParagraph(entry, false);
    jumpToBottomLater();
}

std::string ChatText::label(const ChatEntry& entry) {
    if (entry.me) return "Me:";
    std::string name;
    // The name is looked up at drawing time and is not part of the entry, so a redraw labels old
    // partner lines with the current partner. An opponent named "Ann" gives "Ann:"; no chain or no
    // opponent gives just ":".
    if (const auto chain = GameStorage::getInstance().chainStorage()->getChainWithOpponent())
        if (const auto& partner = chain->opponent()) name = partner->name();
    return name + ":";
}

std::string ChatText::paragraph(const ChatEntry& entry, bool boldLabel) {
    // Label and text are escaped before the bold tags go around the label; escaping the finished
    // string would show the tags as text.
    const std::string shownLabel = platform::canvas::escapeHtml(label(entry));
    return (boldLabel ? "<b>" + shownLabel + "</b>" : shownLabel) + " " + platform::canvas::escapeHtml(entry.text);
}

std::vector<std::string> ChatText::shownParagraphs() const {
    std::vector<std::string> out;
    out.reserve(paragraphs_.size());
    for (const auto& field : paragraphs_) out.push_back(field->text());
    return out;
}

void ChatText::clearShown() {
    for (const auto& field : paragraphs_) {
        field->removeFromParent();
        field->dispose();
    }
    paragraphs_.clear();
    // The next paragraph starts at the top again; a leftover value would leave a gap above it.
    contentBottom_ = 0;
    if (scroller_) scroller_->readjustLayout();
}

void ChatText::appendParagraph(const ChatEntry& entry, bool boldLabel) {
    if (!content_) return;
    auto field = std::make_shared<GpuTextField>(WIDTH - BAR_ROOM, FONT_SIZE, "", platform::canvas::Fonts::ARIAL,
                                                FONT_SIZE, entry.me ? ME_COLOR : NOT_ME_COLOR);
    field->isHtmlText(true);
    field->hAlign(platform::canvas::TextAlign::Left);
    field->vAlign(platform::canvas::VerticalAlign::Top);
    field->autoSize(platform::canvas::TextFieldAutoSize::Vertical);
    // No line longer than the view shows at once: a longer message is cut to those lines.
    StringUtils::fitText(field.get(), paragraph(entry, boldLabel), HEIGHT);
    field->touchable(false);
    field->y(contentBottom_);
    // Read only after the text is fitted, since the field sizes itself vertically to its text.
    // After paragraphs of 15 and 30 px the next one is placed at y 45.
    contentBottom_ += field->height();
    content_->addChild(field);
    paragraphs_.push_back(field);
    // The line as the player reads it: the label, a space and the text, all plain characters.
    DebugTrace::write("chat: shows \"" + label(entry) + " " + entry.text + "\"" + (boldLabel ? ", label bold" : ""));
    scroller_->readjustLayout();
}

void ChatText::jumpToBottomLater() {
    // A view closed before the jump takes its handle with it: the jump is skipped.
    jump_ = platform::core::TimeoutHandle(JUMP_DELAY_MS, whileAlive(*this, [this] {
        // The maximum is read when the timer fires, so lines added during the delay are counted
        // too.
        if (scroller_) scroller_->verticalScrollPosition(scroller_->maxVerticalScrollPosition());
    }));
}

void ChatText::dispose() {
    if (disposed()) return;
    jump_.cancel();
    ScrollTextControls::getInstance().unregister(sharedSelf(*this));
    // Runs while the scroller still exists, because it detaches the fields and then readjusts the
    // scroller's layout.
    clearShown();
    if (scroller_) scroller_->dispose();
    scroller_.reset();
    content_.reset();
    textArray_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
