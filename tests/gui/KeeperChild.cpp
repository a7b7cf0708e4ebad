/*
 * Runs as a child process that the test kills: it opens a keeping window, plays one autopilot move
 * or starts a new game on each pass, waits until the keeper has written its files, and then prints
 * a hash of the saved game or the id of the finished game, so the parent can tell which move was
 * kept last.
 */
#include "KeeperChild.h"

#include <QAction>
#include <cstdio>

#include "players/Autopilot.h"
#include "qt/GameKeeper.h"
#include "qt/MainWindow.h"
#include "rules/SavedGame.h"

namespace canvora::guitest {

// Only the variable's presence counts; an empty value still makes this the child.
bool isKeeperChild() { return qEnvironmentVariableIsSet("CANVORA_KEEPER_CHILD"); }

unsigned long long keptTextHash(const std::string& text)
{
  unsigned long long h = 0xcbf29ce484222325ull;
  // Each byte is xored in and then multiplied by the constant, so the same text always gives the
  // same number in the child and in the parent.
  for (const unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

int runKeeperChild()
{
  gui::MainWindow window(nullptr, true);
  window.setMovePace(gui::MovePace::Instant);
  window.show();
  for (;;) {
    if (window.keeper().gameInProgress()) {
      window.runAsEvent([](Game& g) { autopilotStep(g); });
    } else {
      window.actionFor("menuStartNewGame")->trigger();
    }
    // A move is done once it is kept.
    window.keeper().waitForWrites();
    if (window.keeper().gameInProgress())
      std::printf("kept %llu\n", keptTextHash(savedGameText(window.game())));
    else if (window.game().GameState == State::GameOver)
      std::printf("finished %s\n", window.game().gameId.c_str());
    // Flushed on every pass so the output reaches the parent even when the child is killed
    // straight after.
    std::fflush(stdout);
  }
}

}  // namespace canvora::guitest
