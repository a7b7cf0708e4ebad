#pragma once
// The game's refusals and questions as real modal boxes captioned "Canvora".

#include <QPointer>
#include <QWidget>

#include "model/Dialogs.h"

namespace canvora::gui {

class MessageBoxes final : public Dialogs {
public:
  explicit MessageBoxes(QWidget* owner) : owner_(owner) {}
  void message(const std::string& text) override;
  bool askYesNo(const std::string& text) override;

private:
  QPointer<QWidget> owner_;
};

}  // namespace canvora::gui
