#pragma once
// The test program run as a child that plays game after game in a keeping window and says
// each move once it is kept, until the test that started it kills it.

#include <string>

namespace canvora::guitest {

// Whether this process was started as that child (CANVORA_KEEPER_CHILD set).
bool isKeeperChild();
// Plays until killed: after every move "kept HASH" (a hash of the kept file's text), after
// a game's end "finished ID". Needs the QApplication.
int runKeeperChild();
// The hash the child reports for a kept game's text.
unsigned long long keptTextHash(const std::string& text);

}  // namespace canvora::guitest
