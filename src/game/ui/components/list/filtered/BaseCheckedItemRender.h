#pragma once

#include <memory>

#include "ui/components/draw/DrawnPicture.h"
#include "ui/components/list/BaseItemRender.h"
#include "ui/components/list/filtered/ICheckScrollItemRender.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"
#include "ui/components/radiobutton/RadioButtonGreen.h"
#include "utils/baseComponents/touch/TouchSprite.h"

namespace zelvo {

// A row with a radio (one checked row in its group) or, when a subclass sets
// `isMultiplyChecked_` before `init()`, a check box. A tap on the element or on the row's drawn
// background (a quick tap, see TouchSprite) toggles the row and sends "checked" or "unchecked"
// with the render as data; setting `checked` only changes the element's look.
class BaseCheckedItemRender : public BaseItemRender, public ICheckScrollItemRender {
public:
    static constexpr std::uint32_t BACKGROUND_COLOR = 0xF3DFC5;

    bool checked() const override { return checked_; }
    void checked(bool value) override;

    const std::shared_ptr<CheckBoxGreen>& checkBoxElement() const { return checkBoxElement_; }
    const std::shared_ptr<RadioButtonGreen>& radioElement() const { return radioElement_; }
    const std::shared_ptr<TouchSprite>& background() const { return background_; }

    void dispose() override;

protected:
    void createComponents() override;
    virtual void createComponent_CheckBox();
    virtual void createComponent_Radio();
    // The tappable background of width x height, under every other child; replaces any previous.
    void createBackground(double width, double height);
    virtual void onItemCheck();
    virtual void onItemUnCheck();
    virtual void onBackgroundTouch();

    bool isMultiplyChecked_ = false;
    bool checked_ = false;
    std::shared_ptr<CheckBoxGreen> checkBoxElement_;
    std::shared_ptr<RadioButtonGreen> radioElement_;
    std::shared_ptr<TouchSprite> background_;
    DrawnPicture backgroundImage_;

private:
    CheckBox* element() const;
    void hearElement(CheckBox& element);
    void freeBackground();
    void send(const char* type);
};

}  // namespace zelvo
