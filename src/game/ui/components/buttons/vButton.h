#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/controls/Label.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "utils/components/buttonStates/TextStatesForButton.h"
#include "utils/components/buttonStates/TextureStatesForButton.h"

namespace zelvo {

// The view of a state button: one picture and one text label per state, a state shown by the
// alpha of its picture and label (alpha 0 hides it; values outside 0..1 draw as 0 or 1).
// Pictures are made for the states that have one, in the order up, down, over, disabled,
// choosen; a state's label is made the first time it is shown or hidden, above every picture.
// Every text setting restyles the labels made so far.
class vButton : public platform::display::Sprite {
public:
    using FilterMap = std::map<std::string, std::shared_ptr<platform::display::FragmentFilter>>;

    enum State { UP, DOWN, OVER, DISABLED, CHOOSEN, STATE_COUNT };
    // "up", "down", "over", "disabled", "choosen".
    static const char* stateName(int state);

    vButton();

    void initClass() {}
    // One picture per present texture, stretched to the width and height that are set; then
    // every present state hidden and up shown.
    virtual void createStates(const TextureStatesForButton& states);

    void allHide();
    void stateUp(double alpha = 1) { showState(UP, alpha); }
    void stateDown(double alpha = 1) { showState(DOWN, alpha); }
    void stateOver(double alpha = 1) { showState(OVER, alpha); }
    void stateDisabled(double alpha = 1) { showState(DISABLED, alpha); }
    void stateChoosen(double alpha = 1) { showState(CHOOSEN, alpha); }

    void scaleRectangle(std::optional<platform::display::Rectangle> rect) { scaleRect_ = rect; }
    void currentWidth(std::optional<double> w) { width_ = w; }
    void currentHeight(std::optional<double> h) { height_ = h; }

    void text(const std::string& value);
    void fontColor(const TextStatesForButton& colors);
    void fontX(double v);
    void fontY(double v);
    void fontWidth(double v);
    void fontSize(double v);
    void fontName(const std::string& v);
    void fontHalign(const std::string& v);
    void fontValign(const std::string& v);
    void fontFilters(FilterMap filters);
    void fontBold(bool v);

    const std::string& text() const { return text_; }
    const std::string& fontName() const { return fontName_; }
    const std::string& fontValign() const { return fontValign_; }

    const std::shared_ptr<platform::display::DisplayObject>& picture(int state) const { return pictures_[state]; }
    const std::shared_ptr<platform::controls::Label>& label(int state) const { return labels_[state]; }

    void dispose() override;

protected:
    // Sets a state's picture and label to the alpha, making the label when it has none.
    virtual void showState(int state, double alpha);
    // Restyles every label, in state order.
    virtual void updateTexts();
    void updateText(platform::controls::Label& label, int state);
    void addPicture(int state, std::shared_ptr<platform::display::DisplayObject> picture);
    // The state's colour from its decimal digits, when it has one.
    static std::optional<std::uint32_t> colorOf(const TextStatesForButton& colors, int state);
    static const std::string& valueOf(const TextStatesForButton& set, int state);

    std::optional<platform::display::Rectangle> scaleRect_;
    std::optional<double> width_;
    std::optional<double> height_;
    std::string text_;
    double fontX_ = 0;
    double fontY_ = 0;
    double fontWidth_ = 100;
    double fontSize_ = 12;
    std::string fontName_ = "Arial";
    std::string fontHalign_ = "center";
    std::string fontValign_ = "top";
    bool fontBold_ = false;
    TextStatesForButton fontColor_;
    FilterMap fontFilters_;

private:
    std::shared_ptr<platform::controls::Label> makeLabel();

    std::array<std::shared_ptr<platform::display::DisplayObject>, STATE_COUNT> pictures_;
    std::array<std::shared_ptr<platform::controls::Label>, STATE_COUNT> labels_;
};

}  // namespace zelvo
