/*
 * Keeps a player's chakras in one vector, where the parser puts the current chakra last. Parsing
 * rebuilds the vector, while both `add` overloads end in the record form, which appends and
 * announces.
 */
#include "storage/chakra/ChakraListVO.h"

#include "storage/vo/IgnoredRecord.h"

namespace zelvo {

namespace pj = platform::json;

void ChakraListVO::parseServerResponse(const Json& record) {
    // A null record leaves the entries as they are; any other record clears them, even one without
    // "chakras".
    if (record.is_null()) return;
    entries_.clear();
    if (const Json* chakras = pj::find(record, "chakras"); chakras && chakras->is_array()) {
        for (const Json& element : *chakras) {
            if (element.is_object()) entries_.push_back(makeParsed<ChakraVO>(element));
            else logIgnoredRecord("chakras entry is no record", element);
        }
    }
    // A null current chakra still stands last, as an empty chakra with id 0.
    if (const Json* current = pj::find(record, "current_chakra")) entries_.push_back(makeParsed<ChakraVO>(*current));
    Vo::parseServerResponse(record);
}

void ChakraListVO::add(const Json& record) {
    if (!record.is_object()) return;
    const std::int32_t id = pj::readInt(record, "id");
    if (addedIds_.count(id)) return;
    auto chakra = makeParsed<ChakraVO>(record);
    entries_.push_back(chakra);
    addedIds_[id] = entries_.size() - 1;
    dispatchEventWith(CHAKRA_OPENED, false, chakra);
}

void ChakraListVO::add(const std::shared_ptr<ChakraVO>& chakra) {
    // Goes through a record, so the list holds a new copy and not the object passed in.
    if (chakra) add(chakra->record());
}

ChakraListVO::ChakraList ChakraListVO::list(bool onlyOpened) const {
    if (!onlyOpened) return entries_;
    // A single entry counts as the unfinished one: three entries give the first two, one gives
    // none. The test also keeps `end() - 1` off an empty vector.
    if (entries_.size() < 2) return {};
    return ChakraList(entries_.begin(), entries_.end() - 1);
}

}  // namespace zelvo
