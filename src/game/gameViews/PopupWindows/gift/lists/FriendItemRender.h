#pragma once

#include <memory>

#include "ui/components/list/filtered/BaseCheckedItemRender.h"

namespace zelvo {

class ExternalImage;

// A friend's row of the gift windows, 200 by 35: from the left the selection mark, the friend's
// 25 by 25 picture (only when the row has an `avatar`) and the name (black, at most 140 pixels,
// cut to fit). The mark is a radio; a subclass that sets `isMultiplyChecked_` in its constructor
// gets a check box. The mark and a background strip 200 wide, as high as the mark's lower edge,
// toggle the row. The picture is fetched once, when the row is first put on the display, and is
// hidden while the row is off the display.
//
// The row data copies from the source record, each only when present: `avatar`, `name`,
// `user_id` (from `id`) and `facebook_id`; the base sets `title` from the name.
class FriendItemRender : public BaseCheckedItemRender {
public:
    static constexpr double WIDTH = 200;
    static constexpr double HEIGHT = 35;
    static constexpr double PICTURE_SIZE = 25;
    static constexpr double MARK_X = 1;
    static constexpr double MARK_Y = 5;
    static constexpr double GAP = 6;
    static constexpr std::uint32_t TITLE_COLOR = 0x000000;

    FriendItemRender();

    void parseData(const platform::json::Json& record) override;

    // The picture, or none for a row without `avatar`.
    const std::shared_ptr<ExternalImage>& picture() const { return picture_; }

    void dispose() override;

protected:
    void createComponents() override;
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    // The mark: the radio, or the check box in multiple selection.
    CheckBox* mark() const;

    std::shared_ptr<ExternalImage> picture_;
};

}  // namespace zelvo
