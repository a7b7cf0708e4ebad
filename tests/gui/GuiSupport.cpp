/*
 * Helpers that drive the real main window the way a player's hand would and check it against the
 * board model. openWindow gives a seeded, active window; click and doubleClick find widgets
 * through widget and press their centres; answerNextBox polls for the modal box a later click
 * raises and answers it into a ShownBox. mismatches walks every control of the model and sends
 * each one to the window, a menu action, the About box or a scaled widget comparison.
 * confirmIntoShowing and openHiddenAuctionByAxel move the game into set states and then push the
 * model back into the widgets.
 */
#include "GuiSupport.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "model/Catalogue.h"
#include "players/Autopilot.h"
#include "qt/AboutDialog.h"
#include "qt/FrameShow.h"
#include "qt/GameKeeper.h"
#include "qt/TableShortcuts.h"
#include "qt/TableWidgets.h"
#include "rules/DrawBoard.h"
#include "rules/SeatDisplays.h"

namespace canvora::guitest {

std::unique_ptr<gui::MainWindow> openWindow(std::uint64_t seed)
{
  auto window = std::make_unique<gui::MainWindow>();
  // The board as play leaves it after every event; the showing of moves has tests of its own.
  window->setMovePace(gui::MovePace::Instant);
  // Seeding comes after construction and before any game is dealt, so the first new game deals the
  // same way on every run.
  window->game().random->seed(seed);
  window->show();
  window->activateWindow();
  // EXPECT rather than ASSERT, because gtest's ASSERT only works in functions that return void;
  // the window is active so that key clicks reach it.
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  return window;
}

void startNewGame(gui::MainWindow& window) { window.actionFor("menuStartNewGame")->trigger(); }

QWidget* widget(gui::MainWindow& window, const std::string& controlName)
{
  QWidget* w = window.widgetFor(controlName);
  // The control's name goes into the failure message; callers get null back and must check it.
  EXPECT_NE(w, nullptr) << controlName;
  return w;
}

void click(gui::MainWindow& window, const std::string& controlName)
{
  QWidget* w = widget(window, controlName);
  // The position is in the widget's own coordinates, so the centre of rect() is the middle of the
  // widget wherever it sits.
  if (w) QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void doubleClick(gui::MainWindow& window, const std::string& controlName)
{
  QWidget* w = widget(window, controlName);
  if (w) QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void answerNextBox(QMessageBox::StandardButton answer, ShownBox& record)
{
  // Polls, because the box appears inside the handler that the test's own click started.
  auto* poll = new QTimer(qApp);
  // The lambda holds record by reference; the ShownBox destructor deletes a timer that is still
  // polling, so it never writes into a record that is gone.
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer, &record] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // No modal box yet, or the modal widget is not a QMessageBox: try again on the next 10 ms
    // tick.
    if (!box) return;
    poll->stop();
    // The timer is deleted later rather than now because this lambda runs inside its own timeout
    // signal; the QPointer in the record then turns null.
    poll->deleteLater();
    record.shown = true;
    record.title = box->windowTitle();
    record.text = box->text();
    record.buttons = box->standardButtons();
    record.icon = box->icon();
    // A box without the asked-for button is rejected, so a test that expected another box still
    // goes on.
    if (QAbstractButton* button = box->button(answer))
      button->click();
    else
      box->reject();
  });
  // Kept so ShownBox's destructor can stop a poll whose box never came.
  record.poll = poll;
  poll->start(10);
}

namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// The text a widget shows, and the palette role of its text colour.
std::optional<std::pair<QString, QPalette::ColorRole>> shownText(const QWidget* w)
{
  // Order matters for types that inherit from one another; each case returns the text getter and
  // the colour role that this kind of widget paints its text with.
  if (auto* label = qobject_cast<const QLabel*>(w)) return std::pair{label->text(), QPalette::WindowText};
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) return std::pair{button->text(), QPalette::ButtonText};
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) return std::pair{edit->text(), QPalette::Text};
  if (auto* history = qobject_cast<const QPlainTextEdit*>(w)) return std::pair{history->toPlainText(), QPalette::Text};
  return std::nullopt;
}

void compare(QStringList& out, const std::string& name, const QWidget* w, const Control& c,
             const gui::TableScale& scale)
{
  const QString who = text(name) + QStringLiteral(": ");
  // The model's rectangle is in unscaled table units; scale.map turns it into the widget's real
  // geometry.
  const QRect place = scale.map(QRect(c.left, c.top, c.width, c.height));
  if (w->geometry() != place)
    out << who + QStringLiteral("at %1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
  // A mismatch is when the hidden flag equals the model's visible flag.
  if (w->isHidden() == c.visible) out << who + QStringLiteral("visible %1").arg(!w->isHidden());
  if (w->isEnabled() != c.enabled) out << who + QStringLiteral("enabled %1").arg(w->isEnabled());
  if (w->toolTip() != gui::tooltipWithShortcut(text(name), text(c.tooltip)))
    out << who + QStringLiteral("tooltip \"%1\"").arg(w->toolTip());
  if (const auto shown = shownText(w)) {
    QString caption = text(c.caption);
    // The model writes line breaks as "\r\n", and toPlainText gives "\n", so the caption is
    // brought to that form before the comparison.
    if (qobject_cast<const QPlainTextEdit*>(w)) caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown->first != caption) out << who + QStringLiteral("shows \"%1\"").arg(shown->first);
    // The About box takes the desktop's colours; only the table writes in the board's.
    if (!name.starts_with("frmAbout.") && w->palette().color(QPalette::Active, shown->second) != QColor(text(c.color)))
      out << who + QStringLiteral("colour %1").arg(w->palette().color(shown->second).name());
  }
  // A model picture of 0 means no face is checked.
  if (auto* picture = qobject_cast<const gui::PictureView*>(w);
      picture && c.picture != 0 && picture->cardFace() != c.picture)
    out << who + QStringLiteral("picture %1").arg(picture->cardFace());
}

void compareMenuItem(QStringList& out, gui::MainWindow& window, const std::string& name, const Control& c)
{
  QAction* action = window.actionFor(name);
  if (!action) {
    out << text(name) + QStringLiteral(": no menu command");
    return;
  }
  // Separators have no caption worth comparing, but their shortcut and state are still checked.
  if (!action->isSeparator() && action->text() != text(c.caption))
    out << text(name) + QStringLiteral(": caption \"%1\"").arg(action->text());
  // The model's shortcut text is parsed into a QKeySequence; an empty text gives an empty
  // sequence, which matches an action with no shortcut.
  if (action->shortcut() != QKeySequence(text(c.shortcut)))
    out << text(name) + QStringLiteral(": shortcut %1").arg(action->shortcut().toString());
  if (action->isEnabled() != c.enabled || action->isVisible() != c.visible)
    out << text(name) + QStringLiteral(": enabled or visible differs");
}

bool isMenuItem(const std::string& name)
{
  // These eight names are QActions in the menus, not widgets, so they go to compareMenuItem.
  static const std::set<std::string> items = {"mnuGame", "menuStartNewGame", "sepbar2", "leave",
                                              "mnuHelp", "mnuRunReadme",     "sepbar1", "mnuAbout"};
  return items.contains(name);
}

}  // namespace

QStringList mismatches(gui::MainWindow& window)
{
  QStringList out;
  const Board& board = window.game().board;
  forEachControl(board, [&](const std::string& name, const Control& c) {
    if (name == "window") {
      // The expected title is worked out from the game and the keeper's opponents, not read from
      // the model's caption.
      if (window.windowTitle() != gui::windowTitleOf(window.game(), window.keeper().opponentsOfGame()))
        out << QStringLiteral("window: caption ") + window.windowTitle();
      // The window's frame is compared unscaled, against the model's own numbers.
      if (window.frameGeometry() != QRect(c.left, c.top, c.width, c.height))
        out << QStringLiteral("window: place %1,%2 %3x%4 in the model")
                       .arg(c.left)
                       .arg(c.top)
                       .arg(c.width)
                       .arg(c.height) +
                   QStringLiteral(" but %1,%2 %3x%4")
                       .arg(window.frameGeometry().x())
                       .arg(window.frameGeometry().y())
                       .arg(window.frameGeometry().width())
                       .arg(window.frameGeometry().height());
      return;
    }
    if (isMenuItem(name)) {
      compareMenuItem(out, window, name, c);
      return;
    }
    if (name == "frmAbout") {
      gui::AboutDialog* about = window.aboutBox();
      const bool shown = about && about->isVisible();
      if (shown != c.visible) out << QStringLiteral("frmAbout: visible %1").arg(shown);
      if (shown && (about->windowTitle() != text(c.caption) || about->size() != QSize(c.width, c.height)))
        out << QStringLiteral("frmAbout: caption or size");
      return;
    }
    // Children of the About box are only checked while the model shows that box.
    if (name.starts_with("frmAbout.") && !board.about.frmAbout.visible) return;
    const QWidget* w = window.widgetFor(name);
    if (!w) {
      out << text(name) + QStringLiteral(": no widget");
      return;
    }
    // The table is scaled with the window; the About box keeps its natural size.
    compare(out, name, w, c, name.starts_with("frmAbout.") ? gui::TableScale() : window.tableScale());
  });
  // The focus follows the board only where play has just moved it; otherwise it stays
  // wherever the player put it.
  const QWidget* focus = board.focus.empty() ? nullptr : window.widgetFor(board.focus);
  // Focus is only checked when play has just moved it, against the focus widget of the window that
  // holds the model's focus control.
  if (window.playMovedFocus() && focus->window()->focusWidget() != focus)
    out << QStringLiteral("focus is not on ") + text(board.focus);
  return out;
}

bool confirmIntoShowing(gui::MainWindow& window, std::size_t least, gui::MovePace pace)
{
  Game& g = window.game();
  // At most 400 passes; the loop gives up at game over as well.
  for (int step = 0; step < 400 && g.GameState != State::GameOver; ++step) {
    window.setMovePace(gui::MovePace::Instant);
    // Every state other than Settled and FixedPriceBought is played by the autopilot at instant
    // pace, until Confirm is the player's next step.
    if (g.GameState != State::Settled && g.GameState != State::FixedPriceBought) {
      window.runAsEvent([](Game& game) { autopilotStep(game); });
      continue;
    }
    window.setMovePace(pace);
    click(window, "BW_confirm");
    // On success the showing is left running at pace; a showing that is too short is finished with
    // showRest, and the search goes on.
    if (window.frameShow().frames().size() >= least) return true;
    window.frameShow().showRest();
  }
  return false;
}

void openHiddenAuctionByAxel(gui::MainWindow& window, std::array<Int, 4> computerBids, int maxBid)
{
  Game& g = window.game();
  int card = 1;
  while (auctionKindOf(card) != AuctionKind::Hidden) ++card;
  g.CardLoc[card] = 1;
  g.CurSeller = 1;
  g.AucCard = static_cast<Int>(card);
  g.SecondCard = 0;
  // Seats 1 to 3 take computerBids[1..3], and element 0 is not used: {0, 20, 5, 9} gives seat 1 a
  // bid of 20, seat 2 a bid of 5 and seat 3 a bid of 9; seat 4's bid starts at 0.
  for (int s = 1; s <= 3; ++s) g.Bids[s] = computerBids[s];
  g.Bids[4] = 0;
  g.MinBid = 0;
  g.MaxBid = static_cast<Int>(maxBid);
  g.GameState = State::AwaitingBid;
  TableFacts& t = g.table;
  t.panel.artist = {.form = PanelForm::Artist, .artist = static_cast<Int>(artist(card))};
  t.panel.kind = {.form = PanelForm::Kind, .kind = kindNumber(AuctionKind::Hidden)};
  t.panel.seller = {.form = PanelForm::Seller, .seat = 1};
  t.panel.high = {.form = PanelForm::HighSealed};
  t.lotFaceCard[0] = static_cast<Int>(card);
  t.lotFaceShown[0] = true;
  t.bidEntry = {.amount = 0, .typed = std::nullopt};
  t.bidBoxOpen = t.stepButtonsOpen = t.bidOpen = t.passOpen = true;
  t.focus = "BidBox";
  // Counted as a move of focus, like the move to BidBox set just above.
  ++g.board.focusMoves;
  // Seat displays and then drawBoard rebuild the board model from the changed game; syncFromModel
  // must come last, because it reads that board into the widgets.
  updateSeatDisplays(g);
  drawBoard(g);
  window.syncFromModel();
}

}  // namespace canvora::guitest
