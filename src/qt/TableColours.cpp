#include "qt/TableColours.h"

namespace canvora::gui {

QPalette tablePalette()
{
  // The usual light faces of the Fusion style, which the table was laid out in. The roles the
  // style only shades with (Light to Shadow) follow the face as Fusion derives them.
  const QColor face(0xEF, 0xEF, 0xEF);
  const QColor cloth(0x00, 0x80, 0x00);
  // The selection in the bid box: white on this blue is 5.2 to 1, where Fusion's own lighter
  // blue gives 3.7.
  const QColor marked(0x1F, 0x6F, 0xB5);
  // Greyed captions and figures: 6.0 to 1 on the faces and on a disabled field, and still
  // plainly lighter than the black of an enabled one.
  const QColor greyed(0x5A, 0x5A, 0x5A);

  QPalette p;
  const struct {
    QPalette::ColorRole role;
    QColor colour;
  } roles[] = {
      {QPalette::Window, cloth},
      {QPalette::WindowText, Qt::white},
      {QPalette::Base, Qt::white},
      {QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7)},
      {QPalette::Text, Qt::black},
      {QPalette::PlaceholderText, greyed},
      {QPalette::Button, face},
      {QPalette::ButtonText, Qt::black},
      {QPalette::BrightText, Qt::white},
      {QPalette::Light, face.lighter(150)},
      {QPalette::Midlight, face.darker(130).lighter(110)},
      {QPalette::Mid, face.darker(130)},
      {QPalette::Dark, face.darker(150)},
      {QPalette::Shadow, face.darker(150).darker(135)},
      {QPalette::Highlight, marked},
      {QPalette::HighlightedText, Qt::white},
      {QPalette::Link, QColor(0x00, 0x00, 0xEE)},
      {QPalette::LinkVisited, QColor(0x55, 0x1A, 0x8B)},
      {QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC)},
      {QPalette::ToolTipText, Qt::black},
  };
  for (const auto& r : roles) p.setColor(r.role, r.colour);
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, greyed);
  p.setColor(QPalette::Disabled, QPalette::Base, face);
  p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
  return p;
}

}  // namespace canvora::gui
