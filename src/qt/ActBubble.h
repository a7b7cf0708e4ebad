#pragma once
// Beside the seat that acted, in a frame of the computers' moves, what it did: "Bids 13".
// Drawn from the board's act mark; hidden on the live table. Longer words ("Offers the
// fourth and fifth Marisel", and more so in other languages) are drawn smaller, never cut.

#include "qt/FittingLabel.h"

#include "model/Board.h"
#include "qt/TableScale.h"

namespace canvora::gui {

class ActBubble : public FittingLabel {
  Q_OBJECT
public:
  explicit ActBubble(QWidget* table);
  void showAct(const ActMark& act, const TableScale& scale);

  // Where the words stand beside each seat's name, in the table's natural places.
  static QRect placeBeside(int seat);
};

}  // namespace canvora::gui
