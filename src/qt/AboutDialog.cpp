#include "qt/AboutDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "model/Board.h"
#include "qt/Fonts.h"
#include "qt/PictureView.h"
#include "qt/Pictures.h"

namespace canvora::gui {
namespace {

QLabel* textLabel(QWidget* parent, const QFont& font, Qt::Alignment alignment)
{
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(alignment);
  label->setWordWrap(true);
  return label;
}

// The etched rule across the box, drawn in the shades of the desktop's palette: the board's
// grey and white are the shadow and the light of an etching on a light grey dialog, and a
// white line would glare across a dark one.
class EtchedLine : public QWidget {
public:
  EtchedLine(QPalette::ColorRole shade, QWidget* parent) : QWidget(parent), shade_(shade) {}

protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), palette().color(shade_)); }

private:
  QPalette::ColorRole shade_;
};

// The box has no colours of its own: its texts keep the desktop's, each on the dialog's
// background of the same palette, whatever colour the board names for them.
void place(QWidget* widget, const Control& c)
{
  widget->setGeometry(c.left, c.top, c.width, c.height);
  widget->setVisible(c.visible);
  widget->setEnabled(c.enabled);
  if (auto* label = qobject_cast<QLabel*>(widget))
    label->setText(QString::fromStdString(c.caption));
  else if (auto* button = qobject_cast<QPushButton*>(widget))
    button->setText(QString::fromStdString(c.caption));
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
  setObjectName(QStringLiteral("frmAbout"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setModal(false);
  setWindowIcon(programIcon());
  const TableFonts& fonts = tableFonts();
  setFont(fonts.control());

  auto* icon = new PictureView(this);
  icon->setPicture(programIconPath());
  parts_["frmAbout.Image1"] = icon;
  parts_["frmAbout.lblTitle"] = textLabel(this, fonts.aboutTitle(), Qt::AlignHCenter | Qt::AlignTop);
  parts_["frmAbout.lblVersion"] = textLabel(this, fonts.control(), Qt::AlignLeft | Qt::AlignTop);
  parts_["frmAbout.lblDescription"] = textLabel(this, fonts.control(), Qt::AlignLeft | Qt::AlignTop);
  parts_["frmAbout.Line1(1)"] = new EtchedLine(QPalette::Dark, this);
  parts_["frmAbout.Line1(0)"] = new EtchedLine(QPalette::Light, this);
  parts_["frmAbout.lblDisclaimer"] = textLabel(this, fonts.control(), Qt::AlignLeft | Qt::AlignTop);
  auto* ok = new QPushButton(this);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  parts_["frmAbout.cmdOK"] = ok;
  connect(ok, &QPushButton::clicked, this, &AboutDialog::okRequested);
  for (auto& [name, widget] : parts_) widget->setObjectName(QString::fromStdString(name));
}

QWidget* AboutDialog::part(const std::string& name) const
{
  const auto it = parts_.find(name);
  return it == parts_.end() ? nullptr : it->second;
}

void AboutDialog::syncFrom(const AboutBox& box)
{
  setWindowTitle(QString::fromStdString(box.frmAbout.caption));
  setFixedSize(box.frmAbout.width, box.frmAbout.height);
  place(part("frmAbout.Image1"), box.Image1);
  place(part("frmAbout.lblTitle"), box.lblTitle);
  place(part("frmAbout.lblVersion"), box.lblVersion);
  place(part("frmAbout.lblDescription"), box.lblDescription);
  place(part("frmAbout.Line1(0)"), box.Line1[0]);
  place(part("frmAbout.Line1(1)"), box.Line1[1]);
  place(part("frmAbout.lblDisclaimer"), box.lblDisclaimer);
  place(part("frmAbout.cmdOK"), box.cmdOK);
}

// Enter reaches the default button; Esc and the close box come here.
void AboutDialog::accept() { Q_EMIT okRequested(); }
void AboutDialog::reject() { Q_EMIT okRequested(); }

}  // namespace canvora::gui
