#include "qt/AuctionLogWindow.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>

#include "rules/AuctionLogWriter.h"

namespace canvora::gui {

AuctionLogWindow::AuctionLogWindow(QWidget* parent) : QWidget(parent, Qt::Window), text_(new QPlainTextEdit(this))
{
  setObjectName(QStringLiteral("auctionLogWindow"));
  //: The title of the window that lists every bid, pass and sale of the game so far.
  setWindowTitle(tr("Auction log"));
  text_->setObjectName(QStringLiteral("auctionLogText"));
  text_->setAccessibleName(tr("Auction log"));
  text_->setReadOnly(true);
  // Read-only text takes no caret by default; the keys must still move through it line by
  // line, for a screen reader to read each.
  text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  resize(420, 480);
  auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close, &QShortcut::activated, this, &QWidget::close);
}

// Asked of the laid-out text, not the scroll bar, whose range may not have caught up yet.
bool AuctionLogWindow::newestLineShown() const
{
  const QTextCursor bottom = text_->cursorForPosition(QPoint(0, text_->viewport()->rect().bottom()));
  return bottom.blockNumber() >= text_->document()->lastBlock().blockNumber();
}

void AuctionLogWindow::showLog(const AuctionLog& log)
{
  const bool goesOn = log.size() >= shown_.size() && std::equal(shown_.begin(), shown_.end(), log.begin());
  if (goesOn && log.size() == shown_.size()) return;
  const bool following = !goesOn || newestLineShown();
  if (!goesOn) {
    text_->clear();
    shown_.clear();
  }
  QStringList lines;
  for (auto e = log.begin() + static_cast<std::ptrdiff_t>(shown_.size()); e != log.end(); ++e)
    lines << QString::fromStdString(logLine(*e));
  // One block per line, so the reader's line is the log's line.
  if (!lines.isEmpty()) text_->appendPlainText(lines.join(QLatin1Char('\n')));
  shown_ = log;
  // The caret goes with the view, so that a screen reader is at the newest line too. The
  // text lays lines out lazily: only the caret's own block is sure to be laid out at once.
  if (following) {
    text_->moveCursor(QTextCursor::End);
    text_->ensureCursorVisible();
  }
}

}  // namespace canvora::gui
