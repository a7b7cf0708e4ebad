#include "qt/StatisticsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/MessageBoxes.h"
#include "qt/OpponentsWords.h"

namespace canvora::gui {
namespace {

QString streakText(long current, long longest)
{
  //: A winning streak: %1 games won in a row now, %2 the longest such run.
  return StatisticsDialog::tr("%1 (longest %2)").arg(current).arg(longest);
}

QStringList rowOf(const LevelStatistics& l)
{
  //: A cell with no figure, as no game with these opponents has finished.
  const QString none = StatisticsDialog::tr("-");
  //: The share of finished games won, as a whole percentage.
  const QString share = l.finished == 0 ? none : StatisticsDialog::tr("%1%").arg(100.0 * l.won / l.finished, 0, 'f', 0);
  const QString mean = l.finished == 0 ? none : QString::number(static_cast<double>(l.moneySum) / l.finished, 'f', 1);
  //: Games won, %1 in all, of which %n were won jointly with another player.
  const QString won = l.wonShared == 0
                          ? QString::number(l.won)
                          : StatisticsDialog::tr("%1 (%n shared)", "", static_cast<int>(l.wonShared)).arg(l.won);
  return {QString::number(l.finished), won, QString::number(l.abandoned), share, mean,
          l.finished == 0 ? none : QString::number(l.bestMoney),
          //: How often the player finished 1st, 2nd, 3rd and 4th.
          StatisticsDialog::tr("%1 / %2 / %3 / %4").arg(l.places[1]).arg(l.places[2]).arg(l.places[3]).arg(l.places[4]),
          streakText(l.currentStreak, l.longestStreak),
          //: Games won of games finished: %1 won of %2.
          StatisticsDialog::tr("%1 of %2").arg(l.won - l.wonWithHints).arg(l.finished - l.finishedWithHints),
          StatisticsDialog::tr("%1 of %2").arg(l.wonWithHints).arg(l.finishedWithHints)};
}

}  // namespace

StatisticsDialog::StatisticsDialog(const PlayerStatistics& statistics, std::function<const PlayerStatistics&()> reset,
                                   QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(this))
{
  setObjectName(QStringLiteral("statisticsDialog"));
  setWindowTitle(tr("Statistics"));
  table_->setObjectName(QStringLiteral("statisticsTable"));
  table_->setAccessibleName(tr("Statistics by opponents"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setColumnCount(10);
  table_->setHorizontalHeaderLabels({//: A column's heading: the number of games played to their end.
                                     tr("Finished"), tr("Won"), tr("Abandoned"), tr("Win share"),
                                     //: A column's heading: the money the player ended a game with, on average.
                                     tr("Mean money"), tr("Best money"),
                                     //: A column's heading: how often the player finished in each place.
                                     tr("1st / 2nd / 3rd / 4th"), tr("Winning streak"),
                                     //: A column's heading: games won of those finished without asking for a hint.
                                     tr("Won without hints"),
                                     //: A column's heading: games won of those in which the player asked for a hint.
                                     tr("Won with hints")});
  table_->setRowCount(static_cast<int>(std::size(OfferedOpponents)) + 1);
  QStringList levels;
  for (const Opponents level : OfferedOpponents) levels << opponentsWords(level);
  //: The last row: the games against every level of opponents together.
  levels << tr("All");
  table_->setVerticalHeaderLabels(levels);
  fill(statistics);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  QPushButton* resetButton = buttons->addButton(tr("&Reset"), QDialogButtonBox::ResetRole);
  resetButton->setObjectName(QStringLiteral("resetStatistics"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(resetButton, &QPushButton::clicked, this, [this, reset] {
    QMessageBox ask(QMessageBox::Question, messageBoxTitle(), tr("Reset all your statistics? This cannot be undone."),
                    QMessageBox::Yes | QMessageBox::No, this);
    ask.setObjectName(QStringLiteral("canvoraMessage"));
    if (runModal(ask, this) == QMessageBox::Yes) fill(reset());
  });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  table_->resizeColumnsToContents();
  // Wide enough for every column in any language, as far as the screen allows.
  const int tableWidth = table_->verticalHeader()->sizeHint().width() + table_->horizontalHeader()->length() +
                         2 * table_->frameWidth() + layout->contentsMargins().left() +
                         layout->contentsMargins().right();
  const QScreen* shownOn = screen();
  const int room = shownOn ? shownOn->availableGeometry().width() : tableWidth;
  resize(std::min(std::max(900, tableWidth + 2), room), 260);
}

void StatisticsDialog::fill(const PlayerStatistics& statistics)
{
  for (int row = 0; row < table_->rowCount(); ++row) {
    const LevelStatistics& l = row < static_cast<int>(std::size(OfferedOpponents))
                                   ? statistics.level(OfferedOpponents[static_cast<std::size_t>(row)])
                                   : statistics.all;
    const QStringList cells = rowOf(l);
    for (int column = 0; column < cells.size(); ++column)
      table_->setItem(row, column, new QTableWidgetItem(cells[column]));
  }
}

}  // namespace canvora::gui
