/*
 * Builds one reward row: initClass draws the parts every row shares and then calls createTexts,
 * where a derived row places its own texts with addText, using rightOf to start one text where
 * another ends.
 */
#include "gameViews/PopupWindows/CongratulationsNewChakra/ProtoChakraItem.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

void ProtoChakraItem::initClass(const std::shared_ptr<GlobalChackra>& chakra) {
    // Stored before createTexts runs, because an override such as the free-spins row reads mChakra
    // there.
    mChakra = chakra;
    addLine(ROW_HEIGHT);
    // Without the image the row goes on with no check mark.
    if (auto check = MainTextureUI::createImgByName(MainTextureUI::SILVER_SHOPE_CHECK)) {
        check->x(5);
        check->y(TEXT_Y);
        addChild(check);
    }
    createTexts();
}

void ProtoChakraItem::addLine(double y) {
    if (auto line = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE)) {
        line->width(LINE_WIDTH);
        line->y(y);
        addChild(line);
    }
}

std::shared_ptr<platform::canvas::GpuTextField> ProtoChakraItem::addText(double width, const std::string& text,
                                                                         const TextStyle& style, double x) {
    auto field = std::make_shared<platform::canvas::GpuTextField>(width, 50, text, platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*field, style);
    field->autoScale(true);
    // The row's texts run on as one line: a text too long for its field shrinks rather than
    // breaking below the line.
    field->wordWrap(false);
    field->touchable(false);
    field->x(x);
    field->y(TEXT_Y);
    addChild(field);
    return field;
}

double ProtoChakraItem::rightOf(const platform::canvas::GpuTextField& field) {
    const auto bounds = field.textBounds();
    // The drawn text may start inside its field, so bounds.x counts too: a field at 45 with bounds
    // x 2 and width 230 ends at 277.
    return field.x() + bounds.x + bounds.width;
}

}  // namespace zelvo
