#pragma once

#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"
#include "gameViews/TopButtonPanel/TopMenuButton.h"

namespace zelvo {

class ExternalImage;

// The top panel's store button, with a carousel of the talismans the player may put on: one
// picture rests; several take turns of five seconds each (0.5 s in from above, 4000 ms at rest,
// 0.5 s out downwards), in list order and round again. The carousel is built anew on every
// "AVAILABLE_TALISMAN_UPDATED" of the player's resources; without a current player it waits for
// "player_current_init".
class StoreButton : public TopMenuButton {
public:
    static const Skin& BASE_SKIN();
    static const Skin& TOURNAMENT_SKIN();
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr std::int64_t REST_MS = 4000;

    StoreButton();
    ~StoreButton() override;

    // Builds the carousel (call once the button is held by a shared_ptr).
    void initCarousel();

    const std::shared_ptr<platform::display::Sprite>& carousel() const { return carousel_; }
    const std::vector<std::shared_ptr<ExternalImage>>& pictures() const { return pictures_; }
    int index() const { return index_; }
    bool waiting() const { return wait_.pending(); }

    void dispose() override;

protected:
    const Skin& normalSkin() const override { return BASE_SKIN(); }
    const Skin& roundSkin() const override { return TOURNAMENT_SKIN(); }

private:
    void buildCarousel();
    void clearCarousel();
    void comeIn();
    void goOut();
    void listenPlayer();
    void releasePlayer();
    void releaseResources();
    std::shared_ptr<platform::display::Sprite> carousel_;
    std::vector<std::shared_ptr<ExternalImage>> pictures_;
    int index_ = 0;
    // The picture on show.
    std::shared_ptr<ExternalImage> shown_;
    bool updating_ = false;
    platform::core::TimeoutHandle wait_;
    std::weak_ptr<platform::core::EventDispatcher> storage_;
    platform::core::ListenerId playerInit_ = 0;
    std::weak_ptr<platform::core::EventDispatcher> resources_;
    platform::core::ListenerId talismans_ = 0;
};

}  // namespace zelvo
