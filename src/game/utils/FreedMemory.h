#pragma once

namespace zelvo {

// Hands the heap's free pages back to the system on the next turn of the loop (at once without
// one), after what a closed window or a long list's building freed, rows freed late included: a
// window of thousands of rows then costs no resident memory after it. Nothing where the C
// library cannot.
void giveBackFreedMemory();

}  // namespace zelvo
