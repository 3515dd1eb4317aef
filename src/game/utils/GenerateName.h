#pragma once

#include <string>

namespace zelvo {

// Unique names for the run: "class2", "class3", ... (the counter starts at 1 and is raised first).
class GenerateName {
public:
    static std::string name();
};

}  // namespace zelvo
