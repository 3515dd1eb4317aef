#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"
#include "storage/player/PlayerStorage.h"

namespace platform::display {
class Tween;
}

namespace zelvo {

class FreandScrollPanelView;
class IPlayer;
class IPlayerList;
class ScrollArrowButton;
class TouchInjector;

// The scroll position and the pager of the friends list's window.
//
// `step` (never above 0) counts the window's position in rows: the window's top shows the row
// slot numbered minus `step`. Arrows move four rows, a drag two rows at most every 500 ms, and
// every change is clamped to the list's ends. When the window reaches the last row the next
// page is loaded: 20 friends from the player storage, and once the storage has none left,
// 20 invitable friends from the social network, until a fetch brings fewer than 20.
//
// Rows are added as the storage announces its players; status changes of the panel's kind of
// players are handed to the list.
class FreandScrollPanelModel : public platform::core::EventDispatcher {
public:
    using PlayerList = PlayerStorage::PlayerList;

    static constexpr int mDiscretStep = 52;
    static constexpr int PER_PAGE = 20;
    static constexpr int ARROW_STEP = 4;
    static constexpr int DRAG_STEP = 2;
    static constexpr std::int64_t DRAG_PAUSE_MS = 500;
    static constexpr int MOVE_FRAMES = 20;

    FreandScrollPanelModel();
    ~FreandScrollPanelModel() override;

    // Takes the view and follows the player storage's events (`initEvents`).
    void initClass(const std::shared_ptr<FreandScrollPanelView>& view);
    void addButtonUp(const std::shared_ptr<ScrollArrowButton>& button);
    void addButtonDown(const std::shared_ptr<ScrollArrowButton>& button);
    // Takes the list: re-evaluates the arrows and, while not initialised, loads the current
    // page and follows drags on the list.
    void addContent(const std::shared_ptr<IPlayerList>& list);

    // Clamps `step`, loads the next page at the last row, moves the list and re-evaluates the
    // arrows.
    void updateAfterChangeStep();
    void clickButtonUp();
    void clickButtonDown();
    // Shows the down arrow, then re-evaluates both arrows.
    void contentUpdate();
    // Animates the list to the target y over 20 frames.
    void onMovePosition();
    // The list's y (0 without a list).
    double contentPosition() const;

    // Both arrows in the tournament skin (true) or the normal one.
    void isTournament(bool on);

    int step() const { return step_; }
    void step(int value) { step_ = value; }
    int currentPage() const { return _currentPage; }
    bool initialized() const { return _initialized; }
    bool finishRequests() const { return _finishRequests; }
    const std::shared_ptr<IPlayerList>& content() const { return content_; }

    bool disposed() const { return disposed_; }
    void dispose();

protected:
    // The storage events the panel follows.
    virtual void initEvents();
    // Whether status changes of the player concern this panel (friends: `isFriend`).
    virtual bool allowUpdatePlayer(const std::shared_ptr<IPlayer>& player) const;
    // The current page of the panel's kind of players in the storage.
    virtual PlayerList queryProxy();
    // Fetches more players from outside.
    virtual void preloadNextItems();
    virtual void onOnlineUpdate(const std::shared_ptr<IPlayer>& player);
    // The panel's name in the debug trace.
    virtual const char* kind() const { return "friends"; }
    // Writes "friends panel: <kind> <what>, step S, rows N" to the debug trace.
    void trace(const std::string& what) const;

    // A batch of the panel's kind arrived: the first non-empty one initialises the panel and
    // loads the current page; later ones get their rows at once.
    void onPlayersAdded(const PlayerList& players);
    void onChainUpdate(const std::shared_ptr<IPlayer>& player);
    void onPlayerRemoved(const std::shared_ptr<IPlayer>& player);
    void loadContent();
    // Follows a storage event for the life of the model.
    void listen(const char* type, std::function<void(platform::core::Event&)> handler);
    // Whether the window shows the list's last row (with more rows than fit).
    bool atEnd() const;
    int visibleRows() const;
    int countItems() const;
    void updateButtons();
    void onDragMove(platform::core::Event& event);

    void markFinished() { _finishRequests = true; }
    void rollBackPage() { --_currentPage; }

private:
    std::weak_ptr<FreandScrollPanelView> view_;
    std::shared_ptr<IPlayerList> content_;
    std::shared_ptr<ScrollArrowButton> up_;
    std::shared_ptr<ScrollArrowButton> down_;
    std::shared_ptr<TouchInjector> touch_;
    std::shared_ptr<platform::display::Tween> tween_;
    platform::core::TimeoutHandle dragPause_;
    std::vector<std::pair<std::weak_ptr<PlayerStorage>, platform::core::ListenerId>> listeners_;
    int step_ = 0;
    int _currentPage = 1;
    bool _initialized = false;
    bool _finishRequests = false;
    bool invitableInFlight_ = false;
    bool dragging_ = false;
    bool disposed_ = false;
};

}  // namespace zelvo
