#pragma once
// The auction log in a window of its own that can stay open beside the table: the log's lines
// as read-only text a screen reader reads line by line, following the newest line unless the
// player has scrolled back to read.

#include <QWidget>

#include "model/AuctionLogEntries.h"

class QPlainTextEdit;

namespace canvora::gui {

class AuctionLogWindow : public QWidget {
  Q_OBJECT
public:
  explicit AuctionLogWindow(QWidget* parent = nullptr);

  // Shows `log`: only its new lines when it goes on from what is shown, else all of it.
  void showLog(const AuctionLog& log);
  QPlainTextEdit* text() const { return text_; }

private:
  bool newestLineShown() const;

  QPlainTextEdit* text_;
  AuctionLog shown_;
};

}  // namespace canvora::gui
