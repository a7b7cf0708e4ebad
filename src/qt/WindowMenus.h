#pragma once
// The menu bar: the board's menu items (New Game, Leave, the rules, About), drawn from their
// controls like the table's widgets, and the window's own entries beside them (Opponents,
// Statistics, Auction Log), which are no part of the board.

#include <QCoreApplication>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "qt/MovePace.h"

class QAction;
class QMainWindow;
class QMenu;

namespace canvora::gui {

class GameKeeper;

// What the menus ask of the window.
struct MenuCommands {
  std::function<void(const std::string& controlName)> click;  // a board item's handler
  std::function<void()> newGame, statistics, auctionLog, hint;
  std::function<void(MovePace)> choosePace;
};

class WindowMenus {
  Q_DECLARE_TR_FUNCTIONS(WindowMenus)

public:
  WindowMenus(QMainWindow& window, Board& board, GameKeeper& keeper, MovePace pace, MenuCommands commands);

  // nullptr for a name that is no menu item of the board.
  QAction* actionFor(const std::string& controlName) const;
  // Makes every item match its control: caption, shortcut, enabled, shown.
  void sync();
  // Ticks the pace shown as chosen.
  void showPace(MovePace pace);

private:
  struct MenuBinding {
    QAction* action;
    const Control* source;
    std::optional<Control> applied;
  };
  void buildGameMenu(QMenu* menu, MovePace pace);
  void buildOpponentsMenu(QMenu* menu);
  void buildPaceMenu(QMenu* menu, MovePace pace);
  void buildHelpMenu(QMenu* menu);
  void addItem(QMenu* menu, const char* name);
  void addSeparator(QMenu* menu, const char* name);

  QMainWindow& window_;
  GameKeeper& keeper_;
  MenuCommands commands_;
  std::map<std::string, QAction*> actions_;
  std::map<MovePace, QAction*> paces_;
  std::vector<MenuBinding> bindings_;
};

}  // namespace canvora::gui
