#pragma once
// The game's refusals and questions as real modal boxes captioned "Canvora".

#include <QPointer>
#include <QWidget>

#include "model/Dialogs.h"

class QDialog;

namespace canvora::gui {

// Runs a modal box over `owner`; once it closes, the keyboard goes back to the owner's window
// at once. Without a window manager nobody else gives it back, and the table's keys would
// wait for a click.
int runModal(QDialog& box, QWidget* owner);
// "Canvora": the caption of every message box the window shows.
QString messageBoxTitle();

class MessageBoxes final : public Dialogs {
public:
  explicit MessageBoxes(QWidget* owner) : owner_(owner) {}
  void message(const std::string& text) override;
  bool askYesNo(const std::string& text) override;

private:
  QPointer<QWidget> owner_;
};

}  // namespace canvora::gui
