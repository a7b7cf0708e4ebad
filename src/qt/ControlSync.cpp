#include "qt/ControlSync.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>

#include "qt/TableShortcuts.h"
#include "qt/TableWidgets.h"

namespace canvora::gui {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

// Where the cursor belongs once the game rewrites the box. Where it only dropped characters
// (a letter filtered out), the cursor keeps its place among the characters that stay.
int cursorAfterRewrite(const QString& before, const QString& after, int cursor)
{
  int kept = 0, keptBeforeCursor = 0;
  for (int i = 0; i < before.size() && kept < after.size(); ++i) {
    if (before[i] != after[kept]) continue;
    ++kept;
    if (i < cursor) ++keptBeforeCursor;
  }
  if (kept == after.size()) return keptBeforeCursor;
  return std::min<int>(cursor, static_cast<int>(after.size()));
}

// The board's colour for the text while the control is enabled. The background it lies on,
// and the grey of a disabled control's text, come from the table's palette
// (qt/TableColours.h), never the desktop's: the board chose its colours for the table's.
void setTextColour(QWidget* widget, QPalette::ColorRole role, const std::string& colour)
{
  const QColor wanted(text(colour));
  QPalette palette = widget->palette();
  if (palette.color(QPalette::Active, role) == wanted && palette.color(QPalette::Inactive, role) == wanted) return;
  palette.setColor(QPalette::Active, role, wanted);
  palette.setColor(QPalette::Inactive, role, wanted);
  widget->setPalette(palette);
}

void applyLabel(QLabel* label, const Control& c)
{
  if (label->text() != text(c.caption)) label->setText(text(c.caption));
  setTextColour(label, QPalette::WindowText, c.color);
}

void applyButton(QPushButton* button, const Control& c)
{
  if (button->text() != text(c.caption)) button->setText(text(c.caption));
  setTextColour(button, QPalette::ButtonText, c.color);
}

void applyBidBox(QLineEdit* box, const Control& c)
{
  const QString wanted = text(c.caption);
  // Three characters bound the typing only: the game itself may write a longer figure, such
  // as money above 999, and the box must show all of it.
  const int limit = std::max<int>(BidBoxTypedLength, static_cast<int>(wanted.size()));
  if (box->maxLength() != limit) box->setMaxLength(limit);
  if (box->text() != wanted) {
    const int cursor = cursorAfterRewrite(box->text(), wanted, box->cursorPosition());
    box->setText(wanted);
    box->setCursorPosition(cursor);
  }
  setTextColour(box, QPalette::Text, c.color);
}

void applyHistory(QPlainTextEdit* history, const Control& c)
{
  QString wanted = text(c.caption);
  wanted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (history->toPlainText() != wanted) history->setPlainText(wanted);
  setTextColour(history, QPalette::Text, c.color);
}

void applyControl(const Binding& binding, const Control& c, const TableScale& scale)
{
  QWidget* w = binding.widget;
  const QRect place = scale.map(QRect(c.left, c.top, c.width, c.height));
  if (w->geometry() != place) w->setGeometry(place);
  if (w->isEnabled() != c.enabled) w->setEnabled(c.enabled);
  const QString tooltip = tooltipWithShortcut(w->objectName(), text(c.tooltip));
  if (w->toolTip() != tooltip) w->setToolTip(tooltip);
  switch (binding.kind) {
    case WidgetKind::SeatName:
    case WidgetKind::Counter:
    case WidgetKind::Boxed:
    case WidgetKind::Standing:
    case WidgetKind::PanelLabel:
    case WidgetKind::Status: applyLabel(static_cast<QLabel*>(w), c); break;
    case WidgetKind::Line: static_cast<ShapeView*>(w)->setFill(QColor(text(c.color))); break;
    case WidgetKind::Tile:
    case WidgetKind::Hand: static_cast<PictureView*>(w)->setCardFace(c.picture); break;
    case WidgetKind::StepUp:
    case WidgetKind::StepDown:
    case WidgetKind::Button: applyButton(static_cast<QPushButton*>(w), c); break;
    case WidgetKind::BidBox: applyBidBox(static_cast<QLineEdit*>(w), c); break;
    case WidgetKind::History: applyHistory(static_cast<QPlainTextEdit*>(w), c); break;
    case WidgetKind::Marker:
    case WidgetKind::Panel:
    case WidgetKind::ArtistPicture: break;
  }
  if (w->isHidden() == c.visible) w->setVisible(c.visible);
}

}  // namespace

void syncBindings(const std::vector<Binding*>& bindings, const TableScale& scale)
{
  // After an event most controls are as they were: comparing the data is cheaper than
  // converting it for the widget.
  for (Binding* binding : bindings) {
    const Control& c = *binding->source;
    if (binding->applied == c && binding->kind != WidgetKind::BidBox) continue;
    applyControl(*binding, c, scale);
    binding->applied = c;
  }
}

void rescaleBindings(const std::vector<Binding*>& bindings, const TableScale& scale)
{
  // Text is set afresh at the new size, so that it is drawn sharp, not stretched.
  for (Binding* binding : bindings) {
    // Most steps of a resize leave a font's whole-pixel size as it was: then the widget is
    // not told, sparing it a new layout of its text.
    const int pixels = binding->naturalFont ? scale.length(binding->naturalFont->pixelSize()) : 0;
    if (binding->naturalFont && binding->widget->font().pixelSize() != pixels) {
      QFont font = *binding->naturalFont;
      font.setPixelSize(pixels);
      binding->widget->setFont(font);
    }
    applyControl(*binding, *binding->source, scale);
    binding->applied = *binding->source;
  }
}

}  // namespace canvora::gui
