#pragma once

#include <cstdint>
#include <memory>

namespace zelvo {

class AlradyOpenChackrasController;
class ChakraPanelView;
class InfoTextController;
class NextChackraController;

// What the chakra panel last saw of the player (his latest opened chakra and his points) and its
// refreshes from the static player record.
class ChakraPanelModel {
public:
    ChakraPanelModel(std::shared_ptr<ChakraPanelView> view, std::shared_ptr<AlradyOpenChackrasController> opened,
                     std::shared_ptr<NextChackraController> next, std::shared_ptr<InfoTextController> caption);

    std::int32_t chakraId() const { return mChakraId; }
    std::int32_t zelvo() const { return mZelvo; }
    // Remembers the player's chakra and points as the record holds them now.
    void remember();

    // The full refresh: caption, opened list, button and ring, then remembers.
    void updateChackrasView();
    // The ring's fill, only once the last full refresh has shown the player's latest chakra.
    void updateZelvoPoints();

    void dispose();

private:
    std::shared_ptr<ChakraPanelView> mView;
    std::shared_ptr<AlradyOpenChackrasController> mOpened;
    std::shared_ptr<NextChackraController> mNext;
    std::shared_ptr<InfoTextController> mCaption;
    std::int32_t mChakraId = 0;
    std::int32_t mZelvo = 0;
};

}  // namespace zelvo
