#pragma once
// The main window: draws the board model with real widgets and forwards every click,
// double-click, text change and key to the core's handler for it. It decides nothing
// about the game; after every handler it makes each widget match its control again.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ai/BuiltInWeightSets.h"
#include "model/Game.h"
#include "model/TableFrame.h"
#include "qt/MovePace.h"
#include "qt/TableScale.h"

class QAction;
class QLabel;
class QTimer;

namespace canvora::gui {

class AboutDialog;
class ActBubble;
class AuctionLogWindow;
class FrameShow;
class GameKeeper;
class HintLine;
class SpokenTable;
class TableBindings;
class WindowMenus;

// The window's title: the board's caption and, during a game, the level of its opponents
// ("Canvora - Expert"), which is the window's word, not the board's.
QString windowTitleOf(const Game& g, std::optional<Opponents> opponents);

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  // Runs the start-up sequence: the clock seeds the generator and the tables are loaded.
  // With `keepsGames` the player's files are kept (qt/GameKeeper.h) in the standard folders
  // and a kept game in progress comes back; without, nothing is read or written.
  explicit MainWindow(QWidget* parent = nullptr, bool keepsGames = false);
  ~MainWindow() override;

  Game& game() { return *game_; }
  // The client area that holds the table: 776 x 646 at its natural size, any size once the
  // window is resized, the table scaled uniformly and centred in it.
  QWidget* table() const { return table_; }
  const TableScale& tableScale() const { return scale_; }
  // Before the first show: the size the player last left the window at, or the natural
  // size, in either case made to fit the free area of the screen (`available`, the
  // window's screen when empty). Returns whether the window should open maximised.
  bool placeOnScreen(QRect available = {});
  // Ends a resize at once: the pictures drawn scaled during it are drawn afresh, sharp. Runs
  // by itself a moment after the last step of a resize.
  void settleResize();
  // The widget drawn for a control of the board model, by its model name ("myHand(3)",
  // "frmAbout.cmdOK", "window"); nullptr for menu items and for an About box not open.
  QWidget* widgetFor(const std::string& controlName) const;
  // The menu command of a menu item of the board model ("mnuRunReadme", "sepbar1").
  QAction* actionFor(const std::string& controlName) const;
  AboutDialog* aboutBox() const;
  GameKeeper& keeper() { return *keeper_; }
  // What the window said of the last game's end ("You came 2nd with 466. ..."); empty during a game.
  QString placings() const;
  // Game > Statistics, shown modal.
  void showStatistics();
  // Game > Hint: the line under the table, worked out off the window's thread.
  void showHint();
  HintLine& hintLine() { return *hint_; }
  // The hint's playouts per candidate move; a test makes them few.
  void setHintPlayouts(int playouts) { hintPlayouts_ = playouts; }
  // Runs `handler` on the game as an event's handler runs: then the table is drawn and the
  // game kept. For moves that come from no widget, such as the autopilot's.
  void runAsEvent(const std::function<void(Game&)>& handler);

  // Makes every widget, menu item and the About box match the board model; the focus
  // only when play has moved it since the last time. A showing of the computers' moves
  // still running shows the rest at once.
  void syncFromModel();
  // The showing of the computers' moves after each handler, at the pace chosen in the Game
  // menu and remembered in the settings.
  FrameShow& frameShow() { return *frameShow_; }
  void setMovePace(MovePace pace);
  // Whether the last sync gave the focus to the control the board names.
  bool playMovedFocus() const { return playMovedFocus_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  // The path of an event (this file): handler, sync, the game kept, notices.
  template <class Handler>
  void forward(Handler&& handler);
  void forwardClick(std::string_view name);
  void newGameRequested();
  void showNotices();
  // Opens the auction log beside the table; `activate` gives it the keyboard.
  void showAuctionLog(bool activate = true);
  void buildResultLine();
  void showPlacings(const QString& text);
  void fitResultLine();
  // The hint or the result in the status bar's one line.
  void showStatusLine();
  void syncAboutBox();
  // Draws a frame of the computers' moves on the table, or the board as play left it.
  void showFrame(const TableFrame* frame);
  void syncWidgets(const TableFrame* frame);
  void sayNewHappenings(std::size_t logLength);
  // Where the keyboard's focus goes (MainWindowFocus.cpp).
  void syncFocus();
  void restoreFocusOnReturn();
  // Placing and scaling the window (MainWindowPlace.cpp).
  void buildTableArea();
  void refreshWindowPlace();
  void rescaleTable();
  // After a change of the bars around the table: the window grows or shrinks by it instead.
  void keepTableSize(QSize table);

  std::unique_ptr<Game> game_;
  QWidget* table_ = nullptr;
  TableScale scale_;
  QSize startingTable_{MainWindowWidth, MainWindowHeight};
  bool firstShow_ = true;
  QTimer* resizeSettles_ = nullptr;
  std::unique_ptr<TableBindings> bindings_;
  std::unique_ptr<WindowMenus> menus_;
  QPointer<AboutDialog> about_;
  AuctionLogWindow* auctionLog_ = nullptr;  // made when first opened
  SpokenTable* spoken_ = nullptr;
  std::unique_ptr<GameKeeper> keeper_;
  QLabel* placings_ = nullptr;
  HintLine* hint_ = nullptr;
  int hintPlayouts_;
  FrameShow* frameShow_ = nullptr;
  ActBubble* actBubble_ = nullptr;
  // Said once its showing has ended, so that nothing tells the end before it is shown.
  QString placingsToShow_;
  // How much of the auction log the screen reader has heard.
  std::size_t logSpoken_ = 0;
  int handlersRunning_ = 0;
  bool closeWanted_ = false;  // asked to close while a handler ran
  unsigned focusMovesApplied_ = 0;
  bool playMovedFocus_ = false;
  // The focus play gave while a message box was up or the window inactive: given again once
  // the window is active, whatever the closing box or the window system restored.
  QPointer<QWidget> focusOnReturn_;
};

}  // namespace canvora::gui
