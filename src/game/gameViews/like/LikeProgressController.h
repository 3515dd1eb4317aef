#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

class LikeProgressModel;
class LikeProgressView;
class ResponseEnvelope;

// The like-and-share widget of a social-network player: it pays silver (granted by the server)
// for liking the game's fan page and then for sharing the game. Like opens the fan page and
// counts as done 500 ms later (step 1); Share shows the share dialog, reports step 2 and fades
// the widget out, after which it frees itself and the main invite button shows in its place. A
// player who has done both never sees it. Whatever silver a step's answer grants opens the
// received-reward window; the widget credits nothing itself. `view()` is null once it is gone.
class LikeProgressController : public GameController {
public:
    static constexpr std::int64_t LIKE_DELAY_MS = 500;
    static constexpr int FADE_FRAMES = 25;
    static constexpr const char* FAN_PAGE_REF = "fref=app";
    static constexpr const char* DEFAULT_NAME = "Zelvo Vadar";
    static constexpr const char* DEFAULT_TEXT =
        "Play Zelvo Vadar - the unique double direction vertical slot like no other! Join live daily tournaments and "
        "win exclusive talismans that will bring you luck. Wishing You Good Zelvo!";
    static constexpr const char* DEFAULT_PICTURE = "EmbdedSrc/img/src/post_zelvo_vadar_main-1.jpg";

    // What a share post carries.
    struct ShareTexts {
        std::string name, text, link, picture;
    };

    LikeProgressController();
    ~LikeProgressController() override;

    std::shared_ptr<platform::display::Sprite> view() const;
    const std::shared_ptr<LikeProgressView>& progressView() const { return view_; }
    const std::shared_ptr<LikeProgressModel>& model() const { return model_; }
    bool fading() const { return fading_; }

    // The texts of the share post: those of the login's share object, or the defaults.
    static ShareTexts shareTexts();
    // The fan page's address with `fref=app`.
    static std::string fanPageAddress();
    // The silver an answer of the viral bonus request grants: `data.silver` as a whole number
    // above 0, else 0.
    static std::int32_t grantedSilver(const ResponseEnvelope& answer);

    // Frees the view and the model; cancels the like timers and the fade. Runs once.
    void dispose() override;

private:
    void initialized();
    void like();
    void share();
    void likeDone();
    void fadeEnded();
    static void sendStep(int step);

    std::shared_ptr<LikeProgressView> view_;
    std::shared_ptr<LikeProgressModel> model_;
    std::vector<platform::core::TimeoutHandle> likeTimers_;
    platform::core::TimeoutHandle freeing_;
    bool fading_ = false;
    bool disposed_ = false;
    // Callbacks reach this controller only while this lives (it is made in the constructor,
    // before any shared pointer to the controller exists).
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace zelvo
