#pragma once

#include <string>

namespace zelvo {

// The self-test hook of a component. Nothing in the client calls test().
class TestInterface {
public:
    virtual ~TestInterface() = default;
    virtual bool test() = 0;
    virtual void printViewTests(const std::string& text, int level = 0) = 0;
};

}  // namespace zelvo
