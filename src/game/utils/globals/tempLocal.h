#pragma once

namespace zelvo {

// Caption texts of the footer and the funds panel.
class tempLocal {
  public:
    static constexpr const char* SILVER = "SILVER";
    static constexpr const char* ZELVO = "ZELVO";
    static constexpr const char* BET = "BET";
    static constexpr const char* WIN = "WIN";
};

}  // namespace zelvo
