#pragma once
// The two faces of the table, loaded from the bundled fonts so that the window looks the
// same on every machine. Sizes are the classic point sizes at 96 dots per inch, given in
// logical pixels so that the fixed layout keeps its proportions on any screen.

#include <QByteArray>
#include <QFont>
#include <QString>

namespace canvora::gui {

struct TableFonts {
  QString displayFamily;  // stands in for "Impact"
  QString plainFamily;    // stands in for "MS Sans Serif"

  QFont seatName() const;    // 18 pt bold, underlined
  QFont counter() const;     // 24 pt
  QFont boxed() const;       // 12 pt: artist headers and values
  QFont standing() const;    // 9 pt: under the headers, sold this round and values so far
  QFont panel() const;       // 12 pt bold: auction panel lines
  QFont bidBox() const;      // 18 pt bold
  QFont status() const;      // 13.5 pt
  QFont control() const;     // 8 pt: buttons, history, About box texts
  QFont aboutTitle() const;  // 13.5 pt
};

// Loads the bundled fonts once and reports the family names they register under.
const TableFonts& tableFonts();

// Liberation Sans lies beside the game in a resource bundle of its own (canvora-fonts.rcc,
// the files under :/canvora/fonts/), not in the executable: a Debian system carries the
// same files, and bytes of the executable are read into memory by the half megabyte around
// any one of them that is used. Opened once; false when it is nowhere to be found.
bool openFontBundle();

// The 'head' table of the bundled Liberation Sans file, regular or bold: what the system's
// face must carry to be taken for ours.
QByteArray bundledLiberationHead(bool bold);

// Pixels at 96 dots per inch for a size in points.
constexpr int pixelsForPoints(double points) { return static_cast<int>(points * 96.0 / 72.0 + 0.5); }

}  // namespace canvora::gui
