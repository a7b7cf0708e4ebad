#include "qt/StatisticsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/MessageBoxes.h"

namespace canvora::gui {
namespace {

QString streakText(long current, long longest) { return QStringLiteral("%1 (longest %2)").arg(current).arg(longest); }

QStringList rowOf(const LevelStatistics& l)
{
  const QString share =
      l.finished == 0 ? QStringLiteral("-") : QStringLiteral("%1%").arg(100.0 * l.won / l.finished, 0, 'f', 0);
  const QString mean =
      l.finished == 0 ? QStringLiteral("-") : QString::number(static_cast<double>(l.moneySum) / l.finished, 'f', 1);
  const QString won =
      l.wonShared == 0 ? QString::number(l.won) : QStringLiteral("%1 (%2 shared)").arg(l.won).arg(l.wonShared);
  return {QString::number(l.finished),
          won,
          QString::number(l.abandoned),
          share,
          mean,
          l.finished == 0 ? QStringLiteral("-") : QString::number(l.bestMoney),
          QStringLiteral("%1 / %2 / %3 / %4").arg(l.places[1]).arg(l.places[2]).arg(l.places[3]).arg(l.places[4]),
          streakText(l.currentStreak, l.longestStreak)};
}

}  // namespace

StatisticsDialog::StatisticsDialog(const PlayerStatistics& statistics, std::function<const PlayerStatistics&()> reset,
                                   QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(this))
{
  setObjectName(QStringLiteral("statisticsDialog"));
  setWindowTitle(QStringLiteral("Statistics"));
  table_->setObjectName(QStringLiteral("statisticsTable"));
  table_->setAccessibleName(QStringLiteral("Statistics by opponents"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setColumnCount(8);
  table_->setHorizontalHeaderLabels({QStringLiteral("Finished"), QStringLiteral("Won"), QStringLiteral("Abandoned"),
                                     QStringLiteral("Win share"), QStringLiteral("Mean money"),
                                     QStringLiteral("Best money"), QStringLiteral("1st / 2nd / 3rd / 4th"),
                                     QStringLiteral("Winning streak")});
  table_->setRowCount(static_cast<int>(std::size(AllOpponents)) + 1);
  QStringList levels;
  for (const Opponents level : AllOpponents) levels << QString::fromUtf8(opponentsName(level).data());
  levels << QStringLiteral("All");
  table_->setVerticalHeaderLabels(levels);
  fill(statistics);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* resetButton = buttons->addButton(QStringLiteral("&Reset"), QDialogButtonBox::ResetRole);
  resetButton->setObjectName(QStringLiteral("resetStatistics"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(resetButton, &QPushButton::clicked, this, [this, reset] {
    QMessageBox ask(QMessageBox::Question, QStringLiteral("Canvora"),
                    QStringLiteral("Reset all your statistics? This cannot be undone."),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("canvoraMessage"));
    if (runModal(ask, this) == QMessageBox::Yes) fill(reset());
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  table_->resizeColumnsToContents();
  resize(900, 260);
}

void StatisticsDialog::fill(const PlayerStatistics& statistics)
{
  for (int row = 0; row < table_->rowCount(); ++row) {
    const LevelStatistics& l = row < static_cast<int>(std::size(AllOpponents))
                                   ? statistics.level(AllOpponents[static_cast<std::size_t>(row)])
                                   : statistics.all;
    const QStringList cells = rowOf(l);
    for (int column = 0; column < cells.size(); ++column)
      table_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

}  // namespace canvora::gui
