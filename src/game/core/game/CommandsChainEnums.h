#pragma once

namespace zelvo {

// The names of command chains.
struct CommandsChainEnums {
    static constexpr const char* WELCOME = "welcome";
    static constexpr const char* TUTORIAL = "tutorial";
};

}  // namespace zelvo
