#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/amulet/IAmulet.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/ProtoGlobalVars.h"

namespace zelvo {

// One row of a score board: a ranked player of a board answer, an invitable friend of the social
// network (no game id: an invitation row), or the player himself.
class UserScoreInfo : public ProtoGlobalVars {
public:
    using ChakraList = std::vector<std::shared_ptr<GlobalChackra>>;

    explicit UserScoreInfo(const Json& object = nullptr);

    // The game id (also written as "user_id"); NaN for text that is no number. A row whose id is
    // NaN or 0 has no id: it invites a friend.
    double id() const { return id_; }
    void id(double value) { id_ = value; }
    bool hasId() const { return !std::isnan(id_) && id_ != 0; }
    const std::string& facebook_id() const { return facebook_id_; }
    void facebook_id(std::string value) { facebook_id_ = std::move(value); }
    // The social-network token of an invitable friend.
    const std::optional<std::string>& facebookId() const { return facebookId_; }
    void facebookId(std::optional<std::string> value) { facebookId_ = std::move(value); }
    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }
    // The points shown (NaN shows as 0).
    double zelvo() const { return zelvo_; }
    void zelvo(double value) { zelvo_ = value; }
    const std::optional<ChakraList>& chakras() const { return chakras_; }
    // A list of chakra records becomes one chakra per record; anything else leaves none.
    void chakras(const Json& value);
    const std::optional<std::string>& avatar() const { return avatar_; }
    void avatar(std::optional<std::string> value) { avatar_ = std::move(value); }
    // The social network's picture record: its `data.url` becomes the avatar. Reads as {}.
    Json picture() const { return Json::object(); }
    void picture(const Json& value);
    const std::shared_ptr<IAmulet>& newAmulet() const { return newAmulet_; }
    void newAmulet(std::shared_ptr<IAmulet> value) { newAmulet_ = std::move(value); }

    // Keeps chakra records as they are, without converting them.
    void applyGlobalChakras(std::optional<ChakraList> list) { chakras_ = std::move(list); }
    // Fills the row from the current player: id, name, points, avatar, the worn amulet and the
    // opened chakras of the static player record. Without a current player only the chakras.
    void createSelf();

    static const platform::json::PropertyTable<UserScoreInfo>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    double id_ = std::nan("");
    std::string facebook_id_;
    std::optional<std::string> facebookId_;
    std::string name_;
    double zelvo_ = std::nan("");
    std::optional<ChakraList> chakras_;
    std::optional<std::string> avatar_;
    std::shared_ptr<IAmulet> newAmulet_;
};

}  // namespace zelvo
