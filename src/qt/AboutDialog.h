#pragma once
// The About box: a modeless fixed dialog whose parts are laid out from the board model.
// It never closes itself: OK, Enter, Esc and the close box all ask the game, and the main
// window removes the box once the model says it is gone.

#include <QDialog>
#include <map>
#include <string>

namespace canvora {
struct AboutBox;
}

namespace canvora::gui {

class AboutDialog : public QDialog {
  Q_OBJECT
public:
  explicit AboutDialog(QWidget* parent);
  // Its parts by the names the board model gives them ("frmAbout.cmdOK" ...).
  QWidget* part(const std::string& name) const;
  void syncFrom(const AboutBox& box);

Q_SIGNALS:
  void okRequested();

public Q_SLOTS:
  void accept() override;
  void reject() override;

private:
  std::map<std::string, QWidget*> parts_;
};

}  // namespace canvora::gui
