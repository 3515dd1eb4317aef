/*
 * Takes the shared registry of controls through listing, hiding and showing as one sequence, in
 * which each step builds on the list and the visibility left by the one before. Listing a control
 * does not keep it alive.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/display/Quad.h"
#include "utils/wrappers/ScrollTextControls.h"

using namespace zelvo;
using platform::display::Quad;

TEST(ScrollTextControls, HideAndShowTheListedControls) {
    auto& controls = ScrollTextControls::getInstance();
    controls.hide();  // nothing listed: nothing happens
    controls.show();

    auto chat = std::make_shared<Quad>(10, 10);
    auto other = std::make_shared<Quad>(10, 10);
    controls.register_(chat);
    controls.register_(chat);
    EXPECT_EQ(controls.length(), 1u);
    controls.unregister(other);  // not listed: nothing
    EXPECT_EQ(controls.length(), 1u);

    controls.hide();
    EXPECT_FALSE(chat->visible());
    controls.register_(other);  // registered while hidden: stays visible until the next hide
    EXPECT_TRUE(other->visible());
    controls.show();
    EXPECT_TRUE(chat->visible());

    // From here the two swap roles: chat is off the list, so the next hide passes it over, while
    // other, listed since the first hide, is now hidden.
    controls.unregister(chat);
    controls.hide();
    EXPECT_TRUE(chat->visible());
    EXPECT_FALSE(other->visible());
    other.reset();  // gone without unregistering: forgotten
    EXPECT_EQ(controls.length(), 0u);
    controls.show();
}
