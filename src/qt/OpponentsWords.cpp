#include "qt/OpponentsWords.h"

#include <QCoreApplication>

namespace canvora::gui {

QString opponentsWords(Opponents level)
{
  //: A level of the computer opponents, chosen in Game > Opponents and shown in the title.
  switch (level) {
    case Opponents::Beginner: return QCoreApplication::translate("Opponents", "Beginner");
    case Opponents::Standard: return QCoreApplication::translate("Opponents", "Standard");
    case Opponents::Expert: return QCoreApplication::translate("Opponents", "Expert");
    case Opponents::Master: return QCoreApplication::translate("Opponents", "Master");
  }
  return QCoreApplication::translate("Opponents", "Expert");
}

}  // namespace canvora::gui
