// A careless player: clicks, double-clicks and keys at random all over the window, and
// every box that comes up answered at random. After each event the game must be sound and
// every widget must still show its control. One seed replays a run event for event:
// CANVORA_CARELESS_SEED chooses it, CANVORA_CARELESS_EVENTS the length of the run.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <random>

#include "GuiSupport.h"
#include "model/Consistency.h"
#include "model/ScriptedOutside.h"
#include "qt/AboutDialog.h"
#include "qt/FrameShow.h"
#include "qt/GameKeeper.h"
#include "qt/RulesText.h"

namespace canvora::guitest {
namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
  bool ok = false;
  const qulonglong value = qEnvironmentVariable(name).toULongLong(&ok);
  return ok ? value : fallback;
}

// QTest warns of every mouse event the receiving widget leaves unaccepted. Most of a careless
// player's clicks land on labels and the bare table, and thousands of such lines would bury
// the one report that matters.
class QuietUnacceptedClicks {
public:
  QuietUnacceptedClicks() { previous_ = qInstallMessageHandler(&filter); }
  ~QuietUnacceptedClicks() { qInstallMessageHandler(previous_); }
  QuietUnacceptedClicks(const QuietUnacceptedClicks&) = delete;
  QuietUnacceptedClicks& operator=(const QuietUnacceptedClicks&) = delete;

private:
  static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
  {
    // The offscreen platform likewise for every menu it cannot give the keyboard to.
    if (type == QtWarningMsg && (message.contains(QLatin1String("not accepted by receiving widget")) ||
                                 message.startsWith(QLatin1String("This plugin does not support"))))
      return;
    previous_(type, context, message);
  }
  static inline QtMessageHandler previous_ = nullptr;
};

// The text boxes tell a triple click from a double click by the wall clock. Made longer than
// any run, the interval lets the player's events alone decide, so a seed replays exactly.
class ClockFreeTripleClicks {
public:
  ClockFreeTripleClicks() : before_(QGuiApplication::styleHints()->mouseDoubleClickInterval())
  {
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(24 * 3600 * 1000);
  }
  ~ClockFreeTripleClicks() { QGuiApplication::styleHints()->setMouseDoubleClickInterval(before_); }
  ClockFreeTripleClicks(const ClockFreeTripleClicks&) = delete;
  ClockFreeTripleClicks& operator=(const ClockFreeTripleClicks&) = delete;

private:
  int before_;
};

QString nameOf(const QObject* o)
{
  if (!o) return QStringLiteral("(nothing)");
  return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

class CarelessPlayer {
public:
  CarelessPlayer(gui::MainWindow& window, std::uint64_t seed) : window_(window), random_(seed)
  {
    const Board& board = window.game().board;
    forEachControl(board, [&](const std::string& name, const Control&) {
      const QWidget* w = window.widgetFor(name);
      if (w && w->parentWidget() == window.table()) controls_.push_back(name);
    });
    for (int k = 1; k <= HandSlots; ++k) hand_.push_back("myHand(" + std::to_string(k) + ")");
    // The buttons that move play on come up most.
    for (const char* name :
         {"BidBox", "BidUPUP", "bidUP", "BidDOWNDOWN", "bidDOWN", "BidButton", "BidButton", "AW_pass", "AW_pass",
          "BW_confirm", "BW_confirm", "BW_confirm", "CanSecond", "NoSecondCard", "NoSecondCard", "History"})
      controlsThatAct_.emplace_back(name);
    // The help command hands the rules to a recorder; now and then no editor can be
    // started, and the rules open in the game's own window instead.
    window.game().shell = std::make_unique<gui::DesktopShell>(&window, gui::dataFolders(), [this](const QString&) {
      ++rulesOpened;
      return below(4) != 0;
    });
    QObject::connect(&poll_, &QTimer::timeout, [this] { answerModal(); });
    poll_.start(0);
  }

  // One event of the player's, and what came of it in words.
  QString act()
  {
    answers_.clear();
    QString what;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      what = actInMenu(*menu);
    } else {
      const int roll = below(1000);
      if (roll < 450)
        what = clickControl();
      else if (roll < 500)
        what = clickTable();
      else if (roll < 530)
        what = clickAboutBox();
      else if (roll < 535)
        what = clickMenuBar();
      else if (roll < 537)
        what = resizeWindow();
      else
        what = pressKey();
    }
    // What a running program's loop would do next: posted events, the boxes they raise,
    // the painting, and the widgets let go.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!answers_.isEmpty()) what += QStringLiteral(" [") + answers_.join(QStringLiteral("; ")) + QLatin1Char(']');
    return what;
  }

  int boxesAnswered = 0;
  int rulesOpened = 0;

private:
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
  template <class T>
  const T& pick(const std::vector<T>& from)
  {
    return from[static_cast<std::size_t>(below(static_cast<int>(from.size())))];
  }
  QPoint pointIn(const QRect& r)
  {
    return {r.x() + below(std::max(1, r.width())), r.y() + below(std::max(1, r.height()))};
  }

  // A press on a window the desktop brings to the front first; keys go to the window in front.
  static void activate(QWidget* w)
  {
    if (QApplication::activeWindow() == w) return;
    w->activateWindow();
    QApplication::processEvents();
  }

  // A click, or a double-click, at `point` of `top`, on whatever widget lies there.
  QString clickAt(QWidget* top, QPoint point, bool twice)
  {
    activate(top->window());
    auto under = [&]() -> QWidget* {
      QWidget* w = top->childAt(point);
      return w ? w : top;
    };
    QPointer<QWidget> target = under();
    const QString hit = nameOf(target);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(top, point));
    if (!twice) return QStringLiteral("click at %1,%2 on %3").arg(point.x()).arg(point.y()).arg(hit);
    // The first click may have moved things: the second press lands on what lies there now.
    if (!top->isVisible())
      return QStringLiteral("click at %1,%2 on %3, the window gone").arg(point.x()).arg(point.y()).arg(hit);
    target = under();
    const QPoint local = target->mapFrom(top, point);
    QTest::mouseDClick(target, Qt::LeftButton, Qt::NoModifier, local);
    if (target) QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, local);
    return QStringLiteral("double-click at %1,%2 on %3").arg(point.x()).arg(point.y()).arg(hit);
  }

  QString clickControl()
  {
    // Mostly where play goes on, so that whole games get played: the hand and the bidding.
    const int roll = below(10);
    const std::string& name = roll < 5 ? pick(controlsThatAct_) : roll < 8 ? pick(hand_) : pick(controls_);
    const QRect place = window_.widgetFor(name)->geometry();
    const bool twice = name.starts_with("myHand(") ? below(2) == 0 : below(5) == 0;
    return QString::fromStdString(name) + QStringLiteral(": ") + clickAt(window_.table(), pointIn(place), twice);
  }

  QString clickTable() { return clickAt(window_.table(), pointIn(window_.table()->rect()), below(4) == 0); }

  QString clickAboutBox()
  {
    QDialog* about = window_.aboutBox();
    if (!about || !about->isVisible()) return clickTable();
    QWidget* ok = about->findChild<QPushButton*>();
    const QRect area = ok && below(2) == 0 ? ok->geometry() : about->rect();
    return QStringLiteral("About box: ") + clickAt(about, pointIn(area), below(5) == 0);
  }

  // The window's frame dragged, or the window maximised and restored, as the desktop does it.
  QString resizeWindow()
  {
    const int roll = below(4);
    if (roll == 0) {
      window_.showMaximized();
    } else if (roll == 1) {
      window_.showNormal();
    } else {
      const QSize least = window_.minimumSizeHint();
      const QSize size(least.width() + below(1200), least.height() + below(1000));
      window_.resize(size);
    }
    QApplication::processEvents();
    return QStringLiteral("the window %1 to %2x%3")
        .arg(roll == 0   ? QStringLiteral("maximised")
             : roll == 1 ? QStringLiteral("restored")
                         : QStringLiteral("resized"))
        .arg(window_.width())
        .arg(window_.height());
  }

  QString clickMenuBar()
  {
    QMenuBar* bar = window_.menuBar();
    QAction* title = window_.actionFor(below(2) == 0 ? "mnuGame" : "mnuHelp");
    activate(&window_);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    return QStringLiteral("menu bar: ") + title->text();
  }

  // In an open menu: a command, a key, or a click beside it. Exit is never chosen: it would
  // end the run. The Opponents item opens its menu after a delay on the clock, so the mouse
  // leaves it to the keys.
  QString actInMenu(QMenu& menu)
  {
    QAction* leave = window_.actionFor("leave");
    std::vector<QAction*> commands;
    for (QAction* a : menu.actions())
      if (!a->isSeparator() && a->isVisible() && a != leave && !a->menu()) commands.push_back(a);
    const QString in = QStringLiteral("in menu ") + menu.menuAction()->text() + QStringLiteral(": ");
    const int roll = below(100);
    if (roll < 35 && !commands.empty()) {
      QAction* command = pick(commands);
      const QString text = command->text();
      QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(command).center());
      return in + QStringLiteral("click ") + text;
    }
    if (roll < 40) {
      QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
      return in + QStringLiteral("click beside it");
    }
    struct Key {
      Qt::Key key;
      const char* name;
    };
    static const std::vector<Key> keys = {
        {Qt::Key_Escape, "Esc"},  {Qt::Key_Up, "Up"},        {Qt::Key_Down, "Down"}, {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"}, {Qt::Key_Return, "Enter"}, {Qt::Key_N, "n"},       {Qt::Key_O, "o"},
        {Qt::Key_S, "s"},         {Qt::Key_H, "h"},          {Qt::Key_A, "a"},
    };
    Key key = pick(keys);
    if (key.key == Qt::Key_Return && menu.activeAction() == leave) key = {Qt::Key_Escape, "Esc"};
    QTest::keyClick(&menu, key.key);
    return in + QString::fromLatin1(key.name);
  }

  QString pressKey()
  {
    struct Key {
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
      const char* name;
      int weight;
    };
    // New Game and the menus come rarely, so that a game is played well into its rounds
    // before the player drops it.
    static const std::vector<Key> keys = {
        {Qt::Key_Tab, Qt::NoModifier, "Tab", 60},       {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab", 40},
        {Qt::Key_Return, Qt::NoModifier, "Enter", 60},  {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter", 10},
        {Qt::Key_Space, Qt::NoModifier, "Space", 50},   {Qt::Key_Left, Qt::NoModifier, "Left", 20},
        {Qt::Key_Right, Qt::NoModifier, "Right", 20},   {Qt::Key_Up, Qt::NoModifier, "Up", 30},
        {Qt::Key_Down, Qt::NoModifier, "Down", 30},     {Qt::Key_Home, Qt::NoModifier, "Home", 10},
        {Qt::Key_End, Qt::NoModifier, "End", 10},       {Qt::Key_0, Qt::NoModifier, "a digit", 120},
        {Qt::Key_A, Qt::NoModifier, "a letter", 40},    {Qt::Key_Backspace, Qt::NoModifier, "Backspace", 30},
        {Qt::Key_Delete, Qt::NoModifier, "Delete", 10}, {Qt::Key_Escape, Qt::NoModifier, "Esc", 30},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A", 5},  {Qt::Key_F5, Qt::NoModifier, "F5", 1},
        {Qt::Key_F1, Qt::NoModifier, "F1", 3},          {Qt::Key_G, Qt::AltModifier, "Alt+G", 2},
        {Qt::Key_H, Qt::AltModifier, "Alt+H", 3},       {Qt::Key_B, Qt::AltModifier, "Alt+B", 10},
        {Qt::Key_P, Qt::AltModifier, "Alt+P", 10},      {Qt::Key_C, Qt::AltModifier, "Alt+C", 10},
    };
    static const int total = [] {
      int sum = 0;
      for (const Key& k : keys) sum += k.weight;
      return sum;
    }();
    int roll = below(total);
    auto key = keys.begin();
    while (roll >= key->weight) roll -= (key++)->weight;
    Qt::Key code = key->key;
    QString name = QString::fromLatin1(key->name);
    if (name == QLatin1String("a digit")) {
      code = static_cast<Qt::Key>(Qt::Key_0 + below(10));
      name = QChar(u'0' + (code - Qt::Key_0));
    } else if (name == QLatin1String("a letter")) {
      code = static_cast<Qt::Key>(Qt::Key_A + below(26));
      name = QChar(u'a' + (code - Qt::Key_A));
    }
    // A closed box leaves no window in front; the desktop then gives the keys back to the table.
    QWidget* front = QApplication::activeWindow();
    if (!front || !front->isVisible()) activate(&window_);
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow() ? QApplication::activeWindow() : &window_;
    const QString to = nameOf(target);
    // Letters as typed: the lower-case text with the key code.
    if (code >= Qt::Key_A && code <= Qt::Key_Z && key->modifiers == Qt::NoModifier)
      QTest::keyClick(target, static_cast<char>('a' + (code - Qt::Key_A)));
    else
      QTest::keyClick(target, code, key->modifiers);
    return QStringLiteral("key %1 to %2").arg(name, to);
  }

  // Polled while any box is up: the answer goes through the box's own loop, so a box that
  // opens another (the statistics' Reset asks first) is answered in turn.
  void answerModal()
  {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || answering_ == modal) return;
    answering_ = modal;
    QMetaObject::invokeMethod(
        modal,
        [this, modal] {
          answering_ = nullptr;
          if (modal->isVisible()) answer(*modal);
        },
        Qt::QueuedConnection);
  }

  void answer(QWidget& modal)
  {
    ++boxesAnswered;
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
      const QList<QAbstractButton*> buttons = box->buttons();
      const int roll = below(static_cast<int>(buttons.size()) + 2);
      const QString asked = QLatin1Char('"') + box->text() + QStringLiteral("\" ");
      if (roll < buttons.size()) {
        answers_ << asked + buttons[roll]->text();
        QTest::mouseClick(buttons[roll], Qt::LeftButton);
      } else {
        const bool enter = roll == buttons.size();
        answers_ << asked + (enter ? QStringLiteral("Enter") : QStringLiteral("Esc"));
        QTest::keyClick(box, enter ? Qt::Key_Return : Qt::Key_Escape);
      }
      return;
    }
    // Any other modal dialog (the statistics): Esc, or one of its buttons.
    const QList<QPushButton*> buttons = modal.findChildren<QPushButton*>();
    const int roll = below(static_cast<int>(buttons.size()) + 1);
    if (roll < buttons.size()) {
      answers_ << nameOf(&modal) + QLatin1Char(' ') + buttons[roll]->text();
      QTest::mouseClick(buttons[roll], Qt::LeftButton);
    } else {
      answers_ << nameOf(&modal) + QStringLiteral(" Esc");
      QTest::keyClick(&modal, Qt::Key_Escape);
    }
  }

  gui::MainWindow& window_;
  std::mt19937_64 random_;
  std::vector<std::string> controls_, hand_, controlsThatAct_;
  QTimer poll_;
  QPointer<QWidget> answering_;
  QStringList answers_;
};

class CarelessPlay : public ::testing::Test {
protected:
  void SetUp() override { forgetKeptFiles(); }
  void TearDown() override { forgetKeptFiles(); }

  // Each run starts from no kept game, no statistics and the first choice of opponents.
  static void forgetKeptFiles()
  {
    QDir(gui::GameKeeper::standardFolder()).removeRecursively();
    QFile::remove(gui::GameKeeper::standardSettingsFile());
  }

  static std::unique_ptr<gui::MainWindow> openKeeping(std::uint64_t seed)
  {
    auto window = std::make_unique<gui::MainWindow>(nullptr, true);
    window->game().random->seed(seed);
    // The history's start line reads the clock; a fixed one lets two runs end alike.
    window->game().clock = std::make_unique<FixedClock>();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }

  struct Run {
    QStringList events;  // each event in words
    int moves = 0;       // events after which the game record differed
    int boxes = 0, rulesOpened = 0;
    int gamesStarted = 0, gamesOver = 0;
    GameRecord last;
  };

  // Plays `events` events from `seed`, after a New Game if `gameFirst`, checking the game and
  // the window after each; stops at the first fault, saying how to replay it.
  static Run play(std::uint64_t seed, int events, bool gameFirst = false)
  {
    QuietUnacceptedClicks quiet;
    ClockFreeTripleClicks clockFree;
    auto window = openKeeping(seed);
    if (gameFirst) startNewGame(*window);
    CarelessPlayer player(*window, seed);
    Game& g = window->game();
    Run run;
    std::deque<QString> recent;
    // To watch a replay: every event as it happens.
    const bool tell = qEnvironmentVariableIsSet("CANVORA_CARELESS_LOG");
    // The table as the player first finds it, so that a fault is laid at the event that made it.
    const QStringList atFirst = mismatches(*window);
    if (!atFirst.isEmpty()) {
      ADD_FAILURE() << "seed " << seed
                    << ", before the first event: " << atFirst.join(QStringLiteral("; ")).toStdString();
      return run;
    }
    for (int n = 1; n <= events; ++n) {
      const GameRecord before = g;
      const std::string gameBefore = g.gameId;
      const unsigned focusMoves = g.board.focusMoves;
      const QString what = player.act();
      run.events << what;
      recent.push_back(QString::number(n) + QStringLiteral(": ") + what);
      if (recent.size() > 12) recent.pop_front();
      if (!(static_cast<const GameRecord&>(g) == before)) ++run.moves;
      if (g.gameId != gameBefore) ++run.gamesStarted;
      if (g.GameState == State::GameOver && before.GameState != State::GameOver) ++run.gamesOver;
      if (tell) std::printf("%d [GameState %d]: %s\n", n, g.GameState, qPrintable(what));

      const std::string fault = consistencyFault(g);
      QStringList wrong = mismatches(*window);
      // The focus must be where play put it only when this event moved it; otherwise it is
      // wherever the player's own keys and clicks left it.
      // A showing of the computers' moves gives play's focus once it ends.
      if (g.board.focusMoves == focusMoves || window->frameShow().showing())
        wrong.removeIf([](const QString& line) { return line.startsWith(QLatin1String("focus is not on")); });
      if (fault.empty() && wrong.isEmpty()) continue;
      QString history;
      for (const QString& line : recent) history += QStringLiteral("\n  ") + line;
      ADD_FAILURE() << "seed " << seed << ", event " << n << " (replay: CANVORA_CARELESS_SEED=" << seed
                    << " CANVORA_CARELESS_EVENTS=" << n << ")\n"
                    << (fault.empty() ? "" : "the game: " + fault + "\n")
                    << (wrong.isEmpty() ? "" : "the window: " + wrong.join(QStringLiteral("; ")).toStdString() + "\n")
                    << "GameState " << g.GameState << ", the last events:" << history.toStdString();
      break;
    }
    run.boxes = player.boxesAnswered;
    run.rulesOpened = player.rulesOpened;
    run.last = g;
    return run;
  }
};

TEST_F(CarelessPlay, TheGameStaysSoundAndTheWindowTrueToIt)
{
  const std::uint64_t seed = fromEnvironment("CANVORA_CARELESS_SEED", 1);
  const int events = static_cast<int>(fromEnvironment("CANVORA_CARELESS_EVENTS", 20000));
  const Run run = play(seed, events);
  std::printf(
      "careless player: seed %llu, %lld events, %d moved the game, %d games started and %d played to the end, "
      "%d boxes answered, the rules asked for %d times\n",
      static_cast<unsigned long long>(seed), static_cast<long long>(run.events.size()), run.moves, run.gamesStarted,
      run.gamesOver, run.boxes, run.rulesOpened);
  // A player whose events reached nothing would pass every check.
  if (events >= 1000 && !HasFailure()) {
    EXPECT_GT(run.moves, events / 100);
    EXPECT_GT(run.boxes, 0);
  }
}

// The seed is the whole of a run: played twice, it hits the same widgets, gets the same
// boxes and leaves the same game, so a failure found once can be watched again.
TEST_F(CarelessPlay, OneSeedPlaysTheSameRunTwice)
{
  const Run first = play(5, 400, true);
  forgetKeptFiles();
  const Run second = play(5, 400, true);
  ASSERT_EQ(first.events.size(), 400);
  EXPECT_GT(first.moves, 0);
  for (int n = 0; n < first.events.size() && n < second.events.size(); ++n)
    ASSERT_EQ(first.events[n], second.events[n]) << "event " << n + 1;
  EXPECT_TRUE(first.last == second.last);
}

}  // namespace
}  // namespace canvora::guitest
