#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"

namespace zelvo {

class ChainStorage;
class FreandScrollPanelController;
class FreandsOrStrangersController;
class IChain;
class IPlayerList;
class StageFreandsView;

// The layout of the friends panel. Normal: the tab pair at y 5 and both scroll panels at y 60
// with windows of five rows. While a co-play chain exists the chain row takes the top row: the
// tabs at 57, the panels at 112 with four rows, and the partner's row is hidden in his list. The
// panel's lower edge stays where it was. Which scroll panel shows follows the tab.
class StageFreandsModel : public platform::core::EventDispatcher {
public:
    static constexpr int sScrollY = 60;
    static constexpr int TABS_Y = 5;
    static constexpr int NORMAL_ROWS = 5;
    static constexpr int CHAIN_ROWS = 4;

    StageFreandsModel();
    ~StageFreandsModel() override;

    // Takes the view and follows the chain storage's "chain_create", "chain_reject",
    // "chain_close" and "chain_request_wait_fail".
    void initClass(const std::shared_ptr<StageFreandsView>& view);

    void createFriendsOrStrangers(const std::shared_ptr<FreandsOrStrangersController>& tabs);
    // Places the scroll panel and gives it its window of five rows; the list is its content.
    void createFriendList(const std::shared_ptr<FreandScrollPanelController>& panel,
                          const std::shared_ptr<IPlayerList>& list);
    void createStrangerList(const std::shared_ptr<FreandScrollPanelController>& panel,
                            const std::shared_ptr<IPlayerList>& list);

    // The friends scroll panel shows (true) or the strangers one.
    void showFriendPanel(bool show);
    // The chain layout (true) or the normal one.
    void chainReposition(bool chain);
    bool chainLayout() const { return chainLayout_; }

    // The anchor of the player's row: the friend list's, else the stranger list's, else none.
    std::optional<platform::display::Point> calculateUserPopupPoint(std::int32_t id) const;

    int listItemHeight() const { return listItemHeight_; }
    void listItemHeight(int value) { listItemHeight_ = value; }

    const std::shared_ptr<FreandsOrStrangersController>& tabs() const { return tabs_; }
    const std::shared_ptr<FreandScrollPanelController>& friendPanel() const { return friendPanel_; }
    const std::shared_ptr<FreandScrollPanelController>& strangerPanel() const { return strangerPanel_; }
    const std::shared_ptr<IPlayerList>& friendList() const { return friendList_; }
    const std::shared_ptr<IPlayerList>& strangerList() const { return strangerList_; }

    void dispose();

private:
    void placePanel(const std::shared_ptr<FreandScrollPanelController>& panel, int rows);
    void onChainCreate(const std::shared_ptr<IChain>& chain);
    void onChainEnded();
    void onChainClose(const std::shared_ptr<IChain>& chain);

    int listItemHeight_ = 52;
    std::weak_ptr<StageFreandsView> view_;
    std::shared_ptr<FreandsOrStrangersController> tabs_;
    std::shared_ptr<FreandScrollPanelController> friendPanel_;
    std::shared_ptr<FreandScrollPanelController> strangerPanel_;
    std::shared_ptr<IPlayerList> friendList_;
    std::shared_ptr<IPlayerList> strangerList_;
    bool chainLayout_ = false;
    std::weak_ptr<ChainStorage> chains_;
    std::vector<platform::core::ListenerId> listeners_;
};

}  // namespace zelvo
