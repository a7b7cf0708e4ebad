// Placing and scaling the window: its first size on the screen, remembered between runs, the
// table scaled into whatever size it has, and its outer place told to the board.

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "qt/AboutDialog.h"
#include "qt/AuctionLogPlace.h"
#include "qt/AuctionLogWindow.h"
#include "qt/ControlSync.h"
#include "qt/GameKeeper.h"
#include "qt/HintLine.h"
#include "qt/MainWindow.h"
#include "qt/TableBindings.h"
#include "qt/TableColours.h"
#include "qt/TableWidgets.h"
#include "qt/WindowSize.h"

namespace canvora::gui {
namespace {
// The green area the table is drawn in: it asks for the natural size and takes any other.
class TableArea : public QWidget {
public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return {MainWindowWidth, MainWindowHeight}; }
  QSize minimumSizeHint() const override { return sizeHint() / 4; }
};
}  // namespace

void MainWindow::buildTableArea()
{
  table_ = new TableArea(this);
  table_->setObjectName(QStringLiteral("table"));
  table_->installEventFilter(this);
  table_->setAutoFillBackground(true);
  // Every control on the table takes the game's colours from here, whatever the desktop's.
  table_->setPalette(tablePalette());
  setCentralWidget(table_);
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
  if (!std::exchange(firstShow_, false)) return;
  // The log comes back open beside the table, the table keeping the keyboard.
  if (auctionLogWasOpen(keeper_->settingsFile())) QTimer::singleShot(0, this, [this] { showAuctionLog(false); });
  if (isMaximized() || isFullScreen()) return;
  layout()->activate();
  if (table_->size() != startingTable_) resize(size() + startingTable_ - table_->size());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
  // A computer seat looking ahead inside a handler: the window closes once it has answered.
  if (handlersRunning_ > 0) {
    closeWanted_ = true;
    event->ignore();
    return;
  }
  // Closing ends the program at once; an open About box must not outlive the table.
  if (about_) about_->hide();
  rememberAuctionLog(keeper_->settingsFile(), auctionLog_);
  rememberWindow(keeper_->settingsFile(),
                 {normalGeometry().size() - (sizeHint() - QSize(MainWindowWidth, MainWindowHeight)), isMaximized()});
  QMainWindow::closeEvent(event);
}

void MainWindow::keepTableSize(QSize table)
{
  if (!isVisible() || isMaximized() || isFullScreen()) return;
  // The bars lay themselves out in posted events: done now, so that the table's new size shows.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  layout()->activate();
  if (table_->size() != table) resize(size() + table - table_->size());
}

void MainWindow::refreshWindowPlace()
{
  const QRect outer = frameGeometry();
  game_->board.window.place(outer.x(), outer.y(), outer.width(), outer.height());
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
  rescaleBindings(bindings_->inOrder(), scale_);
}

void MainWindow::settleResize()
{
  if (resizeSettles_) resizeSettles_->stop();
  PictureView::setResizing(false);
  table_->update();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == table_ && event->type() == QEvent::Resize) rescaleTable();
  if ((watched == placings_ || watched == hint_) && event->type() == QEvent::Resize) fitResultLine();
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
