#include "qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "qt/KeyboardPlay.h"
#include "qt/MainWindow.h"

namespace canvora::gui {

namespace {

// A card of the hand is a button to a screen reader: it can be pressed to offer the card.
class HandCardAccessible : public QAccessibleWidget {
public:
  explicit HandCardAccessible(HandCardView* card) : QAccessibleWidget(card, QAccessible::Button) {}
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override
  {
    auto* card = static_cast<HandCardView*>(widget());
    if (action == pressAction() && card->isEnabled() && card->isVisible()) card->activate();
  }
};

QAccessibleInterface* handCardFactory(const QString&, QObject* object)
{
  auto* card = qobject_cast<HandCardView*>(object);
  return card ? new HandCardAccessible(card) : nullptr;
}

}  // namespace

SpokenTable::SpokenTable(MainWindow& window) : QObject(&window), window_(window)
{
  static const bool installed = (QAccessible::installFactory(handCardFactory), true);
  Q_UNUSED(installed);
  window.table()->setAccessibleName(QStringLiteral("Table"));
  forEachControl(window.game().board, [this](const std::string& name, const Control&) {
    // The About box speaks for itself; the window has its title.
    if (name == "window" || name.starts_with("frmAbout")) return;
    if (QWidget* w = window_.widgetFor(name)) voices_.push_back({readControlName(window_.game().board, name), w, {}});
  });
}

void SpokenTable::sync()
{
  const Board& board = window_.game().board;
  // Words are compared as the board spells them; only a change reaches the widget.
  for (Voice& voice : voices_) {
    Spoken spoken = spokenFor(board, voice.control);
    if (spoken.name != voice.said.name) voice.widget->setAccessibleName(QString::fromStdString(spoken.name));
    if (spoken.description != voice.said.description)
      voice.widget->setAccessibleDescription(QString::fromStdString(spoken.description));
    voice.said = std::move(spoken);
  }

  // Setting the name already reports a change of name; the alert asks for it to be read out
  // even though the status line never has the focus.
  QWidget* status = window_.widgetFor("status");
  if (!status || board.status.caption == status_) return;
  status_ = board.status.caption;
  if (status_.empty() || !status->isVisible()) return;
  QAccessibleEvent alert(status, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
  Q_EMIT announced(status->accessibleName());
}

}  // namespace canvora::gui
