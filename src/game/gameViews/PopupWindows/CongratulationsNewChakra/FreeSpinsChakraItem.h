#pragma once

#include <memory>

#include "gameViews/PopupWindows/CongratulationsNewChakra/ProtoChakraItem.h"

namespace zelvo {

// The row of the extra free spins a chakra grants from now on, as one line of three texts:
// "From here on, you will receive extra", the number followed by " FREE SPINS, " in red, and
// "every time you get free spins"; a separator line along its top too.
class FreeSpinsChakraItem : public ProtoChakraItem {
public:
    static constexpr const char* TEXT1 = "From here on, you will receive extra";
    static constexpr const char* TEXT2 = " FREE SPINS, ";
    static constexpr const char* TEXT3 = "every time you get free spins";

    const std::shared_ptr<platform::canvas::GpuTextField>& first() const { return first_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& second() const { return second_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& third() const { return third_; }

protected:
    void createTexts() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> first_;
    std::shared_ptr<platform::canvas::GpuTextField> second_;
    std::shared_ptr<platform::canvas::GpuTextField> third_;
};

}  // namespace zelvo
