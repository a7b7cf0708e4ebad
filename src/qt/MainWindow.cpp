#include "qt/MainWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>

#include "players/ComputerSeat.h"
#include "players/Hint.h"
#include "players/Levels.h"
#include "qt/AboutDialog.h"
#include "qt/Accessibility.h"
#include "qt/ActBubble.h"
#include "qt/AuctionLogPlace.h"
#include "qt/AuctionLogWindow.h"
#include "qt/ControlSync.h"
#include "qt/DesktopClock.h"
#include "qt/EngineWords.h"
#include "qt/FrameShow.h"
#include "qt/GameKeeper.h"
#include "qt/HintLine.h"
#include "qt/KeyboardPlay.h"
#include "qt/MessageBoxes.h"
#include "qt/OpponentsWords.h"
#include "qt/Pictures.h"
#include "qt/RulesText.h"
#include "qt/SearchWait.h"
#include "qt/StatisticsDialog.h"
#include "qt/TableBindings.h"
#include "qt/TableShortcuts.h"
#include "qt/WarmUp.h"
#include "qt/WindowMenus.h"
#include "rules/AuctionLogWriter.h"
#include "rules/DrawBoard.h"
#include "rules/Events.h"
#include "rules/Startup.h"

namespace canvora::gui {

QString windowTitleOf(const Game& g, std::optional<Opponents> opponents)
{
  const QString title = QString::fromStdString(g.board.window.caption);
  if (!opponents || g.GameState == State::NoGame) return title;
  //: The window's title during a game: %1 is the game's own title, %2 the level of the opponents.
  return MainWindow::tr("%1 - %2").arg(title, opponentsWords(*opponents));
}

namespace {

// The game's board is worded as it is made: the engine asks the translations from then on.
std::unique_ptr<Game> gameInThePlayersWords()
{
  translateEngineWords();
  return std::make_unique<Game>();
}

}  // namespace

MainWindow::MainWindow(QWidget* parent, bool keepsGames)
    : QMainWindow(parent), game_(gameInThePlayersWords()), hintPlayouts_(HintPlayouts)
{
  setObjectName(QStringLiteral("canvoraMainWindow"));
  game_->dialogs = std::make_unique<MessageBoxes>(this);
  game_->shell = std::make_unique<DesktopShell>(this);
  game_->clock = std::make_unique<DesktopClock>();
  handOverComputerSeats(*game_);
  startup(*game_, true);
  // A file that could not be written is said as soon as the writing thread finds out.
  auto writeFailed = [this] {
    QMetaObject::invokeMethod(
        this, [this] { showNotices(); }, Qt::QueuedConnection);
  };
  keeper_ = keepsGames ? std::make_unique<GameKeeper>(*game_, GameKeeper::standardFolder(),
                                                      GameKeeper::standardSettingsFile(), writeFailed)
                       : std::make_unique<GameKeeper>(*game_, QString(), QString());
  SearchOptions master = masterSearch();
  master.wait = waitPainting;
  keeper_->setMasterSearch(master);
  keeper_->restore();

  setWindowIcon(programIcon());
  frameShow_ = new FrameShow(this, [this](const TableFrame* frame) { showFrame(frame); });
  frameShow_->setPace(rememberedPace(keeper_->settingsFile()));
  connect(frameShow_, &FrameShow::ended, this, [this] {
    if (!placingsToShow_.isEmpty()) showPlacings(std::exchange(placingsToShow_, QString()));
  });
  logSpoken_ = game_->auctionLog.size();
  buildTableArea();
  bindings_ = std::make_unique<TableBindings>(game_->board, table_,
                                              [this](const std::function<void(Game&)>& handler) { forward(handler); });
  actBubble_ = new ActBubble(table_);
  menus_ = std::make_unique<WindowMenus>(
      *this, game_->board, *keeper_, frameShow_->pace(),
      MenuCommands{[this](const std::string& name) { forwardClick(name); }, [this] { newGameRequested(); },
                   [this] { showStatistics(); }, [this] { showAuctionLog(); }, [this] { showHint(); },
                   [this](MovePace pace) { setMovePace(pace); }});
  setUpKeyboardPlay(*this);
  setUpTableShortcuts(*this);
  spoken_ = new SpokenTable(*this);
  buildResultLine();
  // Shown at the natural size unless placed otherwise (the first show makes it exact);
  // left to itself, a first show would shrink the window to two thirds of the screen.
  resize(sizeHint());
  syncFromModel();
  // What start-up found wrong with the player's files is said once the table shows.
  QTimer::singleShot(0, this, &MainWindow::showNotices);
  warmUpAfterFirstPaint(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildResultLine()
{
  // The end of a game said in a place of its own: the status line and the history are the rules'.
  placings_ = new QLabel(this);
  placings_->setObjectName(QStringLiteral("placings"));
  //: What a screen reader calls the line that gives the places at the end of a game.
  placings_->setAccessibleName(tr("Result"));
  // A window narrower than the natural one keeps the whole sentence, on two lines.
  placings_->setWordWrap(true);
  placings_->installEventFilter(this);
  // The hint takes the result's line while it shows (a move clears it, and no hint shows
  // with a result): the table keeps its place whenever a hint comes or goes.
  hint_ = new HintLine(this);
  hint_->installEventFilter(this);
  fitResultLine();
  connect(hint_, &HintLine::hintShown, this, [this] { showStatusLine(); });
  connect(hint_, &HintLine::hintGiven, this, [this] { keeper_->hintShown(); });
  statusBar()->addWidget(hint_, 1);
  statusBar()->addWidget(placings_, 1);
  statusBar()->setAccessibleName(tr("Game result"));
  // The window's edges resize it; a grip would only make the result line taller.
  statusBar()->setSizeGripEnabled(false);
}

QWidget* MainWindow::widgetFor(const std::string& controlName) const
{
  if (controlName == "window") return const_cast<MainWindow*>(this);
  if (controlName.rfind("frmAbout", 0) == 0) {
    if (!about_) return nullptr;
    return controlName == "frmAbout" ? about_.data() : about_->part(controlName);
  }
  return bindings_->widgetFor(controlName);
}

QAction* MainWindow::actionFor(const std::string& controlName) const { return menus_->actionFor(controlName); }

AboutDialog* MainWindow::aboutBox() const { return about_; }

QString MainWindow::placings() const { return placings_->text(); }

template <class Handler>
void MainWindow::forward(Handler&& handler)
{
  refreshWindowPlace();
  // The last move's file is written beside the table as it is drawn, and is on disk before
  // the next event is handled: a kill loses at most one move.
  if (handlersRunning_ == 0) keeper_->waitForWrites();
  // An event from no player's hand (the autopilot's) may come while a showing runs.
  frameShow_->showRest();
  const bool outermost = handlersRunning_ == 0;
  if (outermost) frameShow_->watch(*game_);
  if (hint_->isVisible()) {
    hint_->clear();
    showStatusLine();
  }
  ++handlersRunning_;
  handler(*game_);
  --handlersRunning_;
  const bool showing = outermost && frameShow_->startShowing(*game_);
  if (!showing) syncFromModel();
  // Kept only between handlers: a game killed while a message box is up inside one comes
  // back as it was before the event that raised the box. A showing keeps nothing of its own:
  // the game is kept at the state play left it, whatever the showing has reached.
  if (handlersRunning_ == 0) {
    const QString placings = keeper_->afterMove();
    if (!placings.isEmpty()) {
      if (showing)
        placingsToShow_ = placings;
      else
        showPlacings(placings);
    }
    showNotices();
  }
  if (game_->exitRequested || (handlersRunning_ == 0 && closeWanted_)) close();
}

void MainWindow::showHint()
{
  // The same game asks the same: the hint's draws follow the game's id.
  hint_->ask(*game_, std::hash<std::string>{}(game_->gameId), hintPlayouts_);
}

void MainWindow::runAsEvent(const std::function<void(Game&)>& handler) { forward(handler); }

void MainWindow::forwardClick(std::string_view name)
{
  forward([name = std::string(name)](Game& g) { clickControl(g, name); });
}

void MainWindow::setMovePace(MovePace pace)
{
  frameShow_->setPace(pace);
  rememberPace(keeper_->settingsFile(), pace);
  menus_->showPace(pace);
}

void MainWindow::syncFromModel()
{
  if (frameShow_->showing()) {
    frameShow_->showRest();  // ends on the board as play left it
    return;
  }
  showFrame(nullptr);
}

void MainWindow::showFrame(const TableFrame* frame)
{
  refreshWindowPlace();
  if (frame)
    drawFrame(*frame, game_->board);
  else
    drawBoard(*game_);
  syncWidgets(frame);
}

void MainWindow::syncWidgets(const TableFrame* frame)
{
  const QString title = windowTitleOf(*game_, keeper_->opponentsOfGame());
  if (windowTitle() != title) setWindowTitle(title);
  syncBindings(bindings_->inOrder(), scale_);
  menus_->sync();
  syncAboutBox();
  spoken_->sync();
  actBubble_->showAct(game_->board.act, scale_);
  const AuctionLog& log = game_->auctionLog;
  const std::size_t logShown = frame ? frame->logLength : log.size();
  sayNewHappenings(logShown);
  // Play's focus is given once its board shows.
  if (!frame) syncFocus();
  if (auctionLog_ && auctionLog_->isVisible())
    auctionLog_->showLog(frame ? AuctionLog(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(logShown)) : log);
}

void MainWindow::sayNewHappenings(std::size_t logLength)
{
  const AuctionLog& log = game_->auctionLog;
  // A new game starts the log afresh.
  if (logLength < logSpoken_) logSpoken_ = 0;
  QStringList lines;
  for (std::size_t i = logSpoken_; i < logLength && i < log.size(); ++i)
    lines.push_back(QString::fromStdString(logLine(log[i])));
  logSpoken_ = logLength;
  if (!lines.isEmpty()) spoken_->sayHappenings(lines.join(QLatin1Char(' ')));
}

void MainWindow::syncAboutBox()
{
  const AboutBox& box = game_->board.about;
  if (!box.frmAbout.visible) {
    if (about_) {
      about_->hide();
      about_->deleteLater();
      about_ = nullptr;
    }
    return;
  }
  if (about_) {
    about_->syncFrom(box);
    return;
  }
  // Placed once, where the model put it when it opened; a second About leaves it there.
  about_ = new AboutDialog(this);
  connect(about_, &AboutDialog::okRequested, this, [this] { forwardClick("cmdOK"); });
  about_->syncFrom(box);
  about_->move(box.frmAbout.left, box.frmAbout.top);
  about_->show();
  about_->raise();
  about_->activateWindow();
}

void MainWindow::newGameRequested()
{
  if (keeper_->gameInProgress()) {
    QMessageBox ask(QMessageBox::NoIcon, messageBoxTitle(), tr("Abandon the game in progress and start a new one?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("canvoraMessage"));
    if (runModal(ask, this) != QMessageBox::Yes) return;
    keeper_->abandon();
  }
  keeper_->prepareNewGame();
  placingsToShow_.clear();
  showPlacings(QString());
  forwardClick("menuStartNewGame");
}

void MainWindow::showPlacings(const QString& text)
{
  const QSize table = table_->size();
  placings_->setText(text);
  fitResultLine();
  keepTableSize(table);
}

void MainWindow::showStatusLine()
{
  const QSize table = table_->size();
  placings_->setVisible(hint_->isHidden());
  fitResultLine();
  keepTableSize(table);
}

void MainWindow::fitResultLine()
{
  // A line's room is kept from the start, so that the table keeps its size when one appears.
  // Fixed: the status bar's layout sizes a wrapped label by a guess, not by its width.
  QLabel* shown = hint_ && hint_->isVisible() ? static_cast<QLabel*>(hint_) : placings_;
  const int width = std::max(placings_->width(), hint_ ? hint_->width() : 0);
  const int lines = std::max(shown->fontMetrics().height(), shown->heightForWidth(width));
  for (QLabel* line : {static_cast<QLabel*>(placings_), static_cast<QLabel*>(hint_)})
    if (line && (line->minimumHeight() != lines || line->maximumHeight() != lines)) line->setFixedHeight(lines);
}

void MainWindow::showNotices()
{
  if (handlersRunning_ > 0) return;  // said once the handler is done
  const QStringList notices = keeper_->takeNotices();
  if (notices.isEmpty()) return;
  QMessageBox box(QMessageBox::NoIcon, messageBoxTitle(), notices.join(QLatin1Char(' ')), QMessageBox::Ok, this);
  box.setObjectName(QStringLiteral("canvoraMessage"));
  box.setTextFormat(Qt::PlainText);
  runModal(box, this);
}

void MainWindow::showStatistics()
{
  StatisticsDialog dialog(
      keeper_->statistics(),
      [this]() -> const PlayerStatistics& {
        keeper_->resetStatistics();
        return keeper_->statistics();
      },
      this);
  runModal(dialog, this);
}

void MainWindow::showAuctionLog(bool activate)
{
  if (!auctionLog_) {
    auctionLog_ = new AuctionLogWindow(this);
    placeAuctionLog(*auctionLog_, *this, keeper_->settingsFile());
  }
  auctionLog_->showLog(game_->auctionLog);
  auctionLog_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  auctionLog_->show();
  auctionLog_->raise();
  // Some platforms activate whatever shows: the keyboard is then given back to the table.
  (activate ? static_cast<QWidget*>(auctionLog_) : this)->activateWindow();
}

}  // namespace canvora::gui
