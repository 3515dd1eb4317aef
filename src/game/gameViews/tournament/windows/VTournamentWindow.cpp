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
#include "ui/components/loading/ZelvoLoading.h"
#include "ui/components/radiobutton/CheckBoxGreen.h"
#include "gameViews/tournament/windows/tournaments/archive/ArchiveLeaderItem.h"
#include "gameViews/tournament/windows/tournaments/archive/LeadersListComponent.h"
#include "gameViews/tournament/windows/tournaments/live/ActionBlockComponent.h"
#include "gameViews/tournament/windows/tournaments/live/NotificationComponent.h"
#include "storage/player/IPlayer.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

namespace {

const pj::Json* listOf(const pj::Json& answer) {
    const pj::Json* data = answer.is_object() ? pj::find(answer, "data") : nullptr;
    return data && data->is_array() && !data->empty() ? data : nullptr;
}

}  // namespace

VTournamentWindow::~VTournamentWindow() = default;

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

void VTournamentWindow::clearContent() {
    if (list_) {
        if (scrollListener_) list_->removeEventListener(scrollListener_);
        scrollListener_ = 0;
        list_->removeFromParent();
    }
    releaseLiveItems();
    for (const auto& item : archiveItems_) {
        item->removeFromParent();
        item->dispose();
    }
    archiveItems_.clear();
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

std::shared_ptr<ScoreScrollPanel> VTournamentWindow::makeList(double y) {
    auto list = std::make_shared<ScoreScrollPanel>();
    list->initClass();
    list->setSize(LIST_WIDTH, LIST_HEIGHT);
    list->horizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    list->x(LIST_X);
    list->y(y);
    listContent_ = std::make_shared<platform::display::Sprite>();
    list->content()->addChild(listContent_);
    return list;
}

// The live tab.

void VTournamentWindow::selectLive() {
    if (toolBar_) toolBar_->visible(false);
    _state = LIVE_STATE;
    dropAwaited();
    clearContent();
    showSpinner();
    _isLoading = LOADING_LIVE;
    if (const auto model = model_.lock()) model->GetLiveTournaments();
}

void VTournamentWindow::onLiveAnswer(const pj::Json& answer) {
    if (_isLoading != LOADING_LIVE) return;
    dropAwaited();
    const pj::Json* records = listOf(answer);
    if (!records) {
        showNoContent();
        return;
    }
    list_ = makeList(LIVE_LIST_Y);
    std::weak_ptr<VTournamentWindow> weak = weakSelf(*this);
    for (const pj::Json& record : *records) {
        auto item = std::make_shared<LiveItemRender>();
        item->init(std::make_shared<pj::Json>(record.is_object() ? record : pj::Json::object()), model_);
        listContent_->addChild(item);
        const auto updated = item->addEventListener(LiveItemRender::UPDATED, [weak] {
            if (const auto self = weak.lock(); self && !self->disposed()) self->stackLiveItems();
        });
        const auto expired = item->addEventListener(LiveItemRender::EXPIRED, [weak] {
            if (const auto self = weak.lock(); self && !self->disposed()) self->onItemExpired();
        });
        itemListeners_.push_back({item, {updated, expired}});
        _renders.push_back(item);
    }
    stackLiveItems();
    addChild(list_);
    // What the tab shows, for the debug trace: each tournament's id, its notice and its action state.
    std::string shown;
    for (const auto& item : _renders) {
        if (!shown.empty()) shown += ", ";
        shown += std::to_string(pj::readInt(*item->source(), "id", 0));
        if (item->notice()) shown += " notice";
        if (item->actionBlock()) shown += " state " + std::to_string(item->actionBlock()->state());
    }
    DebugTrace::write("tournaments window: live " + shown);
}

void VTournamentWindow::stackLiveItems() {
    double y = 0;
    for (const auto& item : _renders) {
        item->y(y);
        y += item->height() + ITEM_GAP;
    }
    if (list_) list_->readjustLayout();
}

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
    _isLoadingServerRequest = true;
    dropAwaited();
    clearContent();
    showSpinner();
    _isLoading = LOADING_ARCHIVE;
    if (const auto model = model_.lock()) model->GetArchiveTournaments(_isSelectedMy, 1);
}

void VTournamentWindow::filter(bool onlyMy) {
    _isSelectedMy = onlyMy;
    selectArchive();
}

void VTournamentWindow::onArchiveAnswer(const pj::Json& answer) {
    if (_isLoading != LOADING_ARCHIVE) return;
    dropAwaited();
    if (answer.is_object()) {
        if (const pj::Json* meta = pj::find(answer, "_meta"); meta && meta->is_object() && pj::isSet(*meta, "pageCount"))
            _archivePageCount = pj::readInt(*meta, "pageCount", _archivePageCount);
    }
    const pj::Json* records = listOf(answer);
    if (!records) {
        if (_currentPage <= 1) showNoContent();
        return;
    }
    _isLoadingServerRequest = false;
    addArchiveRecords(*records, _currentPage <= 1 || !list_);
}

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
    for (const pj::Json& record : records) {
        auto item = std::make_shared<ArchiveItemRender>();
        item->init(record.is_object() ? record : pj::Json::object());
        item->y(totalHeight_);
        listContent_->addChild(item);
        archiveItems_.push_back(item);
        totalHeight_ = item->y() + item->height() + ITEM_GAP;
    }
    if (firstPage) addChild(list_);
    else list_->readjustLayout();
    DebugTrace::write("tournaments window: archive page " + std::to_string(_currentPage) + ", " +
                      std::to_string(records.size()) + " items, " + std::to_string(archiveItems_.size()) + " shown");
    // Each item's rows, the selected one marked "*".
    for (std::size_t i = archiveItems_.size() - records.size(); i < archiveItems_.size(); ++i) {
        const auto& item = archiveItems_[i];
        std::string rows;
        for (const auto& row : item->table()->rows()) {
            if (!rows.empty()) rows += ", ";
            const auto& player = row->row() ? row->row()->player() : nullptr;
            rows += std::to_string(row->place()) + " " + (player ? player->name() : "") + (row->isSelected() ? "*" : "");
        }
        DebugTrace::write("tournaments window: archive item " + std::to_string(i + 1) + " | " + rows);
    }
    // The no-content picture of a failure stays above the list.
    if (noContent_) addChild(noContent_);
}

void VTournamentWindow::onArchiveScroll() {
    if (_state != ARCHIVE_STATE || !list_) return;
    const double largest = std::trunc(list_->maxVerticalScrollPosition());
    const double position = std::trunc(list_->verticalScrollPosition());
    if (!(largest > 0 && position + PAGING_MARGIN > largest)) return;
    if (_isLoadingServerRequest) return;
    ++_currentPage;
    _isLoadingServerRequest = true;
    if (_currentPage > _archivePageCount) {
        --_currentPage;
        return;
    }
    askArchive();
}

void VTournamentWindow::askArchive() {
    _isLoading = LOADING_ARCHIVE;
    if (const auto model = model_.lock()) model->GetArchiveTournaments(_isSelectedMy, _currentPage);
}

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
