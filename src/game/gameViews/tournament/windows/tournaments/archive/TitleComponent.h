#pragma once

#include <memory>
#include <string>

#include "gameViews/tournament/windows/tournaments/live/TitleBlockComponent.h"

namespace zelvo {

// The title of an ended tournament in the archive: the live title without its badge, the round
// length and the participants under it, and on the right when it ended ("Ended at 9:05 PM,"
// over "October 14, 2015 (GMT+3)"), in the device's time zone.
class TitleComponent : public TitleBlockComponent {
public:
    static constexpr double DATE_WIDTH = 300;
    static constexpr double DATE_HEIGHT = 55;
    static constexpr double DATE_RIGHT = 704;
    static constexpr std::uint32_t BROWN = 0xC9A27A;

    void init(std::shared_ptr<platform::json::Json> source);

    void updateLiveIcon(bool show = true) override;

    // "Round time: <5 min.> Participants: <12>." with the values in light gold.
    static std::string descriptionText(const platform::json::Json& source);
    // "Ended at 12:00 PM,\nMarch 3, 2015 (GMT-5)".
    static std::string endDateText(double endAt);

    const std::shared_ptr<platform::canvas::GpuTextField>& endDate() const { return endDate_; }

    void dispose() override;

protected:
    void initComponent_Description() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> endDate_;
};

}  // namespace zelvo
