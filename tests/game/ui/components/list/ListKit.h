#pragma once
// Small lists for the tests and the kit sheet: groups that count their layouts, check rows
// laid out as the friend pickers lay theirs (element at (1, 5), a background 200 px wide), and
// lists that make these groups.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "ui/components/list/BaseItemGroupList.h"
#include "ui/components/list/BaseList.h"
#include "ui/components/list/filtered/BaseCheckedItemRender.h"
#include "ui/components/list/filtered/FilteredItemsList.h"
#include "ui/components/list/filtered/FilteredMultiCheckItemsList.h"
#include "ui/components/list/filtered/FilteredMultiCheckList.h"
#include "ui/components/list/filtered/FilteredSingleCheckItemsList.h"
#include "ui/components/list/filtered/FilteredSingleCheckList.h"
#include "ui/components/list/filtered/SingleCheckItemsList.h"
#include "ui/components/list/filtered/SingleCheckList.h"
#include "ui/components/list/plugins/AllDrawPlugin.h"
#include "ui/components/list/plugins/ColumnsPlugin.h"

namespace zelvo::test {

using Json = platform::json::Json;

// Records {id, name} for ids first..first+count-1, named "Row <id>".
inline std::vector<Json> rows(int count, int first = 0) {
    std::vector<Json> out;
    for (int i = first; i < first + count; ++i) out.push_back(Json{{"id", i}, {"name", "Row " + std::to_string(i)}});
    return out;
}

// Which plugin a group makes, and with how many columns and what cell width for the grid.
struct Layout {
    enum Kind { Vertical, Grid, All } kind = Vertical;
    int columns = 3;
    int cellWidth = 200;
};

inline std::unique_ptr<IListPluginRender> makePlugin(const Layout& layout) {
    if (layout.kind == Layout::All) return std::make_unique<AllDrawPlugin>();
    if (layout.kind == Layout::Grid) {
        auto grid = std::make_unique<ColumnsPlugin>();
        grid->columns(layout.columns);
        grid->itemWidth(layout.cellWidth);
        return grid;
    }
    return std::make_unique<VerticalListPosition>();
}

// A check row as the pickers make theirs: it keeps its id, its title beside the element, a background the height of
// the element's bottom edge.
template <bool Multi>
class PickerRender : public BaseCheckedItemRender {
public:
    PickerRender() {
        isMultiplyChecked_ = Multi;
        maxWidthTitle_ = 140;
    }
    // The pickers copy the friend's id, then the base takes the name.
    void parseData(const Json& record) override {
        if (const Json* id = platform::json::find(record, "id")) viewDataObject_["id"] = *id;
        BaseCheckedItemRender::parseData(record);
    }

protected:
    void createComponents() override {
        BaseCheckedItemRender::createComponents();
        CheckBox* box = checkBoxElement_ ? static_cast<CheckBox*>(checkBoxElement_.get()) : radioElement_.get();
        box->x(1);
        box->y(5);
        if (title_) {
            title_->x(box->x() + box->width() + 6);
            title_->y(5 + (box->height() - title_->height()) / 2);
            title_->color(0x4a2a10);
        }
        createBackground(200, box->y() + box->height());
    }
};

// A group `Base` that counts its layouts, makes renders of `Render` and lays them out with the
// plugin of `layout`; a grid reports rows of cells.
template <class Base, class Render = BaseItemRender>
class KitGroup : public Base {
public:
    explicit KitGroup(Layout layout = {}) : layout_(layout) {}
    void draw() override {
        ++draws;
        Base::draw();
    }
    int draws = 0;

protected:
    std::unique_ptr<IListPluginRender> createPositionPlugin() override { return makePlugin(layout_); }
    std::shared_ptr<IScrollItemRender> getScrollItemNewInstance() override { return std::make_shared<Render>(); }
    double reportedHeight() const override {
        if (layout_.kind != Layout::Grid) return Base::reportedHeight();
        const int c = layout_.columns;
        return double((this->getCountItems() + c - 1) / c) * this->itemHeight();
    }

private:
    Layout layout_;
};

// A list `Base` whose group is `Group`, with the row size given.
template <class Base, class Group>
class KitList : public Base {
public:
    KitList(Layout layout = {}, int rowHeight = 30, int rowWidth = 200)
        : layout_(layout), rowHeight_(rowHeight), rowWidth_(rowWidth) {}
    Group& group() const { return static_cast<Group&>(*this->scrollGroupList_); }

protected:
    std::shared_ptr<IScrollGroupList> createScrollGroupList() override { return std::make_shared<Group>(layout_); }
    void configureScrollGroupList() override {
        Base::configureScrollGroupList();
        this->scrollGroupList_->itemHeight(rowHeight_);
        this->scrollGroupList_->itemWidth(rowWidth_);
    }

private:
    Layout layout_;
    int rowHeight_, rowWidth_;
};

using PlainGroup = KitGroup<BaseItemGroupList>;
using PlainList = KitList<BaseList, PlainGroup>;
using FilterGroup = KitGroup<FilteredItemsList>;
using FilterList = KitList<FilteredList, FilterGroup>;
using RadioGroup = KitGroup<SingleCheckItemsList, PickerRender<false>>;
using RadioList = KitList<SingleCheckList, RadioGroup>;
using FilterRadioGroup = KitGroup<FilteredSingleCheckItemsList, PickerRender<false>>;
using FilterRadioList = KitList<FilteredSingleCheckList, FilterRadioGroup>;
using MultiGroup = KitGroup<FilteredMultiCheckItemsList, PickerRender<true>>;
using MultiList = KitList<FilteredMultiCheckList, MultiGroup>;

// Makes a list of `List`, gives it its records, builds and sizes it.
template <class List>
std::shared_ptr<List> makeList(std::vector<Json> records, double width, double height, Layout layout = {},
                               int rowHeight = 30, int rowWidth = 200) {
    auto list = std::make_shared<List>(layout, rowHeight, rowWidth);
    list->source(std::move(records));
    list->init();
    list->resize(width, height);
    return list;
}

// Advances the virtual clock by whole display frames.
inline void frames(platform::core::Runtime& rt, int n) {
    const auto target = rt.frameCount() + n;
    while (rt.frameCount() < target) rt.advance(1);
}

}  // namespace zelvo::test
