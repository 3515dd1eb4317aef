#pragma once

#include <any>

#include "platform/controls/Control.h"

namespace platform::controls {

class List;

// The display of one item of a list. A list makes renderers with its factory and reuses them
// as rows scroll in and out: each time it hands a renderer an item, `data` and `index` change and
// the renderer redraws (subclasses show the item in `draw`). A renderer out of use keeps its last
// item until it is given another.
class ListItemRenderer : public Control {
public:
    ListItemRenderer();
    ~ListItemRenderer() override;

    const std::any& data() const { return data_; }
    // Always redraws: items cannot be compared.
    void data(std::any item);
    int index() const { return index_; }
    void index(int i);
    // The list that shows the renderer (nullptr while none does).
    List* owner() const { return owner_; }
    void owner(List* list) { owner_ = list; }

private:
    std::any data_;
    int index_ = -1;
    List* owner_ = nullptr;
};

}  // namespace platform::controls
