#pragma once
// Game > Statistics: the player's record per level of opponents and in all, with a Reset
// that asks first.

#include <QDialog>
#include <functional>

#include "rules/PlayerStatistics.h"

class QTableWidget;

namespace canvora::gui {

class StatisticsDialog : public QDialog {
  Q_OBJECT
public:
  // `reset` clears the statistics and returns them as they are then.
  StatisticsDialog(const PlayerStatistics& statistics, std::function<const PlayerStatistics&()> reset, QWidget* parent);

  QTableWidget* table() const { return table_; }

private:
  void fill(const PlayerStatistics& statistics);

  QTableWidget* table_;
};

}  // namespace canvora::gui
