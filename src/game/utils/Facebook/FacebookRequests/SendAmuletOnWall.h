#pragma once

#include <memory>
#include <string>

#include "utils/Facebook/FacebookRequests/GameRequestDialog.h"

namespace zelvo {

class IPlayer;
class StoreItem;

// The "send" game request of a talisman to one friend: the talisman's description as the message
// ("I am sending you a talisman" when it has none), its name as the title and its social-network
// object id. `next` (which may be null) hears the dialog's answer once.
class SendAmuletOnWall : public GameRequestDialog {
public:
    static constexpr const char* DEFAULT_MESSAGE = "I am sending you a talisman";

    static std::shared_ptr<SendAmuletOnWall> start(std::shared_ptr<IPlayer> to, std::shared_ptr<StoreItem> amulet,
                                                   std::string data = "", Callback next = nullptr) {
        return open<SendAmuletOnWall>(std::move(to), std::move(amulet), std::move(data), std::move(next));
    }

    // Made by `start`, which opens the dialog.
    SendAmuletOnWall(std::shared_ptr<IPlayer> to, std::shared_ptr<StoreItem> amulet, std::string data, Callback next);

protected:
    Json request() const override;
    void outcome(const platform::device::SocialSdk::DialogResult& result) override { report(next_, result); }

private:
    std::shared_ptr<IPlayer> to_;
    std::shared_ptr<StoreItem> amulet_;
    std::string data_;
    Callback next_;
};

}  // namespace zelvo
