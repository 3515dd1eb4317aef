#pragma once

#include <memory>

#include "utils/GameSprite.h"

namespace zelvo {

class BigReel;
class ReelStar;
class SmallReel;

// The wheel group's view, complete as soon as made. Its pieces stand centred on its origin, from
// the bottom: the centre background, the big wheel, the small wheel, the cover, the star with its
// stone and the centre cap.
class ReelsView : public GameSprite {
public:
    ReelsView();

    const std::shared_ptr<SmallReel>& smallReel() const { return smallReel_; }
    void smallReel(std::shared_ptr<SmallReel> reel) { smallReel_ = std::move(reel); }
    const std::shared_ptr<BigReel>& bigReel() const { return bigReel_; }
    void bigReel(std::shared_ptr<BigReel> reel) { bigReel_ = std::move(reel); }
    const std::shared_ptr<ReelStar>& starReel() const { return starReel_; }
    void starReel(std::shared_ptr<ReelStar> star) { starReel_ = std::move(star); }

    void dispose() override;

private:
    std::shared_ptr<SmallReel> smallReel_;
    std::shared_ptr<BigReel> bigReel_;
    std::shared_ptr<ReelStar> starReel_;
};

}  // namespace zelvo
