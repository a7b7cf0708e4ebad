#include "qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "qt/KeyboardPlay.h"
#include "qt/MainWindow.h"
#include "qt/TableWidgets.h"

namespace canvora::gui {

namespace {

// The words of a panel line, kept on the widget where its accessible interface finds them:
// set as its accessible name, each line would report its own change and a new lot would be
// heard four times.
const char* const QuietName = "canvoraSpokenName";
const char* const QuietDescription = "canvoraSpokenDescription";

// A card of the hand is a button to a screen reader: it can be pressed to offer the card.
class HandCardAccessible : public QAccessibleWidget {
public:
  explicit HandCardAccessible(HandCardView* card) : QAccessibleWidget(card, QAccessible::Button) {}
  // No hint while the card cannot be offered; the tooltip, which would stand in for it,
  // only repeats the name.
  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Description) return widget()->accessibleDescription();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override
  {
    auto* card = static_cast<HandCardView*>(widget());
    if (action == pressAction() && card->isEnabled() && card->isVisible()) card->activate();
  }
};

class QuietLineAccessible : public QAccessibleWidget {
public:
  explicit QuietLineAccessible(PanelLine* line) : QAccessibleWidget(line, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override
  {
    if (t == QAccessible::Name) return widget()->property(QuietName).toString();
    if (t == QAccessible::Description) return widget()->property(QuietDescription).toString();
    return QAccessibleWidget::text(t);
  }
};

// The status line and the auction panel: status bars whose text is their name. Qt 6.4 has no
// announcement a screen reader speaks; a text change of a status bar is the nearest, and the
// accessibility bridge sends it only for an object that has text to read.
class AnnouncerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit AnnouncerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StatusBar) {}

  void* interface_cast(QAccessible::InterfaceType type) override
  {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }

  QString text(int start, int end) const override { return said().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(said().size()); }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override
  {
    *start = 0;
    *end = characterCount();
    return {};
  }

private:
  QString said() const { return text(QAccessible::Name); }
};

// In the table's tree a screen reader walks, a hidden slot of the hand is no card at all, and
// a bought tile's counter is said in the tile's own name.
bool inTheTree(const QWidget* w)
{
  if (w->isWindow()) return false;
  if (qobject_cast<const HandCardView*>(w)) return !w->isHidden();
  // What a frame of the computers' moves says beside a seat is there only while it shows.
  if (w->objectName() == QLatin1String("happening")) return !w->isHidden();
  return !w->objectName().startsWith(QStringLiteral("CardsBoughtLbl("));
}

class TableAccessible : public QAccessibleWidget {
public:
  explicit TableAccessible(QWidget* table) : QAccessibleWidget(table, QAccessible::Client) {}

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override
  {
    const QList<QWidget*> shown = children();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override
  {
    if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(children().indexOf(static_cast<QWidget*>(child->object())));
  }

private:
  QList<QWidget*> children() const
  {
    QList<QWidget*> shown;
    for (QObject* o : widget()->children())
      if (auto* w = qobject_cast<QWidget*>(o); w && inTheTree(w)) shown.push_back(w);
    return shown;
  }
};

QAccessibleInterface* tableFactory(const QString&, QObject* object)
{
  if (auto* card = qobject_cast<HandCardView*>(object)) return new HandCardAccessible(card);
  if (auto* line = qobject_cast<PanelLine*>(object)) return new QuietLineAccessible(line);
  auto* w = qobject_cast<QWidget*>(object);
  if (!w) return nullptr;
  const QString name = w->objectName();
  if (name == QLatin1String("status") || name == QLatin1String("Shape1") || name == QLatin1String("happening") ||
      name == QLatin1String("hintLine"))
    return new AnnouncerAccessible(w);
  if (name == QLatin1String("table")) return new TableAccessible(w);
  return nullptr;
}

}  // namespace

SpokenTable::SpokenTable(MainWindow& window) : QObject(&window), window_(window)
{
  static const bool installed = (QAccessible::installFactory(tableFactory), true);
  Q_UNUSED(installed);
  //: What a screen reader calls the card table, the window's main area.
  window.table()->setAccessibleName(tr("Table"));
  forEachControl(window.game().board, [this](const std::string& name, const Control&) {
    // The About box speaks for itself; the window has its title.
    if (name == "window" || name.starts_with("frmAbout")) return;
    QWidget* w = window_.widgetFor(name);
    if (!w) return;
    // A name of its own keeps QLabel from reporting each new caption as a new name.
    if (qobject_cast<PanelLine*>(w)) w->setAccessibleName(tr("Auction panel line"));
    voices_.push_back({readControlName(window_.game().board, name), w, {}});
  });
}

void SpokenTable::say(Voice& voice, Spoken spoken)
{
  QWidget* w = voice.widget;
  const QString name = QString::fromStdString(spoken.name);
  const QString description = QString::fromStdString(spoken.description);
  if (qobject_cast<PanelLine*>(w)) {
    w->setProperty(QuietName, name);
    w->setProperty(QuietDescription, description);
  } else {
    if (spoken.name != voice.said.name) w->setAccessibleName(name);
    if (spoken.description != voice.said.description) w->setAccessibleDescription(description);
  }

  using Words = SpokenControl::Words;
  const bool announces = voice.control.words == Words::Status || voice.control.words == Words::AuctionPanel;
  // A status line emptied between two messages is not news.
  const bool newWords = spoken.name != voice.said.name &&
                        !(voice.control.words == Words::Status && voice.control.control->caption.empty());
  const QString before = QString::fromStdString(voice.said.name);
  voice.said = std::move(spoken);
  if (!announces || !newWords || !w->isVisible()) return;
  // Setting the name has reported a change of name; the text change is what a screen reader
  // reads out from a status bar that does not have the focus. (An alert would be dropped by
  // the AT-SPI bridge: nothing of it reaches the bus.)
  QAccessibleTextUpdateEvent update(w, 0, before, name);
  QAccessible::updateAccessibility(&update);
  if (voice.control.words == Words::Status)
    Q_EMIT announced(name);
  else
    Q_EMIT panelAnnounced(name);
}

void SpokenTable::sayHappenings(const QString& lines)
{
  QWidget* speaker = window_.table()->findChild<QWidget*>(QStringLiteral("happening"));
  if (speaker) {
    const QString before = speaker->accessibleName();
    speaker->setAccessibleName(lines);
    QAccessibleTextUpdateEvent update(speaker, 0, before, lines);
    QAccessible::updateAccessibility(&update);
  }
  Q_EMIT happeningsAnnounced(lines);
}

void SpokenTable::sync()
{
  const Game& game = window_.game();
  // Words are compared as the board spells them; only a change reaches the widget.
  for (Voice& voice : voices_) {
    Spoken spoken = spokenFor(game, game.board, voice.control);
    if (spoken.name == voice.said.name && spoken.description == voice.said.description) continue;
    say(voice, std::move(spoken));
  }
}

}  // namespace canvora::gui
