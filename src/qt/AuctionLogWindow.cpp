#include "qt/AuctionLogWindow.h"

#include <QKeySequence>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "rules/AuctionLog.h"

namespace canvora::gui {

AuctionLogWindow::AuctionLogWindow(QWidget* parent) : QWidget(parent, Qt::Window), text_(new QPlainTextEdit(this))
{
  setObjectName(QStringLiteral("auctionLogWindow"));
  setWindowTitle(QStringLiteral("Auction log"));
  text_->setObjectName(QStringLiteral("auctionLogText"));
  text_->setAccessibleName(QStringLiteral("Auction log"));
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

void AuctionLogWindow::showLog(const AuctionLog& log)
{
  const bool goesOn = log.size() >= shown_.size() && std::equal(shown_.begin(), shown_.end(), log.begin());
  if (goesOn && log.size() == shown_.size()) return;
  QScrollBar* bar = text_->verticalScrollBar();
  const bool following = bar->value() >= bar->maximum();
  const int kept = bar->value();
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
  bar->setValue(following || !goesOn ? bar->maximum() : kept);
}

}  // namespace canvora::gui
