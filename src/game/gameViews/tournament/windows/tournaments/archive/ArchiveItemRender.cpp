/*
 * Builds one archive entry from its record by stacking a title block and a results table, both fed
 * from the same data.
 */
#include "gameViews/tournament/windows/tournaments/archive/ArchiveItemRender.h"

#include "gameViews/tournament/windows/tournaments/archive/LeadersListComponent.h"
#include "gameViews/tournament/windows/tournaments/archive/TitleComponent.h"

namespace zelvo {

ArchiveItemRender::~ArchiveItemRender() = default;

void ArchiveItemRender::init(const platform::json::Json& source) {
    // A record that is not an object becomes an empty one, so both parts are still built, from
    // their default values.
    const platform::json::Json record = source.is_object() ? source : platform::json::Json::object();
    title_ = std::make_shared<TitleComponent>();
    // The title shares ownership of its record, so it gets a heap copy that outlives this call.
    title_->init(std::make_shared<platform::json::Json>(record));
    title_->y(TITLE_Y);
    addChild(title_);
    table_ = std::make_shared<LeadersListComponent>();
    table_->init(record);
    table_->x(TABLE_X);
    table_->y(TABLE_Y);
    addChild(table_);
}

void ArchiveItemRender::dispose() {
    title_.reset();
    table_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
