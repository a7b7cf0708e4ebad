/*
 * Builds one widget on the table for each board control whose name matches a kind, names the
 * widget after the control and records a Binding for it, both by name and in the board's order.
 * Fonts come from the shared table fonts. Widget signals become closures on the Game, passed
 * through the forwarding function, which call the handler for that control name or hand slot.
 * Controls without a kind get no widget and no binding.
 */
#include "qt/TableBindings.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <algorithm>
#include <array>
#include <string_view>

#include "qt/FittingLabel.h"
#include "qt/Fonts.h"
#include "qt/KeyboardPlay.h"
#include "qt/Pictures.h"
#include "qt/SeatNameLabel.h"
#include "qt/TableWidgets.h"
#include "rules/Events.h"

namespace canvora::gui {
namespace {

// The number in a control-array name: "myHand(12)" gives 12.
int indexOf(const std::string& name)
{
  // stoi reads the digits after the first parenthesis and stops at the closing one; a name without
  // a parenthesis gives 0.
  const auto open = name.find('(');
  return open == std::string::npos ? 0 : std::stoi(name.substr(open + 1));
}

// rfind from position 0 can only match at the start, so this is a prefix test.
bool startsWith(const std::string& name, std::string_view prefix) { return name.rfind(prefix, 0) == 0; }

// The label class is a parameter so subclasses such as PanelLine and FittingLabel get the same
// setup.
template <class Label = QLabel>
Label* makeLabel(QWidget* parent, const QFont& font, Qt::Alignment alignment)
{
  auto* label = new Label(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(alignment);
  return label;
}

// White with a single-line frame: the artist headers, the values and the status line.
template <class Label = QLabel>
QLabel* makeBoxedLabel(QWidget* parent, const QFont& font)
{
  QLabel* label = makeLabel<Label>(parent, font, Qt::AlignCenter);
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  // With background filling on, the Window colour paints the label white.
  palette.setColor(QPalette::Window, Qt::white);
  label->setPalette(palette);
  return label;
}

// The kind of widget a control is drawn with; none for the board's controls the table
// does not draw (the window, the menus, the About box).
std::optional<WidgetKind> kindOf(const std::string& name)
{
  struct Rule {
    std::string_view prefix;
    WidgetKind kind;
  };
  // Longest names first where one name begins another.
  static constexpr std::array<Rule, 28> rules = {{
      {"nameLbl(", WidgetKind::SeatName},
      {"Shape4", WidgetKind::Marker},
      {"bShape", WidgetKind::Marker},
      {"Shape3", WidgetKind::Marker},
      {"Shape1", WidgetKind::Panel},
      {"Line1", WidgetKind::Line},
      {"CardsInHandLbl(", WidgetKind::Counter},
      {"CardsBoughtLbl(", WidgetKind::Counter},
      {"a(", WidgetKind::Tile},
      {"b(", WidgetKind::Tile},
      {"c(", WidgetKind::Tile},
      {"d(", WidgetKind::Tile},
      {"BidPic", WidgetKind::Tile},
      {"myHand(", WidgetKind::Hand},
      {"Label", WidgetKind::Boxed},
      {"ValueLbl(", WidgetKind::Boxed},
      {"SoldLbl(", WidgetKind::Standing},
      {"WorthLbl(", WidgetKind::Standing},
      {"Image", WidgetKind::ArtistPicture},
      {"AW_pass", WidgetKind::Button},
      {"AW_", WidgetKind::PanelLabel},
      {"BidUPUP", WidgetKind::StepUp},
      {"bidUP", WidgetKind::StepUp},
      {"BidDOWNDOWN", WidgetKind::StepDown},
      {"bidDOWN", WidgetKind::StepDown},
      {"BidBox", WidgetKind::BidBox},
      {"status", WidgetKind::Status},
      {"History", WidgetKind::History},
  }};
  // These four names have no prefix rule, so they are matched whole before the prefixes.
  static constexpr std::array<std::string_view, 4> buttons = {"BidButton", "BW_confirm", "CanSecond", "NoSecondCard"};
  if (std::find(buttons.begin(), buttons.end(), name) != buttons.end()) return WidgetKind::Button;
  // The first prefix that matches wins: "AW_pass" becomes a button before "AW_" makes the other
  // AW_ names panel labels.
  for (const Rule& rule : rules)
    if (startsWith(name, rule.prefix)) return rule.kind;
  // The constructor makes no widget for such a control, so widgetFor gives nullptr.
  return std::nullopt;
}

}  // namespace

TableBindings::TableBindings(Board& board, QWidget* table, ForwardEvent forward)
    : table_(table), forward_(std::move(forward))
{
  forEachControl(board, [&](const std::string& name, Control& control) {
    const std::optional<WidgetKind> kind = kindOf(name);
    if (!kind) return;
    QWidget* widget = makeWidget(name, *kind);
    std::optional<QFont> font;
    // Only a widget whose font was set explicitly keeps a natural font; for the others it stays
    // empty.
    if (widget->testAttribute(Qt::WA_SetFont)) font = widget->font();
    // The map's nodes never move on insertion, so the pointer kept in order_ stays valid as more
    // controls are added.
    Binding& binding = byName_[name] = {widget, *kind, std::nullopt, &control, font};
    order_.push_back(&binding);
  });
}

QWidget* TableBindings::widgetFor(const std::string& controlName) const
{
  const auto it = byName_.find(controlName);
  return it == byName_.end() ? nullptr : it->second.widget;
}

void TableBindings::forwardClick(const std::string& name)
{
  // The name is copied into the closure, so it outlives this call.
  forward_([name](Game& g) { clickControl(g, name); });
}

QWidget* TableBindings::makeWidget(const std::string& name, WidgetKind kind)
{
  const TableFonts& fonts = tableFonts();
  QWidget* widget = nullptr;
  switch (kind) {
    case WidgetKind::SeatName: widget = makeSeatName(indexOf(name)); break;
    case WidgetKind::Marker: widget = new ShapeView(Qt::white, true, table_); break;
    case WidgetKind::Panel: widget = new ShapeView(QColor(0x00, 0xC0, 0x00), true, table_); break;
    case WidgetKind::Line: widget = new ShapeView(Qt::white, false, table_); break;
    case WidgetKind::Counter: widget = makeLabel(table_, fonts.counter(), Qt::AlignHCenter | Qt::AlignTop); break;
    case WidgetKind::Tile: widget = new PictureView(table_); break;
    case WidgetKind::Hand: widget = makeHandCard(indexOf(name)); break;
    case WidgetKind::Boxed: widget = makeBoxedLabel(table_, fonts.boxed()); break;
    case WidgetKind::Standing: widget = makeBoxedLabel(table_, fonts.standing()); break;
    case WidgetKind::ArtistPicture: {
      auto* picture = new PictureView(table_);
      // A number outside 1 to 5 gives an empty path.
      picture->setPicture(artistPicturePath(name.back() - '0'));  // "Image1" .. "Image5"
      widget = picture;
      break;
    }
    case WidgetKind::PanelLabel:
      widget = makeLabel<PanelLine>(table_, fonts.panel(), Qt::AlignHCenter | Qt::AlignTop);
      break;
    case WidgetKind::StepUp:
    case WidgetKind::StepDown: widget = makeStepButton(name, kind == WidgetKind::StepUp); break;
    case WidgetKind::BidBox: widget = makeBidBox(); break;
    case WidgetKind::Button: widget = makeButton(name); break;
    case WidgetKind::Status: widget = makeBoxedLabel<FittingLabel>(table_, fonts.status()); break;
    case WidgetKind::History: widget = makeHistory(); break;
  }
  // Every widget carries its control's name, so it can be found by object name.
  widget->setObjectName(QString::fromStdString(name));
  return widget;
}

QWidget* TableBindings::makeSeatName(int seat)
{
  // Seat 1 aligns left, seat 3 right, and every other seat centred.
  const Qt::Alignment side = seat == 1 ? Qt::AlignLeft : seat == 3 ? Qt::AlignRight : Qt::AlignHCenter;
  // Bottom-aligned: the bundled face sits lower in its line than the classic one, and its
  // underline would vanish under the hand marker.
  auto* label = new SeatNameLabel(table_);
  label->setTextFormat(Qt::PlainText);
  label->setFont(tableFonts().seatName());
  label->setAlignment(side | Qt::AlignBottom);
  return label;
}

QWidget* TableBindings::makeHandCard(int slot)
{
  auto* image = new HandCardView(slot, table_);
  // The slot is copied into both closures, so each card reports its own slot.
  QObject::connect(image, &PictureView::doubleClicked, table_,
                   [this, slot] { forward_([slot](Game& g) { doubleClickHand(g, slot); }); });
  return image;
}

QWidget* TableBindings::makeStepButton(const std::string& name, bool up)
{
  auto* step = new StepButton(up, table_);
  QObject::connect(step, &QPushButton::clicked, table_, [this, name] { forwardClick(name); });
  return step;
}

QWidget* TableBindings::makeBidBox()
{
  auto* box = new BidBoxEdit(table_);
  box->setFont(tableFonts().bidBox());
  // The typed text is capped at BidBoxTypedLength characters.
  box->setMaxLength(BidBoxTypedLength);
  // Every keystroke and paste reaches the game, letters included: its handler filters.
  QObject::connect(box, &QLineEdit::textEdited, table_, [this](const QString& typed) {
    // The text is converted when it is edited and moved into the closure, so the handler sees
    // exactly that keystroke's result.
    forward_([typed = typed.toStdString()](Game& g) { typeIntoBidBox(g, typed); });
  });
  // Only the key code of a released arrow is passed on.
  QObject::connect(box, &BidBoxEdit::arrowReleased, table_,
                   [this](int code) { forward_([code](Game& g) { releaseKeyInBidBox(g, code); }); });
  return box;
}

QWidget* TableBindings::makeButton(const std::string& name)
{
  auto* button = new CaptionButton(table_);
  button->setFont(tableFonts().control());
  // Enter presses the focused button, so play can go on from the keyboard.
  button->setAutoDefault(true);
  QObject::connect(button, &QPushButton::clicked, table_, [this, name] { forwardClick(name); });
  return button;
}

QWidget* TableBindings::makeHistory()
{
  auto* history = new QPlainTextEdit(table_);
  history->setReadOnly(true);
  history->setFont(tableFonts().control());
  // An always-shown scroll bar keeps the width left for text the same whether or not the history
  // overflows.
  history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return history;
}

}  // namespace canvora::gui
