/*
 * Builds the Game and Help menus on the window's menu bar and records named actions in actions_.
 * Those whose name is also a board control get a binding, so sync can copy that control's caption,
 * shortcut, enabled and visible state onto them. Board items call commands_.click with their name.
 * The window's own entries call their MenuCommands member or the GameKeeper. The pace choices are
 * kept in paces_ for showPace. Bindings are made only in the constructor, once both menus exist,
 * so sync has nothing to do before it.
 */
#include "qt/WindowMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "qt/GameKeeper.h"
#include "qt/OpponentsWords.h"

namespace canvora::gui {

WindowMenus::WindowMenus(QMainWindow& window, Board& board, GameKeeper& keeper, MovePace pace, MenuCommands commands)
    : window_(window), keeper_(keeper), commands_(std::move(commands))
{
  // The title is left empty; sync fills it from the control named "mnuGame" when the board has
  // one.
  QMenu* gameMenu = window.menuBar()->addMenu(QString());
  actions_["mnuGame"] = gameMenu->menuAction();
  buildGameMenu(gameMenu, pace);
  QMenu* helpMenu = window.menuBar()->addMenu(QString());
  actions_["mnuHelp"] = helpMenu->menuAction();
  buildHelpMenu(helpMenu);
  // Only what actions_ holds at this point is bound: the two menus, New Game, the separators and
  // the board items. Statistics, Auction Log, Hint and the pace and opponents choices keep their
  // own translated text. Every binding starts with nothing applied, so the first sync sets each
  // one.
  for (const auto& [name, action] : actions_)
    if (const Control* source = findControl(board, name)) bindings_.push_back({action, source, std::nullopt});
}

void WindowMenus::addItem(QMenu* menu, const char* name)
{
  QAction* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  // The lambda keeps the name pointer itself, so every caller here passes a string literal that
  // outlives the action.
  QObject::connect(action, &QAction::triggered, &window_, [this, name] { commands_.click(name); });
  actions_[name] = action;
}

void WindowMenus::addSeparator(QMenu* menu, const char* name)
{
  // Separators are stored like items, so a board control of that name can show or hide them.
  actions_[name] = menu->addSeparator();
  actions_[name]->setObjectName(QString::fromLatin1(name));
}

void WindowMenus::buildGameMenu(QMenu* menu, MovePace pace)
{
  // New Game asks before it drops a game in progress.
  QAction* newGame = menu->addAction(QString());
  newGame->setObjectName(QStringLiteral("menuStartNewGame"));
  // New Game takes its caption from the board control of the same name, yet runs commands_.newGame
  // rather than the board's click. The Ctrl+N shortcut finds it through
  // actionFor("menuStartNewGame").
  QObject::connect(newGame, &QAction::triggered, &window_, [this] { commands_.newGame(); });
  actions_["menuStartNewGame"] = newGame;
  buildOpponentsMenu(menu);
  // Beside the opponents: how the computers' moves are shown, the window's own choice.
  buildPaceMenu(menu, pace);
  QAction* statistics = menu->addAction(tr("&Statistics"));
  statistics->setObjectName(QStringLiteral("statistics"));
  QObject::connect(statistics, &QAction::triggered, &window_, [this] { commands_.statistics(); });
  QAction* log = menu->addAction(tr("Auction &Log"));
  log->setObjectName(QStringLiteral("auctionLog"));
  // L and H are plain keys on actions that no control is bound to, so sync never replaces these
  // shortcuts.
  log->setShortcut(QKeySequence(Qt::Key_L));
  QObject::connect(log, &QAction::triggered, &window_, [this] { commands_.auctionLog(); });
  QAction* hint = menu->addAction(tr("&Hint"));
  hint->setObjectName(QStringLiteral("hint"));
  hint->setShortcut(QKeySequence(Qt::Key_H));
  QObject::connect(hint, &QAction::triggered, &window_, [this] { commands_.hint(); });
  addSeparator(menu, "sepbar2");
  addItem(menu, "leave");
}

void WindowMenus::buildPaceMenu(QMenu* menu, MovePace pace)
{
  //: A submenu of Game: how fast the computers' moves are shown, one at a time.
  QMenu* speed = menu->addMenu(tr("Computers' &Moves"));
  speed->setObjectName(QStringLiteral("paceMenu"));
  // A QActionGroup is exclusive by default, so ticking one pace unticks the one before.
  auto* paces = new QActionGroup(speed);
  for (const MovePace each : AllMovePaces) {
    QAction* choice = speed->addAction(paceMenuText(each));
    choice->setObjectName(QStringLiteral("pace") + paceName(each));
    choice->setCheckable(true);
    choice->setChecked(each == pace);
    paces->addAction(choice);
    paces_[each] = choice;
    QObject::connect(choice, &QAction::triggered, &window_, [this, each] { commands_.choosePace(each); });
  }
}

void WindowMenus::showPace(MovePace pace)
{
  // operator[] adds a null entry for a pace that was never built, and the test skips it.
  if (QAction* choice = paces_[pace]) choice->setChecked(true);
}

void WindowMenus::buildOpponentsMenu(QMenu* menu)
{
  QMenu* opponents = menu->addMenu(tr("&Opponents"));
  opponents->setObjectName(QStringLiteral("opponentsMenu"));
  // A game keeps the opponents it began with; the menu says so, as a line nobody can pick.
  //: A greyed line heading the levels of opponents: a choice holds from the next new game.
  QAction* note = opponents->addAction(tr("From the next new game:"));
  note->setObjectName(QStringLiteral("opponentsNote"));
  note->setEnabled(false);
  auto* levels = new QActionGroup(opponents);
  for (const Opponents level : OfferedOpponents) {
    QAction* choice = opponents->addAction(opponentsWords(level));
    choice->setObjectName(QStringLiteral("opponents") + QString::fromUtf8(opponentsName(level).data()));
    choice->setCheckable(true);
    // The first tick follows the keeper's present choice. Picking a level only tells the keeper;
    // the game in progress keeps its opponents.
    choice->setChecked(level == keeper_.chosenOpponents());
    levels->addAction(choice);
    QObject::connect(choice, &QAction::triggered, &window_, [this, level] { keeper_.chooseOpponents(level); });
  }
}

void WindowMenus::buildHelpMenu(QMenu* menu)
{
  addItem(menu, "mnuRunReadme");
  addSeparator(menu, "sepbar1");
  addItem(menu, "mnuAbout");
}

QAction* WindowMenus::actionFor(const std::string& controlName) const
{
  const auto it = actions_.find(controlName);
  return it == actions_.end() ? nullptr : it->second;
}

void WindowMenus::sync()
{
  for (MenuBinding& menu : bindings_) {
    const Control& c = *menu.source;
    // A control equal to what was last applied is skipped, so calling sync often costs only the
    // comparisons.
    if (menu.applied == c) continue;
    menu.applied = c;
    QAction* action = menu.action;
    const QString caption = QString::fromStdString(c.caption);
    // Separators carry no caption. The text is compared first so an unchanged caption is not set
    // again.
    if (!action->isSeparator() && action->text() != caption) action->setText(caption);
    // An empty shortcut string gives an empty sequence, which clears the action's key.
    const QKeySequence shortcut(QString::fromStdString(c.shortcut));
    if (action->shortcut() != shortcut) action->setShortcut(shortcut);
    action->setEnabled(c.enabled);
    action->setVisible(c.visible);
  }
}

}  // namespace canvora::gui
