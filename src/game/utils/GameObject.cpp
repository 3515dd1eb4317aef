/*
 * Sends both kinds of print to the debug trace; the level is ignored.
 */
#include "utils/GameObject.h"

#include "utils/DebugTrace.h"

namespace zelvo {

void GameObject::printView(const std::string& text, int) { DebugTrace::write(text); }

void GameObject::printViewTests(const std::string& text, int) { DebugTrace::write(text); }

}  // namespace zelvo
