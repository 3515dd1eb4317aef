#pragma once

#include <set>
#include <string>

namespace zelvo {

// What the payment layer knows of the store's purchases during the run, shared by the
// processors and the recovery of unfinished purchases: the transactions (iOS transaction ids,
// Android purchase tokens) that a processor waits for, those whose verification is out, and those
// the server has answered in this run. So no purchase is verified twice at once, and the
// recovery leaves alone what the processors hold or have had answered.
class StorePurchases {
public:
    static StorePurchases& getInstance();

    // A processor waits for the events of this key (a transaction or a product being bought).
    void claim(const std::string& key) { claimed_.insert(key); }
    void release(const std::string& key) { claimed_.erase(key); }
    bool claimed(const std::string& key) const { return claimed_.count(key) > 0; }

    // Marks the verification of a transaction as out; false when it is out already.
    bool startVerification(const std::string& key) { return verifying_.insert(key).second; }
    // The verification ended; `answered`: the server answered it with a `data` field.
    void endVerification(const std::string& key, bool answered);
    bool verifying(const std::string& key) const { return verifying_.count(key) > 0; }
    bool answered(const std::string& key) const { return answered_.count(key) > 0; }
    // Claimed, in verification or answered: the recovery does not take it.
    bool held(const std::string& key) const { return verifying(key) || answered(key) || claimed(key); }

    // Forgets everything (a new run in tests).
    void reset();

private:
    std::set<std::string> claimed_;
    std::set<std::string> verifying_;
    std::set<std::string> answered_;
};

}  // namespace zelvo
