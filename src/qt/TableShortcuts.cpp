#include "qt/TableShortcuts.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <array>
#include <utility>

#include "qt/MainWindow.h"

namespace canvora::gui {
namespace {

// A button's key is worded with its caption: in each language Alt and a letter of that
// language's caption, none of the menu bar's access letters.
struct KeyWords {
  const char* source;
  const char* comment;
};
struct TableKey {
  const char* control;
  KeyWords keys;
};
constexpr std::array<TableKey, 3> TableKeys = {{
    {"BidButton", QT_TRANSLATE_NOOP3("TableShortcuts", "Alt+B",
                                     "the key that presses Bid: Alt and a letter of the Bid button's caption, "
                                     "unlike the menu bar's access letters and the other two buttons' keys")},
    {"AW_pass", QT_TRANSLATE_NOOP3("TableShortcuts", "Alt+P",
                                   "the key that presses Pass: Alt and a letter of the Pass button's caption, "
                                   "unlike the menu bar's access letters and the other two buttons' keys")},
    {"BW_confirm", QT_TRANSLATE_NOOP3("TableShortcuts", "Alt+C",
                                      "the key that presses Confirm: Alt and a letter of the Confirm button's caption, "
                                      "unlike the menu bar's access letters and the other two buttons' keys")},
}};

// English where a translation's key does not read as one.
QKeySequence keysOf(const TableKey& key)
{
  const QKeySequence translated(QCoreApplication::translate("TableShortcuts", key.keys.source, key.keys.comment));
  const bool readsAsAKey = translated.count() == 1 && translated[0].key() != Qt::Key_unknown;
  return readsAsAKey ? translated : QKeySequence(QString::fromLatin1(key.keys.source));
}

}  // namespace

void setUpTableShortcuts(MainWindow& window)
{
  for (const TableKey& key : TableKeys) {
    auto* button = qobject_cast<QPushButton*>(window.widgetFor(key.control));
    if (!button) continue;
    // Held by the table rather than the button, so the key is taken even while the button
    // is greyed out: it must not fall through to the bid box as a typed letter.
    auto* shortcut = new QShortcut(keysOf(key), window.table());
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, [button] {
      if (button->isEnabled() && button->isVisible()) button->click();
    });
  }
  // The desktop's keys beside the game's own: Ctrl+N for New Game (the menu shows F5) and
  // Ctrl+Q for Exit, through the menu items so that they ask what a click asks. Written out
  // rather than the platform's standard keys, which some platforms leave unbound.
  for (const auto& [keys, item] :
       {std::pair{Qt::CTRL | Qt::Key_N, "menuStartNewGame"}, std::pair{Qt::CTRL | Qt::Key_Q, "leave"}}) {
    QAction* action = window.actionFor(item);
    if (!action) continue;
    auto* shortcut = new QShortcut(QKeySequence(keys), window.table());
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, action, [action] {
      if (action->isEnabled() && action->isVisible()) action->trigger();
    });
  }
}

QKeySequence tableKeyOf(const QString& controlName)
{
  for (const TableKey& key : TableKeys)
    if (controlName == QLatin1String(key.control)) return keysOf(key);
  return {};
}

QString tooltipWithShortcut(const QString& controlName, const QString& boardTooltip)
{
  for (const TableKey& key : TableKeys) {
    if (controlName != QLatin1String(key.control)) continue;
    const QString keys = keysOf(key).toString(QKeySequence::NativeText);
    if (boardTooltip.isEmpty()) return keys;
    //: A button's tooltip: %1 is what the button does, %2 its key, such as Alt+B.
    return QCoreApplication::translate("TableShortcuts", "%1 (%2)").arg(boardTooltip, keys);
  }
  return boardTooltip;
}

}  // namespace canvora::gui
