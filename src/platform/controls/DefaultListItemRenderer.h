#pragma once

#include <memory>

#include "platform/controls/Label.h"
#include "platform/controls/ListItemRenderer.h"

namespace platform::controls {

// The list's own renderer: a background skin and a label with the item's text (the owner's
// label function, or the item itself when it is text), inside the paddings, centred vertically.
// The theme fills in the background, the format, the paddings and the height.
class DefaultListItemRenderer : public ListItemRenderer {
public:
    DefaultListItemRenderer();
    ~DefaultListItemRenderer() override;

    const std::shared_ptr<DisplayObject>& backgroundSkin() const { return background_; }
    void backgroundSkin(std::shared_ptr<DisplayObject> skin);
    const std::shared_ptr<Label>& label() const { return label_; }

protected:
    void initialize() override;
    void draw() override;
    Point measure() override;

private:
    std::shared_ptr<DisplayObject> background_;
    Point backgroundSize_;
    std::shared_ptr<Label> label_;
};

}  // namespace platform::controls
