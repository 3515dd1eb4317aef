/*
 * Runs a two-tab window whose lists come from the model. Choosing a tab clears the content, shows
 * a spinner and asks the model; the answer returns as a model event, is checked against _isLoading
 * and is turned into row slots. Records are kept as JSON strings, and BandRows asks for items
 * through makeLiveItem or makeArchiveItem and gives them back through freeItem, so an item can be
 * built and freed many times for one record. _state tells which tab is chosen, while _isLoading
 * tells which answer is awaited.
 */
#include "gameViews/tournament/windows/VTournamentWindow.h"

#include <cmath>

#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/tournament/windows/MTournamentWindow.h"
#include "gameViews/tournament/windows/tournaments/TournamentTabs.h"
#include "gameViews/tournament/windows/tournaments/archive/ArchiveItemRender.h"
#include "gameViews/tournament/windows/tournaments/live/LiveItemRender.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "ui/components/list/BandRows.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"
#include "gameViews/tournament/windows/tournaments/archive/ArchiveLeaderItem.h"
#include "gameViews/tournament/windows/tournaments/archive/LeadersListComponent.h"
#include "gameViews/tournament/windows/tournaments/live/ActionBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/NotificationComponent.h"
#include "storage/player/IPlayer.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/FreedMemory.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

namespace {

std::int64_t nowMs() {
    auto* runtime = platform::core::Runtime::current();
    return runtime ? runtime->nowMs() : 0;
}

// Missing data, data of another type and an empty array all give null, so callers treat them alike
// as nothing to show. The result points into `answer` and must not outlive it.
const pj::Json* listOf(const pj::Json& answer) {
    const pj::Json* data = answer.is_object() ? pj::find(answer, "data") : nullptr;
    return data && data->is_array() && !data->empty() ? data : nullptr;
}

}  // namespace

VTournamentWindow::~VTournamentWindow() = default;

// The starting tab is read before createTabs, which passes it on; any value of "selected" but 1
// means the live tab. The model listeners are in place before the first selection, because that
// selection already sends a request whose answer arrives as an event. If the model is of another
// type, model_ stays empty and each use of it is skipped.
void VTournamentWindow::initClass(const std::any& obj, const std::shared_ptr<ProtoPopupModel>& model) {
    model_ = std::dynamic_pointer_cast<MTournamentWindow>(model);
    if (const auto* data = std::any_cast<pj::Json>(&obj); data && data->is_object())
        _defaultTab = pj::readInt(*data, "selected", 0) == 1 ? 1 : 0;
    BigWindowView::initClass(obj, model);
    createTabs();
    createToolBar();
    listenToModel();
    if (_defaultTab == 1) selectArchive();
    else selectLive();
}

void VTournamentWindow::createComponent_Header() {
    titlePicture_ = MainTextureUI::createImgByName(MainTextureUI::LABEL_TOURNAMENTS_WINDOW);
    if (!titlePicture_) return;
    const double backWidth = _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
    // Rounding down keeps the picture on a whole pixel when the spare width is odd: 101 spare
    // gives 50, not 50.5.
    titlePicture_->x(std::floor((backWidth - titlePicture_->width()) / 2));
    titlePicture_->y(UI_HEADER_Y);
    titlePicture_->touchable(false);
    addChild(titlePicture_);
}

void VTournamentWindow::createTabs() {
    std::weak_ptr<VTournamentWindow> weak = weakSelf(*this);
    platform::canvas::TextFormat archiveFormat;
    archiveFormat.font = platform::canvas::Fonts::ARIAL;
    archiveFormat.size = 15;
    archiveFormat.color = PURPLE;
    tabs_ = std::make_shared<TournamentTabs>();
    tabs_->init({{"LIVE TOURNAMENTS",
                  [weak] {
                      if (const auto self = weak.lock(); self && !self->disposed()) self->selectLive();
                  },
                  std::nullopt},
                 {"ARCHIVE",
                  [weak] {
                      if (const auto self = weak.lock(); self && !self->disposed()) self->selectArchive();
                  },
                  archiveFormat}},
                _defaultTab);
    tabs_->x(TABS_X);
    tabs_->y(TABS_Y);
    // The two line pictures continue the tab strip to 50 from each edge of the background. Their
    // bottoms are level with the bottom of the tabs, and the tabs are added last so that they lie
    // on top.
    const double backWidth = _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
    if (auto left = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENTS_TAB_LEFT_LINE)) {
        left->width(TABS_X - 50);
        left->x(50);
        left->y(TABS_Y + tabs_->height() - left->height());
        left->touchable(false);
        addChild(left);
    }
    if (auto right = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENTS_TAB_RIGHT_LINE)) {
        const double start = TABS_X + tabs_->width();
        // Tabs that reach past the right margin would make this negative, so the line shrinks to
        // nothing instead.
        right->width(std::max(0.0, backWidth - 50 - start));
        right->x(start);
        right->y(TABS_Y + tabs_->height() - right->height());
        right->touchable(false);
        addChild(right);
    }
    addChild(tabs_);
}

void VTournamentWindow::createToolBar() {
    toolBar_ = std::make_shared<platform::display::Sprite>();
    checkBox_ = std::make_shared<CheckBoxGreen>();
    toolBar_->addChild(checkBox_);
    auto label = std::make_shared<GpuTextField>(10, 20, FILTER_TEXT, platform::canvas::Fonts::ARIAL, 14, BROWN);
    label->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    label->touchable(false);
    label->x(checkBox_->width() + 5);
    label->y(std::floor((checkBox_->height() - 20) / 2));
    toolBar_->addChild(label);
    // The position is set only after the check box and the auto-sized label are inside, since the
    // right edge is lined up with the list's by using the finished width.
    toolBar_->x(LIST_X + LIST_WIDTH - toolBar_->width());
    toolBar_->y(LIVE_LIST_Y - toolBar_->height() - 8);
    std::weak_ptr<VTournamentWindow> weak = weakSelf(*this);
    checkBox_->addEventListener(CheckBox::CHECK, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->filter(true);
    });
    checkBox_->addEventListener(CheckBox::UNCHECK, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->filter(false);
    });
    addChild(toolBar_);
}

// Each listener's id is stored with its event type so that dispose can remove it, as the model may
// outlive the window. An event without a JSON payload is passed on as a null value, which listOf
// turns into "nothing to show".
void VTournamentWindow::listenToModel() {
    const auto model = model_.lock();
    if (!model) return;
    std::weak_ptr<VTournamentWindow> weak = weakSelf(*this);
    modelListeners_.emplace_back(MTournamentWindow::RECEIVED_LIVE_TOURNAMENTS,
                                 model->addEventListener(MTournamentWindow::RECEIVED_LIVE_TOURNAMENTS, [weak](platform::core::Event& e) {
                                     const auto self = weak.lock();
                                     const auto* answer = e.dataAs<pj::Json>();
                                     if (self && !self->disposed()) self->onLiveAnswer(answer ? *answer : pj::Json());
                                 }));
    modelListeners_.emplace_back(MTournamentWindow::RECEIVED_ARCHIVE_TOURNAMENTS,
                                 model->addEventListener(MTournamentWindow::RECEIVED_ARCHIVE_TOURNAMENTS, [weak](platform::core::Event& e) {
                                     const auto self = weak.lock();
                                     const auto* answer = e.dataAs<pj::Json>();
                                     if (self && !self->disposed()) self->onArchiveAnswer(answer ? *answer : pj::Json());
                                 }));
    modelListeners_.emplace_back(MTournamentWindow::RECEIVED_ERROR,
                                 model->addEventListener(MTournamentWindow::RECEIVED_ERROR, [weak] {
                                     if (const auto self = weak.lock(); self && !self->disposed()) self->onListError();
                                 }));
}

// Called both when a request is abandoned and when its answer or error has come, so it is the one
// place that returns _isLoading to LOADING_NONE. The spinner can be absent while loading, because
// later archive pages are asked for without one.
void VTournamentWindow::dropAwaited() {
    if (_isLoading > LOADING_NONE) {
        if (spinner_) spinner_->removeFromParent(true);
        spinner_.reset();
        if (const auto model = model_.lock()) model->dropAwaited();
    }
    _isLoading = LOADING_NONE;
}

void VTournamentWindow::releaseLiveItems() {
    for (auto& [item, ids] : itemListeners_) {
        item->removeEventListener(ids.first);
        item->removeEventListener(ids.second);
    }
    itemListeners_.clear();
    for (const auto& item : _renders) {
        item->removeFromParent();
        item->dispose();
    }
    _renders.clear();
}

// Goes by the item's own type and not by _state, because a tab change sets _state before the old
// tab's items are released.
void VTournamentWindow::freeItem(const std::shared_ptr<platform::display::DisplayObject>& item, int index) {
    if (auto live = std::dynamic_pointer_cast<LiveItemRender>(item)) {
        // The item's record is written back before the item goes, so changes made while it was
        // shown, such as the closed notice, are there when the row is built again. An index
        // outside the live list writes nothing.
        if (index >= 0 && index < liveCount() && live->source()) liveRecords_[std::size_t(index)] = pj::stringify(*live->source());
        std::erase_if(itemListeners_, [&](auto& entry) {
            if (entry.first != live) return false;
            live->removeEventListener(entry.second.first);
            live->removeEventListener(entry.second.second);
            return true;
        });
        std::erase(_renders, live);
    }
    if (auto archived = std::dynamic_pointer_cast<ArchiveItemRender>(item)) std::erase(archiveItems_, archived);
    item->removeFromParent();
    item->dispose();
}

// The first function reads _state at the moment a row is wanted, so _state must already match the
// records when rows are built. The second does not test disposed(), because items still have to be
// released while the window is being disposed; once the window is gone, only the item itself is
// left to dispose.
std::shared_ptr<BandRows> VTournamentWindow::makeRows() {
    std::weak_ptr<VTournamentWindow> weak = weakSelf(*this);
    auto rows = std::make_shared<BandRows>(
        [weak](int index) -> std::shared_ptr<platform::display::DisplayObject> {
            const auto self = weak.lock();
            if (!self || self->disposed()) return nullptr;
            if (self->_state == LIVE_STATE) return self->makeLiveItem(index);
            return self->makeArchiveItem(index);
        },
        [weak](int index, const std::shared_ptr<platform::display::DisplayObject>& item) {
            if (const auto self = weak.lock()) self->freeItem(item, index);
            else item->dispose();
        });
    rows->margin(LIST_HEIGHT);
    return rows;
}

// The band runs from the scroll position to one list height below it. Rows may be built or freed
// by this, so the item lists are collected again straight after.
void VTournamentWindow::showBand() {
    if (!rows_ || !list_) return;
    const double top = list_->verticalScrollPosition();
    rows_->showBand(top, top + LIST_HEIGHT);
    collectBuilt();
}

// _renders and archiveItems_ mirror what rows_ holds at present, not the whole tab. Clearing them
// drops references only; nothing is disposed here.
void VTournamentWindow::collectBuilt() {
    _renders.clear();
    archiveItems_.clear();
    if (!rows_) return;
    for (const auto& [index, item] : rows_->built()) {
        if (auto live = std::dynamic_pointer_cast<LiveItemRender>(item)) _renders.push_back(live);
        if (auto archived = std::dynamic_pointer_cast<ArchiveItemRender>(item)) archiveItems_.push_back(archived);
    }
}

// Each item gets its own parsed copy of the record, and text that does not parse to an object
// becomes an empty one. The stored string changes only when freeItem writes the copy back.
std::shared_ptr<LiveItemRender> VTournamentWindow::makeLiveItem(int index) {
    if (index < 0 || index >= liveCount()) return nullptr;
    auto parsed = pj::parse(liveRecords_[std::size_t(index)]);
    auto record = std::make_shared<pj::Json>(parsed && parsed->is_object() ? std::move(*parsed) : pj::Json::object());
    // The time left as it stands now, counted from the answer's.
    const double elapsed = std::floor(double(nowMs() - liveAt_) / 1000.0);
    // The time is always counted from the answer's figure in liveTimeLeft_, not from the stored
    // record, which may already have been reduced. With 100 at the answer, a build 30.4 s later
    // shows 70 and one 40 s later shows 60, whatever was written back between.
    if (elapsed >= 1 && record->is_object() && pj::isSet(*record, "time_left"))
        (*record)["time_left"] = std::max(0.0, liveTimeLeft_[std::size_t(index)] - elapsed);
    auto item = std::make_shared<LiveItemRender>();
    item->init(record, model_);
    std::weak_ptr<VTournamentWindow> weak = weakSelf(*this);
    // A plain pointer, because a shared one would make the item hold itself through its own
    // listener. onLiveItemUpdated only compares it with the built items and never reads through
    // it.
    const LiveItemRender* raw = item.get();
    const auto updated = item->addEventListener(LiveItemRender::UPDATED, [weak, raw] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onLiveItemUpdated(raw);
    });
    const auto expired = item->addEventListener(LiveItemRender::EXPIRED, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onItemExpired();
    });
    itemListeners_.push_back({item, {updated, expired}});
    return item;
}

std::shared_ptr<ArchiveItemRender> VTournamentWindow::makeArchiveItem(int index) {
    if (index < 0 || index >= archiveCount()) return nullptr;
    auto item = std::make_shared<ArchiveItemRender>();
    const auto record = pj::parse(archiveRecords_[std::size_t(index)]);
    item->init(record && record->is_object() ? *record : pj::Json::object());
    return item;
}

// Finds the row by address, marks its record so that freeItem can carry the change into
// liveRecords_, and gives the slot its new height.
void VTournamentWindow::onLiveItemUpdated(const LiveItemRender* item) {
    if (!rows_) return;
    for (const auto& [index, built] : rows_->built()) {
        if (built.get() != item) continue;
        // The notice was closed: an item built again shows none.
        if (const auto& record = static_cast<const LiveItemRender*>(built.get())->source(); record && record->is_object())
            (*record)["view_description"] = 1;
        rows_->resize(index, built->height());
        break;
    }
    // Left until the loop is over, since showBand can build and free rows in the very collection
    // the loop walks.
    stackLiveItems();
}

// Safe to call with nothing shown, as each part is tested first. The rows go before the record
// lists are emptied, because an item handed back to freeItem may still write into liveRecords_.
// The list itself is disposed after its contents.
void VTournamentWindow::clearContent() {
    if (list_) {
        if (scrollListener_) list_->removeEventListener(scrollListener_);
        scrollListener_ = 0;
        list_->removeFromParent();
    }
    // A timer left from the old list would otherwise fire later and reload the live tab once more.
    earliestEnd_.cancel();
    if (rows_) {
        rows_->removeFromParent();
        rows_->dispose();
    }
    rows_.reset();
    releaseLiveItems();
    for (const auto& item : archiveItems_) {
        item->removeFromParent();
        item->dispose();
    }
    archiveItems_.clear();
    liveRecords_.clear();
    liveTimeLeft_.clear();
    archiveRecords_.clear();
    if (list_) list_->dispose();
    list_.reset();
    listContent_.reset();
    if (noContent_) noContent_->removeFromParent(true);
    noContent_.reset();
}

void VTournamentWindow::showSpinner() {
    spinner_ = std::make_shared<ZelvoLoading>();
    spinner_->x(SPINNER_X);
    spinner_->y(SPINNER_Y);
    addChild(spinner_);
    spinner_->start();
}

// An earlier picture is removed first, so there is at most one. The list is left alone, which lets
// the picture lie over archive rows already loaded when a later page fails.
void VTournamentWindow::showNoContent() {
    if (noContent_) noContent_->removeFromParent(true);
    noContent_ = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENTS_NO_CONTENT);
    if (!noContent_) return;
    const double backHeight = _background ? _background->height() : ProtoPopupModel::STANDART_WINDOW_HEIGHT;
    const double backY = _background ? _background->y() : 0;
    noContent_->x(NO_CONTENT_X);
    noContent_->y(std::floor(backY + (backHeight - noContent_->height()) / 2));
    noContent_->touchable(false);
    addChild(noContent_);
}

// Also replaces listContent_ and rows_, so clearContent has to come first. The caller must store
// the result in list_ before rows are shown, because showBand returns at once without it.
std::shared_ptr<ScoreScrollPanel> VTournamentWindow::makeList(double y) {
    auto list = std::make_shared<ScoreScrollPanel>();
    list->initClass();
    list->setSize(LIST_WIDTH, LIST_HEIGHT);
    list->horizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    list->x(LIST_X);
    list->y(y);
    listContent_ = std::make_shared<platform::display::Sprite>();
    list->content()->addChild(listContent_);
    rows_ = makeRows();
    listContent_->addChild(rows_);
    std::weak_ptr<VTournamentWindow> weak = weakSelf(*this);
    list->addEventListener(platform::controls::ScrollContainer::SCROLL, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->showBand();
    });
    return list;
}

// The live tab.

void VTournamentWindow::selectLive() {
    // The order matters: dropAwaited resets _isLoading, so the new value is set after it, yet
    // before the request, so that an answer coming during the call is still accepted. _state is
    // set first for the same reason.
    if (toolBar_) toolBar_->visible(false);
    _state = LIVE_STATE;
    dropAwaited();
    clearContent();
    showSpinner();
    _isLoading = LOADING_LIVE;
    if (const auto model = model_.lock()) model->GetLiveTournaments();
}

void VTournamentWindow::onLiveAnswer(const pj::Json& answer) {
    // An answer that comes after a change of tab, or after this request was dropped, is ignored.
    if (_isLoading != LOADING_LIVE) return;
    dropAwaited();
    const pj::Json* records = listOf(answer);
    if (!records) {
        showNoContent();
        return;
    }
    list_ = makeList(LIVE_LIST_Y);
    // makeLiveItem subtracts this moment, so it must be set before the first item is built.
    liveAt_ = nowMs();
    // What the tab shows, for the debug trace: each tournament's id, its notice and its action state.
    std::string shown;
    double y = 0, earliest = -1;
    for (const pj::Json& record : *records) {
        const int index = liveCount();
        // A record that is not an object still takes a place as "{}", which keeps row indexes,
        // liveRecords_ and liveTimeLeft_ in step.
        liveRecords_.push_back(record.is_object() ? pj::stringify(record) : std::string("{}"));
        liveTimeLeft_.push_back(record.is_object() ? pj::readNumber(record, "time_left", 0) : 0);
        // Built once to be measured and named.
        auto item = makeLiveItem(index);
        rows_->addSlot(y, item->height());
        y += item->height() + ITEM_GAP;
        if (!shown.empty()) shown += ", ";
        shown += std::to_string(pj::readInt(*item->source(), "id", 0));
        if (item->notice()) shown += " notice";
        if (item->actionBlock()) shown += " state " + std::to_string(item->actionBlock()->state());
        const double left = liveTimeLeft_.back();
        if (earliest < 0 || left < earliest) earliest = left;
        freeItem(item);
    }
    // The item whose time runs out first ends its countdown a second after its time is 0.
    if (earliest >= 0 && earliest < 1e9 && platform::core::Runtime::current()) {
        // A row out of view may have no item to report its end, so this timer covers the whole
        // list. With 30 s as the earliest, it fires after (30 + 1) * 1000 + 1 = 31001 ms. Times of
        // 1e9 or more set no timer.
        earliestEnd_ = platform::core::TimeoutHandle(std::int64_t((earliest + 1) * 1000) + 1, [weak = weakSelf(*this)] {
            if (const auto self = weak.lock(); self && !self->disposed()) self->onItemExpired();
        });
    }
    stackLiveItems();
    addChild(list_);
    // The items built to be measured are gone.
    giveBackFreedMemory();
    DebugTrace::write("tournaments window: live " + shown);
}

// The layout is brought up to date first, because it can move the scroll position that showBand
// reads.
void VTournamentWindow::stackLiveItems() {
    if (list_) list_->readjustLayout();
    showBand();
}

// Reached from an item's own event or from the timer. The whole tab is asked for again, which also
// cancels the timer through clearContent, and a late call after a switch to the archive does
// nothing.
void VTournamentWindow::onItemExpired() {
    if (_state == LIVE_STATE) selectLive();
}

void VTournamentWindow::onListError() {
    if (_isLoading == LOADING_NONE) return;
    dropAwaited();
    showNoContent();
}

// The archive tab.

void VTournamentWindow::selectArchive() {
    _state = ARCHIVE_STATE;
    _currentPage = 1;
    if (toolBar_) toolBar_->visible(true);
    // Blocks paging by scroll until the first page has arrived; onArchiveAnswer lifts it.
    _isLoadingServerRequest = true;
    dropAwaited();
    clearContent();
    showSpinner();
    _isLoading = LOADING_ARCHIVE;
    if (const auto model = model_.lock()) model->GetArchiveTournaments(_isSelectedMy, 1);
}

// A changed filter makes the loaded pages useless, so the archive starts over from page 1.
void VTournamentWindow::filter(bool onlyMy) {
    _isSelectedMy = onlyMy;
    selectArchive();
}

void VTournamentWindow::onArchiveAnswer(const pj::Json& answer) {
    if (_isLoading != LOADING_ARCHIVE) return;
    dropAwaited();
    if (answer.is_object()) {
        // An answer without a page count keeps the last known one.
        if (const pj::Json* meta = pj::find(answer, "_meta"); meta && meta->is_object() && pj::isSet(*meta, "pageCount"))
            _archivePageCount = pj::readInt(*meta, "pageCount", _archivePageCount);
    }
    const pj::Json* records = listOf(answer);
    if (!records) {
        // An empty later page leaves the loaded list as it is. _isLoadingServerRequest then stays
        // true, so scrolling asks for nothing more until the tab or the filter is chosen again.
        if (_currentPage <= 1) showNoContent();
        return;
    }
    _isLoadingServerRequest = false;
    addArchiveRecords(*records, _currentPage <= 1 || !list_);
}

// The first page makes the list and its scroll listener; later pages add slots below the old ones,
// with indexes and totalHeight_ running on. With a gap g and a first item 100 high, the slots
// begin at g and 2g + 100.
void VTournamentWindow::addArchiveRecords(const pj::Json& records, bool firstPage) {
    if (firstPage) {
        list_ = makeList(ARCHIVE_LIST_Y);
        auto line = std::make_shared<RectangleDrawer>();
        line->init(BROWN, 700, 1);
        line->touchable(false);
        listContent_->addChild(line);
        totalHeight_ = ITEM_GAP;
        std::weak_ptr<VTournamentWindow> weak = weakSelf(*this);
        scrollListener_ = list_->addEventListener(platform::controls::ScrollContainer::SCROLL, [weak] {
            if (const auto self = weak.lock(); self && !self->disposed()) self->onArchiveScroll();
        });
    }
    // Each item is built once to be measured and named in the trace, then kept only near the view.
    std::vector<std::string> named;
    for (const pj::Json& record : records) {
        const int index = archiveCount();
        archiveRecords_.push_back(record.is_object() ? pj::stringify(record) : std::string("{}"));
        auto item = makeArchiveItem(index);
        rows_->addSlot(totalHeight_, item->height());
        totalHeight_ = totalHeight_ + item->height() + ITEM_GAP;
        // Its rows, the selected one marked "*".
        std::string rows;
        for (const auto& row : item->table()->rows()) {
            if (!rows.empty()) rows += ", ";
            const auto& player = row->row() ? row->row()->player() : nullptr;
            rows += std::to_string(row->place()) + " " + (player ? player->name() : "") + (row->isSelected() ? "*" : "");
        }
        named.push_back("tournaments window: archive item " + std::to_string(index + 1) + " | " + rows);
        freeItem(item);
    }
    // Only the first page adds the list to the window; for later ones it is already there and just
    // has to learn its new height.
    if (firstPage) addChild(list_);
    else list_->readjustLayout();
    showBand();
    giveBackFreedMemory();
    DebugTrace::write("tournaments window: archive page " + std::to_string(_currentPage) + ", " +
                      std::to_string(records.size()) + " items, " + std::to_string(archiveCount()) + " shown");
    for (const auto& line : named) DebugTrace::write(line);
    // The no-content picture of a failure stays above the list.
    if (noContent_) addChild(noContent_);
}

// Asks for the next page when the view comes within PAGING_MARGIN of the end: with a largest
// position of 1000 and a margin of 200, from 801 on. A list too short to scroll has a largest
// position of 0 and never asks.
void VTournamentWindow::onArchiveScroll() {
    if (_state != ARCHIVE_STATE || !list_) return;
    const double largest = std::trunc(list_->maxVerticalScrollPosition());
    const double position = std::trunc(list_->verticalScrollPosition());
    if (!(largest > 0 && position + PAGING_MARGIN > largest)) return;
    if (_isLoadingServerRequest) return;
    ++_currentPage;
    _isLoadingServerRequest = true;
    // On page 3 of 3 the number goes to 4 and back to 3. The flag set just above stays true, so
    // further scrolling stops at the test for it.
    if (_currentPage > _archivePageCount) {
        --_currentPage;
        return;
    }
    askArchive();
}

// Unlike selectArchive, this keeps the rows and shows no spinner, so the player can go on reading
// while the page loads.
void VTournamentWindow::askArchive() {
    _isLoading = LOADING_ARCHIVE;
    if (const auto model = model_.lock()) model->GetArchiveTournaments(_isSelectedMy, _currentPage);
}

// The model listeners go first, so nothing can arrive while the content is taken apart. model_ is
// reset only after dropAwaited, which still needs it to cancel a pending request, and the base
// class comes last.
void VTournamentWindow::dispose() {
    if (const auto model = model_.lock()) {
        for (const auto& [type, id] : modelListeners_) model->removeEventListener(type, id);
    }
    modelListeners_.clear();
    dropAwaited();
    clearContent();
    if (spinner_) spinner_->dispose();
    spinner_.reset();
    toolBar_.reset();
    checkBox_.reset();
    tabs_.reset();
    titlePicture_.reset();
    model_.reset();
    BigWindowView::dispose();
}

}  // namespace zelvo
