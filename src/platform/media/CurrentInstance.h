#pragma once

#include <algorithm>
#include <vector>

namespace platform::media {

// The "made last and still alive" rule of the runtime, for the media services: a class T derives
// from CurrentInstance<T>, and T::current() is then the newest T not yet destroyed, whatever the
// order in which the others went. Loop thread only.
template <class T>
class CurrentInstance {
public:
    static T* current() { return alive().empty() ? nullptr : static_cast<T*>(alive().back()); }

protected:
    // The base keeps itself, not a T: during construction and destruction there is no T yet.
    CurrentInstance() { alive().push_back(this); }
    ~CurrentInstance() {
        auto& list = alive();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    CurrentInstance(const CurrentInstance&) = delete;
    CurrentInstance& operator=(const CurrentInstance&) = delete;

private:
    static std::vector<CurrentInstance*>& alive() {
        static std::vector<CurrentInstance*> list;
        return list;
    }
};

}  // namespace platform::media
