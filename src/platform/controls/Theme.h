#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/TextFormat.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Texture.h"

namespace platform::controls {

class Button;
class DefaultListItemRenderer;
class Label;
class ScrollBar;
class TextArea;
class TextInput;

// The look a control takes when its creator gives it none: each control asks the current theme
// to style it at its first validation, and the theme fills in only what is still unset (a skin,
// a format, the scroll bars' factories), so a screen's own settings always win whenever they
// were made. The default theme draws its pictures with the native drawing layer once and
// shares them: light rounded buttons in blue, white inputs with a border that turns blue with
// the focus, thin grey scroll bars, white list rows with a rule beneath.
//
// A program installs its own theme (a subclass) with `current(theme)`; without one the default
// serves.
class Theme {
public:
    Theme();
    virtual ~Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;

    static Theme& current();
    // nullptr goes back to the default theme.
    static void current(std::shared_ptr<Theme> theme);

    virtual void styleLabel(Label& label);
    virtual void styleButton(Button& button);
    virtual void styleTextInput(TextInput& input);
    virtual void styleTextArea(TextArea& area);
    virtual void styleScrollBar(ScrollBar& bar);
    virtual void styleScrollContainer(ScrollContainer& container);
    virtual void styleItemRenderer(DefaultListItemRenderer& renderer);

    // The body text of the default look: "Arial" 14, dark grey.
    virtual canvas::TextFormat textFormat() const;

    // The default look's colours.
    static constexpr std::uint32_t BUTTON_TOP = 0x5B9BE0;
    static constexpr std::uint32_t BUTTON_BOTTOM = 0x2F6FC0;
    static constexpr std::uint32_t BUTTON_HOVER_TOP = 0x86BDF5;
    static constexpr std::uint32_t BUTTON_HOVER_BOTTOM = 0x4C8ADA;
    static constexpr std::uint32_t BUTTON_DOWN_TOP = 0x1F4F8F;
    static constexpr std::uint32_t BUTTON_DOWN_BOTTOM = 0x2C66B0;
    static constexpr std::uint32_t BUTTON_BORDER = 0x1F4F8F;
    static constexpr std::uint32_t DISABLED_TOP = 0xD6D6D6;
    static constexpr std::uint32_t DISABLED_BOTTOM = 0xBDBDBD;
    static constexpr std::uint32_t DISABLED_BORDER = 0x9E9E9E;
    static constexpr std::uint32_t DISABLED_TEXT = 0x808080;
    static constexpr std::uint32_t TEXT = 0x333333;
    static constexpr std::uint32_t PROMPT = 0x999999;
    static constexpr std::uint32_t INPUT_BORDER = 0x9E9E9E;
    static constexpr std::uint32_t FOCUS_BORDER = 0x2F6FC0;
    static constexpr std::uint32_t THUMB = 0x707070;
    static constexpr std::uint32_t TRACK = 0xDDDDDD;
    static constexpr std::uint32_t ROW = 0xFFFFFF;
    static constexpr std::uint32_t ROW_RULE = 0xDDDDDD;

protected:
    // A picture of the theme, drawn by `paint` into a `width` x `height` bitmap once and kept.
    std::shared_ptr<display::Texture> picture(const std::string& name, int width, int height,
                                              const std::function<void(canvas::Shape&)>& paint);
    // A new nine-slice image of a picture, cut by `grid`.
    std::shared_ptr<DisplayObject> nineSlice(const std::shared_ptr<display::Texture>& texture,
                                             const display::Rectangle& grid) const;

    std::shared_ptr<display::Texture> buttonPicture(const std::string& state);
    std::shared_ptr<display::Texture> inputPicture(const std::string& state);
    std::shared_ptr<display::Texture> barPicture(const std::string& part);
    std::shared_ptr<display::Texture> rowPicture();
    // A part of a scroll bar: a button that shows `texture` in every state.
    static std::shared_ptr<Button> makeBarPart(const std::shared_ptr<display::Texture>& texture);

private:
    std::map<std::string, std::shared_ptr<display::Texture>> pictures_;
};

}  // namespace platform::controls
