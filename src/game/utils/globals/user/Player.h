#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/amulet/IAmulet.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/ProtoGlobalVars.h"

namespace zelvo {

// The static record of the current player: the API access token, the free spins as the spin
// rules count them, the last spin's totals and the chakra fields. The launch parameters are
// copied onto it, so any launch key that names one of its properties sets it.
class Player : public ProtoGlobalVars {
public:
    using ChakraList = std::vector<std::shared_ptr<GlobalChackra>>;

    explicit Player(const Json& object = nullptr);

    // The API access token, written as "auth_key". Never logged.
    const std::string& authKey() const { return authKey_; }
    void auth_key(std::string value) { authKey_ = std::move(value); }

    std::int32_t user_id() const { return user_id_; }
    void user_id(std::int32_t value) { user_id_ = value; }
    std::int32_t userId() const { return user_id_; }

    std::int32_t spins() const { return spins_; }
    void spins(std::int32_t value) { spins_ = value; }
    std::int32_t free_spins() const { return spins_; }
    void free_spins(std::int32_t value) { spins_ = value; }
    std::int32_t freeSpins() const { return spins_; }
    void freeSpins(std::int32_t value) { spins_ = value; }

    std::int32_t zelvo() const { return zelvo_; }
    void zelvo(std::int32_t value) { zelvo_ = value; }
    std::int32_t winningSilver() const { return winningSilver_; }
    void winningSilver(std::int32_t value) { winningSilver_ = value; }
    std::int32_t winningZelvo() const { return winningZelvo_; }
    void winningZelvo(std::int32_t value) { winningZelvo_ = value; }

    std::int32_t chakraId() const { return chakraId_; }
    void chakraId(std::int32_t value) { chakraId_ = value; }
    std::int32_t chakra_id() const { return chakraId_; }
    void chakra_id(std::int32_t value) { chakraId_ = value; }
    std::int32_t current_chakra_id() const { return current_chakra_id_; }
    void current_chakra_id(std::int32_t value) { current_chakra_id_ = value; }

    // None until the chakra answers and the login answer give them.
    const std::optional<ChakraList>& allChackras() const { return allChackras_; }
    void allChackras(std::optional<ChakraList> value) { allChackras_ = std::move(value); }
    const std::optional<ChakraList>& chackras() const { return chackras_; }
    void chackras(std::optional<ChakraList> value) { chackras_ = std::move(value); }
    const std::optional<ChakraList>& userChackras() const { return chackras_; }
    const std::shared_ptr<GlobalChackra>& next_chakra() const { return next_chakra_; }
    void next_chakra(std::shared_ptr<GlobalChackra> value) { next_chakra_ = std::move(value); }
    const std::shared_ptr<GlobalChackra>& nextChackra() const { return next_chakra_; }

    // The amulet the player wears, as this record knows it: taking an amulet off clears it. Not
    // written by the copy rule (no server object is an amulet value).
    const std::shared_ptr<IAmulet>& amulet() const { return amulet_; }
    void amulet(std::shared_ptr<IAmulet> value) { amulet_ = std::move(value); }

    // Gives a picture address the scheme of the address the application was loaded from; a
    // path is returned unchanged when the application came from a "file:" address.
    static std::optional<std::string> convertImgPath(const std::optional<std::string>& path);
    // The address the application was loaded from; the client runs from its own files.
    static const std::string& applicationUrl();
    static void applicationUrl(std::string url);

    static const platform::json::PropertyTable<Player>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::string authKey_;
    std::int32_t user_id_ = 0;
    std::int32_t spins_ = 0;
    std::int32_t zelvo_ = 0;
    std::int32_t winningSilver_ = 0;
    std::int32_t winningZelvo_ = 0;
    std::int32_t chakraId_ = 0;
    std::int32_t current_chakra_id_ = 0;
    std::optional<ChakraList> allChackras_;
    std::optional<ChakraList> chackras_;
    std::shared_ptr<GlobalChackra> next_chakra_;
    std::shared_ptr<IAmulet> amulet_;
};

}  // namespace zelvo
