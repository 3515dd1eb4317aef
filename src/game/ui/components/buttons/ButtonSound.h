#pragma once

#include <functional>
#include <string>

namespace zelvo {

// The button sounds, played by name through the main application object's sound service (when
// there is one). Tests may listen to what the buttons ask to play.
class ButtonSound {
public:
    using Listener = std::function<void(const std::string& name)>;

    static void play(const std::string& name);
    // Hears every sound a button asks for (before it is played); an empty listener removes it.
    static void listener(Listener listener);
};

}  // namespace zelvo
