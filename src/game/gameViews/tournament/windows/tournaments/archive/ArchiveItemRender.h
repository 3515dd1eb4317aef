#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class LeadersListComponent;
class TitleComponent;

// One ended tournament of the tournaments window's archive: its title block 20 px down and its
// final table 50 px in and 100 px down. Built once; it has no timers and hears no live event.
class ArchiveItemRender : public platform::display::Sprite {
public:
    static constexpr double TITLE_Y = 20;
    static constexpr double TABLE_X = 50;
    static constexpr double TABLE_Y = 100;

    ~ArchiveItemRender() override;

    void init(const platform::json::Json& source);

    const std::shared_ptr<TitleComponent>& titleBlock() const { return title_; }
    const std::shared_ptr<LeadersListComponent>& table() const { return table_; }

    void dispose() override;

private:
    std::shared_ptr<TitleComponent> title_;
    std::shared_ptr<LeadersListComponent> table_;
};

}  // namespace zelvo
