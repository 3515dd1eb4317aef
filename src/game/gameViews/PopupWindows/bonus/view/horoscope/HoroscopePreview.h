#pragma once

#include <memory>

#include "utils/GameSprite.h"

namespace zelvo {

class HoroscopeNumbers;
class HoroscopePreviewText;

// The horoscope preview played over a start-bonus window while it opens: the digit layer with
// the line "Let's see what stars say..." above it.
class HoroscopePreview : public GameSprite {
public:
    void initClass();
    void play();
    void stop();

    const std::shared_ptr<HoroscopeNumbers>& numbers() const { return numbers_; }
    const std::shared_ptr<HoroscopePreviewText>& text() const { return text_; }

    void dispose() override;

private:
    std::shared_ptr<HoroscopeNumbers> numbers_;
    std::shared_ptr<HoroscopePreviewText> text_;
};

}  // namespace zelvo
