/*
 * Holds one store offer, filled from JSON by the constructor or a later newValues, or changed
 * through the setters. Several readers are second names for one field, so they can't drift apart.
 * Items and the chakra record are shared objects: replacing them here leaves the old ones alive
 * for whoever still holds them. Prices start as NaN and the chakra pointer as null, so readers
 * have to test for both.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "utils/globals/ProtoGlobalVars.h"
#include "utils/globals/StoreItem.h"

namespace zelvo {

// A forward declaration is enough for the shared pointer member; code that creates or reads the
// record must include its header.
class GlobalChackra;

// One store offer with its prices, store product ids and items; the first item is the one the
// shops and payment handlers act on.
class StorePackage : public ProtoGlobalVars {
public:
    using ItemList = std::vector<std::shared_ptr<StoreItem>>;

    // With no argument the offer has no items, no prices and no chakra record.
    explicit StorePackage(const Json& object = nullptr);

    std::int32_t id() const { return id_; }
    void id(std::int32_t value) { id_ = value; }
    const std::optional<std::string>& name() const { return name_; }
    void name(std::optional<std::string> value) { name_ = std::move(value); }
    const std::optional<std::string>& description() const { return description_; }
    void description(std::optional<std::string> value) { description_ = std::move(value); }
    // May be empty, so check before taking the first item. The reference shows the new content
    // after the list is replaced, but iterators into the old list are then invalid.
    const ItemList& items() const { return items_; }
    void items(ItemList value) { items_ = std::move(value); }
    // Each element of a list (or each value of an object) becomes a StoreItem, in order.
    void items(const Json& value);
    double price() const { return price_; }
    void price(double value) { price_ = value; }
    double discount_price() const { return discount_price_; }
    void discount_price(double value) { discount_price_ = value; }
    double discountPrice() const { return discount_price_; }
    // Gives the same value as discountPrice(), not price().
    double oldPrice() const { return discount_price_; }
    const std::optional<std::string>& image() const { return image_; }
    void image(std::optional<std::string> value) { image_ = std::move(value); }
    const std::optional<std::string>& currency() const { return currency_; }
    void currency(std::optional<std::string> value) { currency_ = std::move(value); }
    bool is_owner() const { return is_owner_; }
    void is_owner(bool value) { is_owner_ = value; }
    bool owned() const { return is_owner_; }
    std::int32_t number_your_items() const { return number_your_items_; }
    void number_your_items(std::int32_t value) { number_your_items_ = value; }
    // Reads the number_your_items field, not the length of items(): an offer with one item and a
    // field of 3 gives 3.
    std::int32_t itemsNumber() const { return number_your_items_; }
    void itemsNumber(std::int32_t value) { number_your_items_ = value; }
    // A chakra record that is not null becomes a GlobalChackra; null or missing leaves none.
    const std::shared_ptr<GlobalChackra>& unavailable_by_chakra() const { return unavailable_by_chakra_; }
    void unavailable_by_chakra(const Json& value);
    // Null when the offer has no chakra record; test it before use.
    const std::shared_ptr<GlobalChackra>& descriptionUnavailable() const { return unavailable_by_chakra_; }
    const std::optional<std::string>& url_package() const { return url_package_; }
    void url_package(std::optional<std::string> value) { url_package_ = std::move(value); }
    const std::optional<std::string>& urlPackage() const { return url_package_; }
    bool best_value() const { return best_value_; }
    void best_value(bool value) { best_value_ = value; }
    bool bestValue() const { return best_value_; }
    const std::optional<std::string>& google_play_id() const { return google_play_id_; }
    void google_play_id(std::optional<std::string> value) { google_play_id_ = std::move(value); }
    const std::optional<std::string>& apple_in_app_id() const { return apple_in_app_id_; }
    void apple_in_app_id(std::optional<std::string> value) { apple_in_app_id_ = std::move(value); }

    static const platform::json::PropertyTable<StorePackage>& properties();

protected:
    // Uses this class's own table; a further derived record with more fields needs its own
    // override to have them copied.
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t id_ = 0;
    std::optional<std::string> name_;
    std::optional<std::string> description_;
    ItemList items_;
    // NaN marks a price that was not given, which keeps it apart from a price of 0. Test it with
    // std::isnan: NaN == NaN is false, and so is any < or > comparison with it.
    double price_ = std::nan("");
    double discount_price_ = std::nan("");
    std::optional<std::string> image_;
    std::optional<std::string> currency_;
    bool is_owner_ = false;
    std::int32_t number_your_items_ = 0;
    std::shared_ptr<GlobalChackra> unavailable_by_chakra_;
    std::optional<std::string> url_package_;
    bool best_value_ = false;
    std::optional<std::string> google_play_id_;
    std::optional<std::string> apple_in_app_id_;
};

}  // namespace zelvo
