#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zelvo {

class cButton;

// The tab bar's state: the five tabs with their values, the current value and the callback that
// shows a value's page. Choosing a value calls the callback first, then puts every tab up and the
// value's tab in its chosen state, in which it ignores touches.
class ScoreTabsModel {
public:
    using TabCallback = std::function<void(const std::string& value)>;

    void addButton(std::string value, std::shared_ptr<cButton> button);
    void tabCallback(TabCallback fn) { callback_ = std::move(fn); }
    void state(const std::string& value);
    const std::string& current() const { return current_; }
    std::shared_ptr<cButton> button(const std::string& value) const;

    void dispose();

private:
    std::vector<std::pair<std::string, std::shared_ptr<cButton>>> buttons_;
    std::string current_;
    TabCallback callback_;
};

}  // namespace zelvo
