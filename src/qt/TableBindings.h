#pragma once
// The table's widgets: one made for each control of the board that the table draws, bound to
// that control, with each widget's clicks, double-clicks and typing wired to the handler
// named after the control.

#include <QFont>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/Game.h"

class QWidget;

namespace canvora::gui {

enum class WidgetKind {
  SeatName,
  Marker,
  Panel,
  Line,
  Counter,
  Tile,
  Hand,
  Boxed,
  Standing,
  ArtistPicture,
  PanelLabel,
  StepUp,
  StepDown,
  BidBox,
  Button,
  Status,
  History,
};

struct Binding {
  QWidget* widget;
  WidgetKind kind;
  // The control as last applied to the widget: a sync touches only widgets whose control
  // changed since.
  std::optional<Control> applied;
  // Where the board keeps the control; the board lives as long as the window.
  const Control* source = nullptr;
  // The font the widget has at the natural size, where the table sets one.
  std::optional<QFont> naturalFont;
};

// Runs a handler on the game as an event of the window: drawn and kept after it.
using ForwardEvent = std::function<void(const std::function<void(Game&)>&)>;

class TableBindings {
public:
  // Makes the widgets on `table`, in the board's order, which is also their stacking order.
  TableBindings(Board& board, QWidget* table, ForwardEvent forward);

  // nullptr for a control the table does not draw.
  QWidget* widgetFor(const std::string& controlName) const;
  const std::vector<Binding*>& inOrder() const { return order_; }

private:
  QWidget* makeWidget(const std::string& name, WidgetKind kind);
  QWidget* makeSeatName(int seat);
  QWidget* makeHandCard(int slot);
  QWidget* makeStepButton(const std::string& name, bool up);
  QWidget* makeBidBox();
  QWidget* makeButton(const std::string& name);
  QWidget* makeHistory();
  void forwardClick(const std::string& name);

  QWidget* table_;
  ForwardEvent forward_;
  std::map<std::string, Binding> byName_;
  std::vector<Binding*> order_;
};

}  // namespace canvora::gui
