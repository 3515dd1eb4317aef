/*
 * Moves transaction keys between the sets of one shared, process-wide record, so that an answered
 * verification stays known after it ends.
 */
#include "utils/payments/StorePurchases.h"

namespace zelvo {

StorePurchases& StorePurchases::getInstance() {
    static StorePurchases instance;
    return instance;
}

void StorePurchases::endVerification(const std::string& key, bool answered) {
    verifying_.erase(key);
    if (answered) answered_.insert(key);
}

void StorePurchases::reset() {
    claimed_.clear();
    verifying_.clear();
    answered_.clear();
}

}  // namespace zelvo
