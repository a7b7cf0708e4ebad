#include "qt/ActBubble.h"

#include <array>

#include "qt/Fonts.h"

namespace canvora::gui {

ActBubble::ActBubble(QWidget* table) : FittingLabel(table)
{
  setObjectName(QStringLiteral("happening"));
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0xFF, 0xF1, 0x8C));
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  // Input goes to the table under it, where a click shows the rest at once.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
}

QRect ActBubble::placeBeside(int seat)
{
  // Over the side seats' names, right of the top and bottom seats' names: clear of every card.
  static constexpr std::array<std::array<int, 4>, 5> places = {{
      {0, 0, 0, 0},
      {32, 14, 176, 30},
      {500, 10, 176, 30},
      {593, 14, 176, 30},
      {372, 410, 176, 30},
  }};
  const auto& p = places[seat >= 1 && seat <= 4 ? seat : 0];
  return {p[0], p[1], p[2], p[3]};
}

void ActBubble::showAct(const ActMark& act, const TableScale& scale)
{
  if (act.seat < 1 || act.seat > 4 || act.words.empty()) {
    hide();
    return;
  }
  QFont wanted = tableFonts().panel();
  wanted.setPixelSize(scale.length(wanted.pixelSize()));
  if (font() != wanted) setFont(wanted);
  setText(QString::fromStdString(act.words));
  setGeometry(scale.map(placeBeside(act.seat)));
  show();
  raise();
}

}  // namespace canvora::gui
