#include "qt/TableShortcuts.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <array>

#include "qt/MainWindow.h"

namespace canvora::gui {
namespace {

struct TableKey {
  const char* control;
  QKeyCombination keys;
};
constexpr std::array<TableKey, 3> TableKeys = {{
    {"BidButton", Qt::ALT | Qt::Key_B},
    {"AW_pass", Qt::ALT | Qt::Key_P},
    {"BW_confirm", Qt::ALT | Qt::Key_C},
}};

}  // namespace

void setUpTableShortcuts(MainWindow& window)
{
  for (const TableKey& key : TableKeys) {
    auto* button = qobject_cast<QPushButton*>(window.widgetFor(key.control));
    if (!button) continue;
    // Held by the table rather than the button, so the key is taken even while the button
    // is greyed out: it must not fall through to the bid box as a typed letter.
    auto* shortcut = new QShortcut(QKeySequence(key.keys), window.table());
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
      if (button->isEnabled() && button->isVisible()) button->click();
    });
  }
}

QString tooltipWithShortcut(const QString& controlName, const QString& boardTooltip)
{
  for (const TableKey& key : TableKeys) {
    if (controlName != QLatin1String(key.control)) continue;
    const QString keys = QKeySequence(key.keys).toString(QKeySequence::NativeText);
    if (boardTooltip.isEmpty()) return keys;
    //: A button's tooltip: %1 is what the button does, %2 its key, such as Alt+B.
    return QCoreApplication::translate("TableShortcuts", "%1 (%2)").arg(boardTooltip, keys);
  }
  return boardTooltip;
}

}  // namespace canvora::gui
