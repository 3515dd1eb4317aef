#pragma once

#include <memory>
#include <string>

#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/json/Json.h"
#include "ui/components/list/IScrollItemRender.h"

namespace zelvo {

// The item group of a list: one render per record, in row order and by id, laid out by a plugin.
class IScrollGroupList : public platform::display::Sprite {
public:
    virtual void init() = 0;
    virtual std::shared_ptr<IScrollItemRender> getItemById(int id) = 0;
    // The new render, or none when the record's id is already present.
    virtual std::shared_ptr<IScrollItemRender> addItem(const platform::json::Json& record, int position = -1,
                                                       bool update = true) = 0;
    virtual void removeById(int id, bool update = true) = 0;
    virtual int getItemIndex(int id) const = 0;
    virtual int getCountItems() const = 0;
    virtual void updateContentPoint(double x = 0, double y = 0, bool blockDraw = false) = 0;
    virtual void visibleRectangle(std::shared_ptr<platform::display::Rectangle> rectangle) = 0;
    virtual const std::shared_ptr<platform::display::Rectangle>& visibleRectangle() const = 0;
    virtual int itemHeight() const = 0;
    virtual void itemHeight(int value) = 0;
    virtual int itemWidth() const = 0;
    virtual void itemWidth(int value) = 0;
    virtual void idFieldName(const std::string& value) = 0;
    virtual const std::string& idFieldName() const = 0;
    // Lays the rows out.
    virtual void draw() = 0;
};

}  // namespace zelvo
