#pragma once

namespace zelvo {

// Names of the pictures built into the app.
class EmbdedGraphic {
public:
    // The game screen's main background.
    static constexpr const char* MAIN_BACK = "sMainBack";
};

}  // namespace zelvo
