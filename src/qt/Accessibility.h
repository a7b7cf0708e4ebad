#pragma once
// What a screen reader hears: every widget of the table gets the name and description the
// board model has for it, and a new text in the status line or the auction panel is
// announced.

#include <QObject>
#include <QString>
#include <string>
#include <vector>

#include "model/SpokenNames.h"

class QWidget;

namespace canvora::gui {

class MainWindow;

class SpokenTable : public QObject {
  Q_OBJECT
public:
  explicit SpokenTable(MainWindow& window);
  // After every sync of the widgets; only names that changed are set again.
  void sync();
  // The auction log's new lines, as the table shows their happenings: a frame's at a time
  // while the computers' moves are shown, else a handler's at once.
  void sayHappenings(const QString& lines);

Q_SIGNALS:
  // The status line's new text, as it goes out to a listening screen reader.
  void announced(const QString& text);
  // The auction panel's new sentence, likewise: once for a new lot or a new high bid.
  void panelAnnounced(const QString& text);
  // The log's lines said with the table's happenings, likewise.
  void happeningsAnnounced(const QString& text);

private:
  struct Voice {
    SpokenControl control;
    QWidget* widget;
    Spoken said;  // as last given to the widget
  };
  void say(Voice& voice, Spoken spoken);

  MainWindow& window_;
  std::vector<Voice> voices_;
};

}  // namespace canvora::gui
