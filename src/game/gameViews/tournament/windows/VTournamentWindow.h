#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameViews/PopupWindows/base/BigWindowView.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class ArchiveItemRender;
class BandRows;
class CheckBoxGreen;
class LiveItemRender;
class MTournamentWindow;
class RectangleDrawer;
class ScoreScrollPanel;
class TournamentTabs;
class ZelvoLoading;

// The tournaments window: the big window with its title picture, the tabs "LIVE TOURNAMENTS" and
// "ARCHIVE", the archive's filter "Show only my tournaments" and a scrolled list under them. The
// live tab lists the open tournaments; the archive lists the ended ones a page at a time, asking
// for the next page when the player scrolls within 100 px of the end. Only the request asked for
// last is awaited: a tab chosen or the filter changed drops the one before.
//
// Each list keeps its records and builds the items near the visible part of the list only (one
// list height above and below it), freeing those the scrolling leaves behind: an answer of
// thousands of tournaments holds a screenful of items (and the records as text). Every item is built once when its record
// comes to measure its height (and to name it in the debug trace), then freed unless in view. A
// live item built again counts down from where the answer's time stands now and shows no notice
// once its notice was closed; the earliest end among the records reloads the live list as an
// item's own countdown does.
class VTournamentWindow : public BigWindowView {
public:
    static constexpr int LIVE_STATE = 1;
    static constexpr int ARCHIVE_STATE = 2;
    static constexpr int LOADING_NONE = 0;
    static constexpr int LOADING_LIVE = 1;
    static constexpr int LOADING_ARCHIVE = 2;
    static constexpr double LIST_X = 100;
    static constexpr double LIST_WIDTH = 740;
    static constexpr double LIST_HEIGHT = 500;
    static constexpr double LIVE_LIST_Y = 180;
    static constexpr double ARCHIVE_LIST_Y = 190;
    static constexpr double ITEM_GAP = 20;
    static constexpr double PAGING_MARGIN = 100;
    static constexpr double SPINNER_X = 450;
    static constexpr double SPINNER_Y = 370;
    static constexpr double NO_CONTENT_X = 355;
    static constexpr double TABS_X = 100;
    static constexpr double TABS_Y = 115;
    static constexpr std::uint32_t BROWN = 0x8C5A2B;
    static constexpr std::uint32_t PURPLE = 0xC89BFF;
    static constexpr const char* FILTER_TEXT = "Show only my tournaments";

    VTournamentWindow() : BigWindowView("") {}
    ~VTournamentWindow() override;

    void initClass(const std::any& obj = {}, const std::shared_ptr<ProtoPopupModel>& model = nullptr) override;

    // The tab steps, as a tap on a tab runs them.
    void selectLive();
    void selectArchive();
    // The filter, as a tick of the check box sets it.
    void filter(bool onlyMy);
    // Called on every scroll movement of the archive list.
    void onArchiveScroll();

    int defaultTab() const { return _defaultTab; }
    int state() const { return _state; }
    int isLoading() const { return _isLoading; }
    bool isSelectedMy() const { return _isSelectedMy; }
    int currentPage() const { return _currentPage; }
    int archivePageCount() const { return _archivePageCount; }
    bool isLoadingServerRequest() const { return _isLoadingServerRequest; }
    double totalHeight() const { return totalHeight_; }
    // The items built now, in list order.
    const std::vector<std::shared_ptr<LiveItemRender>>& renders() const { return _renders; }
    const std::vector<std::shared_ptr<ArchiveItemRender>>& archiveItems() const { return archiveItems_; }
    // The records of the list shown (built or not).
    int liveCount() const { return int(liveRecords_.size()); }
    int archiveCount() const { return int(archiveRecords_.size()); }
    const std::shared_ptr<ScoreScrollPanel>& list() const { return list_; }
    const std::shared_ptr<platform::display::Image>& noContent() const { return noContent_; }
    const std::shared_ptr<ZelvoLoading>& spinner() const { return spinner_; }
    const std::shared_ptr<platform::display::Sprite>& toolBar() const { return toolBar_; }
    const std::shared_ptr<CheckBoxGreen>& checkBox() const { return checkBox_; }
    const std::shared_ptr<TournamentTabs>& tabs() const { return tabs_; }
    const std::shared_ptr<platform::display::Image>& titlePicture() const { return titlePicture_; }

    void dispose() override;

protected:
    void createComponent_Header() override;

private:
    void createTabs();
    void createToolBar();
    void listenToModel();
    void dropAwaited();
    void clearContent();
    void releaseLiveItems();
    void showSpinner();
    void showNoContent();
    std::shared_ptr<ScoreScrollPanel> makeList(double y);
    void onLiveAnswer(const platform::json::Json& answer);
    void onArchiveAnswer(const platform::json::Json& answer);
    void onListError();
    void stackLiveItems();
    void onItemExpired();
    void addArchiveRecords(const platform::json::Json& records, bool firstPage);
    void askArchive();
    // The list's rows: made and freed as the list scrolls.
    std::shared_ptr<BandRows> makeRows();
    void showBand();
    void collectBuilt();
    std::shared_ptr<LiveItemRender> makeLiveItem(int index);
    std::shared_ptr<ArchiveItemRender> makeArchiveItem(int index);
    // Frees a built item; a live item's record (its notice closed, say) is kept as it stands.
    void freeItem(const std::shared_ptr<platform::display::DisplayObject>& item, int index = -1);
    void onLiveItemUpdated(const LiveItemRender* item);

    std::weak_ptr<MTournamentWindow> model_;
    int _defaultTab = 0;
    int _state = 0;
    int _isLoading = LOADING_NONE;
    bool _isSelectedMy = false;
    int _currentPage = 0;
    int _archivePageCount = 0;
    bool _isLoadingServerRequest = false;
    double totalHeight_ = 20;
    std::vector<std::shared_ptr<LiveItemRender>> _renders;
    std::vector<std::shared_ptr<ArchiveItemRender>> archiveItems_;
    std::vector<std::pair<std::shared_ptr<LiveItemRender>, std::pair<platform::core::ListenerId, platform::core::ListenerId>>> itemListeners_;
    std::shared_ptr<ScoreScrollPanel> list_;
    platform::core::ListenerId scrollListener_ = 0;
    std::shared_ptr<platform::display::Sprite> listContent_;
    std::shared_ptr<BandRows> rows_;
    // The live list's records, the time left each had when the answer came, and when it came.
    // Records are kept as their text (a tenth of their parsed size) and parsed for an item.
    std::vector<std::string> liveRecords_;
    std::vector<double> liveTimeLeft_;
    std::int64_t liveAt_ = 0;
    platform::core::TimeoutHandle earliestEnd_;
    std::vector<std::string> archiveRecords_;
    std::shared_ptr<platform::display::Image> noContent_;
    std::shared_ptr<ZelvoLoading> spinner_;
    std::shared_ptr<platform::display::Sprite> toolBar_;
    std::shared_ptr<CheckBoxGreen> checkBox_;
    std::shared_ptr<TournamentTabs> tabs_;
    std::shared_ptr<platform::display::Image> titlePicture_;
    std::vector<std::pair<const char*, platform::core::ListenerId>> modelListeners_;
};

}  // namespace zelvo
