#include "qt/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <algorithm>
#include <array>
#include <utility>

#include "players/ComputerSeat.h"
#include "qt/AboutDialog.h"
#include "qt/Accessibility.h"
#include "qt/ActBubble.h"
#include "qt/AuctionLogWindow.h"
#include "qt/Fonts.h"
#include "qt/FrameShow.h"
#include "qt/GameKeeper.h"
#include "qt/KeyboardPlay.h"
#include "qt/MessageBoxes.h"
#include "qt/Pictures.h"
#include "qt/RulesText.h"
#include "qt/SeatNameLabel.h"
#include "qt/StatisticsDialog.h"
#include "qt/TableShortcuts.h"
#include "qt/TableWidgets.h"
#include "qt/WarmUp.h"
#include "qt/WindowSize.h"
#include "rules/AuctionLog.h"
#include "rules/DrawBoard.h"
#include "rules/Events.h"
#include "rules/Startup.h"

namespace canvora::gui {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// The number in a control-array name: "myHand(12)" gives 12.
int indexOf(const std::string& name)
{
  const auto open = name.find('(');
  return open == std::string::npos ? 0 : std::stoi(name.substr(open + 1));
}

bool startsWith(const std::string& name, std::string_view prefix) { return name.rfind(prefix, 0) == 0; }

template <class Label = QLabel>
Label* makeLabel(QWidget* parent, const QFont& font, Qt::Alignment alignment)
{
  auto* label = new Label(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(alignment);
  return label;
}

// White with a single-line frame: the artist headers, the values and the status line.
QLabel* makeBoxedLabel(QWidget* parent, const QFont& font)
{
  QLabel* label = makeLabel(parent, font, Qt::AlignCenter);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Window, Qt::white);
  label->setPalette(palette);
  return label;
}

// Where the cursor belongs once the game rewrites the box. Where it only dropped characters
// (a letter filtered out), the cursor keeps its place among the characters that stay.
int cursorAfterRewrite(const QString& before, const QString& after, int cursor)
{
  int kept = 0, keptBeforeCursor = 0;
  for (int i = 0; i < before.size() && kept < after.size(); ++i) {
    if (before[i] != after[kept]) continue;
    ++kept;
    if (i < cursor) ++keptBeforeCursor;
  }
  if (kept == after.size()) return keptBeforeCursor;
  return std::min<int>(cursor, static_cast<int>(after.size()));
}

void setTextColour(QWidget* widget, QPalette::ColorRole role, const std::string& colour)
{
  const QColor wanted(text(colour));
  QPalette palette = widget->palette();
  if (palette.color(QPalette::Active, role) == wanted && palette.color(QPalette::Inactive, role) == wanted) return;
  palette.setColor(QPalette::Active, role, wanted);
  palette.setColor(QPalette::Inactive, role, wanted);
  widget->setPalette(palette);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent, bool keepsGames) : QMainWindow(parent), game_(std::make_unique<Game>())
{
  setObjectName(QStringLiteral("canvoraMainWindow"));
  game_->dialogs = std::make_unique<MessageBoxes>(this);
  game_->shell = std::make_unique<DesktopShell>(this);
  game_->clock = std::make_unique<SystemClock>();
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
  keeper_->restore();

  setWindowIcon(programIcon());
  frameShow_ = new FrameShow(this, [this](const TableFrame* frame) { showFrame(frame); });
  frameShow_->setPace(rememberedPace(keeper_->settingsFile()));
  connect(frameShow_, &FrameShow::ended, this, [this] {
    if (!placingsToShow_.isEmpty()) placings_->setText(std::exchange(placingsToShow_, QString()));
  });
  logSpoken_ = game_->auctionLog.size();
  buildTable();
  actBubble_ = new ActBubble(table_);
  buildMenus();
  setUpKeyboardPlay(*this);
  setUpTableShortcuts(*this);
  spoken_ = new SpokenTable(*this);
  // The end of a game said in a place of its own: the status line and the history are the rules'.
  placings_ = new QLabel(this);
  placings_->setObjectName(QStringLiteral("placings"));
  placings_->setAccessibleName(QStringLiteral("Result"));
  // A window narrower than the natural one keeps the whole sentence, on two lines.
  placings_->setWordWrap(true);
  statusBar()->addWidget(placings_, 1);
  statusBar()->setAccessibleName(QStringLiteral("Game result"));
  // The window's edges resize it; a grip would only make the result line taller.
  statusBar()->setSizeGripEnabled(false);
  // Shown at the natural size unless placed otherwise (the first show makes it exact);
  // left to itself, a first show would shrink the window to two thirds of the screen.
  resize(sizeHint());
  syncFromModel();
  // What start-up found wrong with the player's files is said once the table shows.
  QTimer::singleShot(0, this, &MainWindow::showNotices);
  warmUpAfterFirstPaint(*this);
}

MainWindow::~MainWindow() = default;

namespace {
// The green area the table is drawn in: it asks for the natural size and takes any other.
class TableArea : public QWidget {
public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return {MainWindowWidth, MainWindowHeight}; }
  QSize minimumSizeHint() const override { return sizeHint() / 4; }
};
}  // namespace

void MainWindow::buildTable()
{
  table_ = new TableArea(this);
  table_->setObjectName(QStringLiteral("table"));
  table_->installEventFilter(this);
  table_->setAutoFillBackground(true);
  QPalette green = table_->palette();
  green.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  table_->setPalette(green);
  setCentralWidget(table_);

  struct Rule {
    std::string_view prefix;
    Kind kind;
  };
  // Longest names first where one name begins another.
  static constexpr std::array<Rule, 28> rules = {{
      {"nameLbl(", Kind::SeatName},
      {"Shape4", Kind::Marker},
      {"bShape", Kind::Marker},
      {"Shape3", Kind::Marker},
      {"Shape1", Kind::Panel},
      {"Line1", Kind::Line},
      {"CardsInHandLbl(", Kind::Counter},
      {"CardsBoughtLbl(", Kind::Counter},
      {"a(", Kind::Tile},
      {"b(", Kind::Tile},
      {"c(", Kind::Tile},
      {"d(", Kind::Tile},
      {"BidPic", Kind::Tile},
      {"myHand(", Kind::Hand},
      {"Label", Kind::Boxed},
      {"ValueLbl(", Kind::Boxed},
      {"SoldLbl(", Kind::Standing},
      {"WorthLbl(", Kind::Standing},
      {"Image", Kind::ArtistPicture},
      {"AW_pass", Kind::Button},
      {"AW_", Kind::PanelLabel},
      {"BidUPUP", Kind::StepUp},
      {"bidUP", Kind::StepUp},
      {"BidDOWNDOWN", Kind::StepDown},
      {"bidDOWN", Kind::StepDown},
      {"BidBox", Kind::BidBox},
      {"status", Kind::Status},
      {"History", Kind::History},
  }};
  static constexpr std::array<std::string_view, 4> buttons = {"BidButton", "BW_confirm", "CanSecond", "NoSecondCard"};

  // Model order is also stacking order: counters lie over their tiles, the history box
  // over the values board.
  forEachControl(game_->board, [&](const std::string& name, Control& control) {
    auto bind = [&](Kind kind) {
      QWidget* widget = makeWidget(name, kind);
      std::optional<QFont> font;
      if (widget->testAttribute(Qt::WA_SetFont)) font = widget->font();
      Binding& binding = bindings_[name] = {widget, kind, std::nullopt, &control, font};
      syncOrder_.push_back(&binding);
    };
    if (std::find(buttons.begin(), buttons.end(), name) != buttons.end()) {
      bind(Kind::Button);
      return;
    }
    for (const Rule& rule : rules) {
      if (!startsWith(name, rule.prefix)) continue;
      bind(rule.kind);
      return;
    }
  });
}

QWidget* MainWindow::makeWidget(const std::string& name, Kind kind)
{
  const TableFonts& fonts = tableFonts();
  QWidget* widget = nullptr;
  switch (kind) {
    case Kind::SeatName: {
      const int seat = indexOf(name);
      const Qt::Alignment side = seat == 1 ? Qt::AlignLeft : seat == 3 ? Qt::AlignRight : Qt::AlignHCenter;
      // Bottom-aligned: the bundled face sits lower in its line than the classic one, and
      // its underline would vanish under the hand marker.
      auto* label = new SeatNameLabel(table_);
      label->setTextFormat(Qt::PlainText);
      label->setFont(fonts.seatName());
      label->setAlignment(side | Qt::AlignBottom);
      widget = label;
      break;
    }
    case Kind::Marker: widget = new ShapeView(Qt::white, true, table_); break;
    case Kind::Panel: widget = new ShapeView(QColor(0x00, 0xC0, 0x00), true, table_); break;
    case Kind::Line: widget = new ShapeView(Qt::white, false, table_); break;
    case Kind::Counter: widget = makeLabel(table_, fonts.counter(), Qt::AlignHCenter | Qt::AlignTop); break;
    case Kind::Tile: widget = new PictureView(table_); break;
    case Kind::Hand: {
      const int slot = indexOf(name);
      auto* image = new HandCardView(slot, table_);
      connect(image, &PictureView::doubleClicked, this,
              [this, slot] { forward([slot](Game& g) { doubleClickHand(g, slot); }); });
      widget = image;
      break;
    }
    case Kind::Boxed: widget = makeBoxedLabel(table_, fonts.boxed()); break;
    case Kind::Standing: widget = makeBoxedLabel(table_, fonts.standing()); break;
    case Kind::ArtistPicture: {
      auto* picture = new PictureView(table_);
      picture->setPicture(artistPicturePath(name.back() - '0'));  // "Image1" .. "Image5"
      widget = picture;
      break;
    }
    case Kind::PanelLabel: widget = makeLabel<PanelLine>(table_, fonts.panel(), Qt::AlignHCenter | Qt::AlignTop); break;
    case Kind::StepUp:
    case Kind::StepDown: {
      auto* step = new StepButton(kind == Kind::StepUp, table_);
      connect(step, &QPushButton::clicked, this, [this, name] { forwardClick(name); });
      widget = step;
      break;
    }
    case Kind::BidBox: {
      auto* box = new BidBoxEdit(table_);
      box->setFont(fonts.bidBox());
      box->setMaxLength(BidBoxTypedLength);
      // Every keystroke and paste reaches the game, letters included: its handler filters.
      connect(box, &QLineEdit::textEdited, this,
              [this](const QString& typed) { forward([typed](Game& g) { typeIntoBidBox(g, typed.toStdString()); }); });
      connect(box, &BidBoxEdit::arrowReleased, this,
              [this](int code) { forward([code](Game& g) { releaseKeyInBidBox(g, code); }); });
      widget = box;
      break;
    }
    case Kind::Button: {
      auto* button = new CaptionButton(table_);
      button->setFont(fonts.control());
      // Enter presses the focused button, so play can go on from the keyboard.
      button->setAutoDefault(true);
      connect(button, &QPushButton::clicked, this, [this, name] { forwardClick(name); });
      widget = button;
      break;
    }
    case Kind::Status: widget = makeBoxedLabel(table_, fonts.status()); break;
    case Kind::History: {
      auto* history = new QPlainTextEdit(table_);
      history->setReadOnly(true);
      history->setFont(fonts.control());
      history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      widget = history;
      break;
    }
  }
  widget->setObjectName(text(name));
  return widget;
}

void MainWindow::buildMenus()
{
  auto item = [this](QMenu* menu, const char* name) {
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, [this, name] { forwardClick(name); });
    actions_[name] = action;
  };
  auto separator = [this](QMenu* menu, const char* name) {
    actions_[name] = menu->addSeparator();
    actions_[name]->setObjectName(QString::fromLatin1(name));
  };
  QMenu* gameMenu = menuBar()->addMenu(QString());
  actions_["mnuGame"] = gameMenu->menuAction();
  item(gameMenu, "menuStartNewGame");
  // New Game asks before it drops a game in progress.
  disconnect(actions_["menuStartNewGame"], &QAction::triggered, this, nullptr);
  connect(actions_["menuStartNewGame"], &QAction::triggered, this, &MainWindow::newGameRequested);
  // The window's own entries, beside the game's: they are not part of the board.
  QMenu* opponents = gameMenu->addMenu(QStringLiteral("&Opponents"));
  opponents->setObjectName(QStringLiteral("opponentsMenu"));
  auto* levels = new QActionGroup(opponents);
  for (const Opponents level : AllOpponents) {
    QAction* choice = opponents->addAction(QString::fromUtf8(opponentsName(level).data()));
    choice->setObjectName(QStringLiteral("opponents") + choice->text());
    choice->setCheckable(true);
    choice->setChecked(level == keeper_->chosenOpponents());
    levels->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, level] { keeper_->chooseOpponents(level); });
  }
  QMenu* speed = gameMenu->addMenu(QStringLiteral("Computers' &Moves"));
  speed->setObjectName(QStringLiteral("paceMenu"));
  auto* paces = new QActionGroup(speed);
  for (const MovePace pace : AllMovePaces) {
    QAction* choice = speed->addAction(paceMenuText(pace));
    choice->setObjectName(QStringLiteral("pace") + paceMenuText(pace).remove(QLatin1Char('&')));
    choice->setCheckable(true);
    choice->setChecked(pace == frameShow_->pace());
    paces->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, pace] { setMovePace(pace); });
  }
  QAction* statistics = gameMenu->addAction(QStringLiteral("&Statistics"));
  statistics->setObjectName(QStringLiteral("statistics"));
  connect(statistics, &QAction::triggered, this, &MainWindow::showStatistics);
  QAction* log = gameMenu->addAction(QStringLiteral("Auction &Log"));
  log->setObjectName(QStringLiteral("auctionLog"));
  log->setShortcut(QKeySequence(Qt::Key_L));
  connect(log, &QAction::triggered, this, [this] {
    if (!auctionLog_) auctionLog_ = new AuctionLogWindow(this);
    auctionLog_->showLog(game_->auctionLog);
    auctionLog_->show();
    auctionLog_->raise();
    auctionLog_->activateWindow();
  });
  separator(gameMenu, "sepbar2");
  item(gameMenu, "leave");
  QMenu* helpMenu = menuBar()->addMenu(QString());
  actions_["mnuHelp"] = helpMenu->menuAction();
  item(helpMenu, "mnuRunReadme");
  separator(helpMenu, "sepbar1");
  item(helpMenu, "mnuAbout");
  for (const auto& [name, action] : actions_)
    if (const Control* source = findControl(game_->board, name))
      menuBindings_.push_back({action, source, std::nullopt});
}

QWidget* MainWindow::widgetFor(const std::string& controlName) const
{
  if (controlName == "window") return const_cast<MainWindow*>(this);
  if (startsWith(controlName, "frmAbout")) {
    if (!about_) return nullptr;
    return controlName == "frmAbout" ? about_.data() : about_->part(controlName);
  }
  const auto it = bindings_.find(controlName);
  return it == bindings_.end() ? nullptr : it->second.widget;
}

AboutDialog* MainWindow::aboutBox() const { return about_; }

QAction* MainWindow::actionFor(const std::string& controlName) const
{
  const auto it = actions_.find(controlName);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::apply(const Binding& binding, const Control& c)
{
  QWidget* w = binding.widget;
  const QRect place = scale_.map(QRect(c.left, c.top, c.width, c.height));
  if (w->geometry() != place) w->setGeometry(place);
  if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
  const QString tooltip = tooltipWithShortcut(w->objectName(), text(c.tooltip));
  if (w->toolTip() != tooltip) w->setToolTip(tooltip);

  switch (binding.kind) {
    case Kind::SeatName:
    case Kind::Counter:
    case Kind::Boxed:
    case Kind::Standing:
    case Kind::PanelLabel:
    case Kind::Status: {
      auto* label = static_cast<QLabel*>(w);
      if (label->text() != text(c.caption)) label->setText(text(c.caption));
      setTextColour(label, QPalette::WindowText, c.color);
      break;
    }
    case Kind::Line: static_cast<ShapeView*>(w)->setFill(QColor(text(c.color))); break;
    case Kind::Tile:
    case Kind::Hand: static_cast<PictureView*>(w)->setCardFace(c.picture); break;
    case Kind::StepUp:
    case Kind::StepDown:
    case Kind::Button: {
      auto* button = static_cast<QPushButton*>(w);
      if (button->text() != text(c.caption)) button->setText(text(c.caption));
      setTextColour(button, QPalette::ButtonText, c.color);
      break;
    }
    case Kind::BidBox: {
      auto* box = static_cast<QLineEdit*>(w);
      const QString wanted = text(c.caption);
      // Three characters bound the typing only: the game itself may write a longer figure,
      // such as money above 999, and the box must show all of it.
      const int limit = std::max<int>(BidBoxTypedLength, static_cast<int>(wanted.size()));
      if (box->maxLength() != limit) box->setMaxLength(limit);
      if (box->text() != wanted) {
        const int cursor = cursorAfterRewrite(box->text(), wanted, box->cursorPosition());
        box->setText(wanted);
        box->setCursorPosition(cursor);
      }
      setTextColour(box, QPalette::Text, c.color);
      break;
    }
    case Kind::History: {
      auto* history = static_cast<QPlainTextEdit*>(w);
      QString wanted = text(c.caption);
      wanted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      if (history->toPlainText() != wanted) history->setPlainText(wanted);
      setTextColour(history, QPalette::Text, c.color);
      break;
    }
    case Kind::Marker:
    case Kind::Panel:
    case Kind::ArtistPicture: break;
  }
  if (w->isHidden() == c.visible) w->setVisible(c.visible);
}

void MainWindow::setMovePace(MovePace pace)
{
  frameShow_->setPace(pace);
  rememberPace(keeper_->settingsFile(), pace);
  if (QAction* choice = findChild<QAction*>(QStringLiteral("pace") + paceMenuText(pace).remove(QLatin1Char('&'))))
    choice->setChecked(true);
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

void MainWindow::syncWidgets(const TableFrame* frame)
{
  const Board& board = game_->board;
  if (windowTitle() != text(board.window.caption)) setWindowTitle(text(board.window.caption));
  // After an event most controls are as they were: comparing the data is cheaper than
  // converting it for the widget. The bid box alone is also written by the player's keys,
  // so it is compared with what it shows every time.
  for (Binding* binding : syncOrder_) {
    const Control& c = *binding->source;
    if (binding->applied == c && binding->kind != Kind::BidBox) continue;
    apply(*binding, c);
    binding->applied = c;
  }
  syncMenus();
  syncAboutBox();
  spoken_->sync();
  actBubble_->showAct(board.act, scale_);
  const AuctionLog& log = game_->auctionLog;
  const std::size_t logShown = frame ? frame->logLength : log.size();
  sayNewHappenings(logShown);
  // Play's focus is given once its board shows.
  if (!frame) syncFocus();
  if (auctionLog_ && auctionLog_->isVisible())
    auctionLog_->showLog(frame ? AuctionLog(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(logShown)) : log);
}

void MainWindow::syncMenus()
{
  for (MenuBinding& menu : menuBindings_) {
    const Control& c = *menu.source;
    if (menu.applied == c) continue;
    menu.applied = c;
    QAction* action = menu.action;
    if (!action->isSeparator() && action->text() != text(c.caption)) action->setText(text(c.caption));
    const QKeySequence shortcut(text(c.shortcut));
    if (action->shortcut() != shortcut) action->setShortcut(shortcut);
    action->setEnabled(c.enabled);
    action->setVisible(c.visible);
  }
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

void MainWindow::syncFocus()
{
  // Play moves the focus only in a handler that gives a control the focus; between two such
  // moves the player's own focus, cursor and selection stay where the player put them.
  const Board& board = game_->board;
  playMovedFocus_ = board.focusMoves != focusMovesApplied_;
  if (!playMovedFocus_) return;
  focusMovesApplied_ = board.focusMoves;
  QWidget* wanted = widgetFor(board.focus);
  if (!wanted || wanted == this || !wanted->isEnabled() || wanted->isHidden()) {
    playMovedFocus_ = false;
    return;
  }
  wanted->setFocus(Qt::OtherFocusReason);
  if (auto* box = qobject_cast<QLineEdit*>(wanted)) box->selectAll();
  focusOnReturn_ = QApplication::activeModalWidget() || !isActiveWindow() ? wanted : nullptr;
}

void MainWindow::restoreFocusOnReturn()
{
  QWidget* wanted = focusOnReturn_;
  if (!wanted || QApplication::activeModalWidget() || !isActiveWindow()) return;
  focusOnReturn_ = nullptr;
  if (!wanted->isEnabled() || wanted->isHidden() || wanted->hasFocus()) return;
  wanted->setFocus(Qt::ActiveWindowFocusReason);
  if (auto* box = qobject_cast<QLineEdit*>(wanted)) box->selectAll();
}

void MainWindow::rescaleTable()
{
  const TableScale wanted = TableScale::toFit({MainWindowWidth, MainWindowHeight}, table_->size());
  if (wanted == scale_) return;
  scale_ = wanted;
  if (!resizeSettles_) {
    resizeSettles_ = new QTimer(this);
    resizeSettles_->setSingleShot(true);
    resizeSettles_->setInterval(150);
    connect(resizeSettles_, &QTimer::timeout, this, &MainWindow::settleResize);
  }
  PictureView::setResizing(true);
  resizeSettles_->start();
  // Text is set afresh at the new size, so that it is drawn sharp, not stretched.
  for (Binding* binding : syncOrder_) {
    // Most steps of a resize leave a font's whole-pixel size as it was: then the widget is
    // not told, sparing it a new layout of its text.
    const int pixels = binding->naturalFont ? scale_.length(binding->naturalFont->pixelSize()) : 0;
    if (binding->naturalFont && binding->widget->font().pixelSize() != pixels) {
      QFont font = *binding->naturalFont;
      font.setPixelSize(pixels);
      binding->widget->setFont(font);
    }
    apply(*binding, *binding->source);
    binding->applied = *binding->source;
  }
}

void MainWindow::settleResize()
{
  if (resizeSettles_) resizeSettles_->stop();
  PictureView::setResizing(false);
  table_->update();
}

bool MainWindow::placeOnScreen(QRect available)
{
  if (available.isEmpty() && screen()) available = screen()->availableGeometry();
  const std::optional<RememberedWindow> remembered = rememberedWindow(keeper_->settingsFile());
  const QSize natural(MainWindowWidth, MainWindowHeight);
  // What the window adds around the table; the frame is not known before the first show,
  // so room is left for a usual one.
  const QSize chrome = sizeHint() - natural + QSize(0, 32);
  QSize size = remembered ? remembered->size + chrome : natural + chrome;
  size = startingWindowSize(size - chrome, chrome, available.size());
  startingTable_ = size - chrome;
  resize(size - QSize(0, 32));
  return remembered && remembered->maximised;
}

void MainWindow::showEvent(QShowEvent* event)
{
  QMainWindow::showEvent(event);
  // The menu bar and the result line know their heights only once shown: the table is then
  // given exactly the size it was meant to start at.
  if (!std::exchange(firstShow_, false) || isMaximized() || isFullScreen()) return;
  layout()->activate();
  if (table_->size() != startingTable_) resize(size() + startingTable_ - table_->size());
}

void MainWindow::refreshWindowPlace()
{
  const QRect outer = frameGeometry();
  game_->board.window.place(outer.x(), outer.y(), outer.width(), outer.height());
}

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
        placings_->setText(placings);
    }
    showNotices();
  }
  if (game_->exitRequested) close();
}

void MainWindow::newGameRequested()
{
  if (keeper_->gameInProgress()) {
    QMessageBox ask(QMessageBox::NoIcon, QStringLiteral("Canvora"),
                    QStringLiteral("Abandon the game in progress and start a new one?"),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("canvoraMessage"));
    if (ask.exec() != QMessageBox::Yes) return;
    keeper_->abandon();
  }
  keeper_->prepareNewGame();
  placings_->clear();
  placingsToShow_.clear();
  forwardClick("menuStartNewGame");
}

void MainWindow::showNotices()
{
  if (handlersRunning_ > 0) return;  // said once the handler is done
  const QStringList notices = keeper_->takeNotices();
  if (notices.isEmpty()) return;
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Canvora"), notices.join(QLatin1Char(' ')), QMessageBox::Ok,
                  this);
  box.setObjectName(QStringLiteral("canvoraMessage"));
  box.setTextFormat(Qt::PlainText);
  box.exec();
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
  dialog.exec();
}

QString MainWindow::placings() const { return placings_->text(); }

void MainWindow::runAsEvent(const std::function<void(Game&)>& handler) { forward(handler); }

void MainWindow::forwardClick(std::string_view name)
{
  forward([name = std::string(name)](Game& g) { clickControl(g, name); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
  // Closing ends the program at once; an open About box must not outlive the table.
  if (about_) about_->hide();
  rememberWindow(keeper_->settingsFile(),
                 {normalGeometry().size() - (sizeHint() - QSize(MainWindowWidth, MainWindowHeight)), isMaximized()});
  QMainWindow::closeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == table_ && event->type() == QEvent::Resize) rescaleTable();
  return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent* event)
{
  const bool handled = QMainWindow::event(event);
  // The window system may settle the frame late, so the outer place is read at every
  // chance; the About box is placed from it.
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::WindowActivate:
      refreshWindowPlace();
      // After the activation is done with the focus it restores.
      if (focusOnReturn_) QTimer::singleShot(0, this, &MainWindow::restoreFocusOnReturn);
      break;
    case QEvent::ActivationChange: refreshWindowPlace(); break;
    default: break;
  }
  return handled;
}

}  // namespace canvora::gui
