#include "qt/GameKeeper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUuid>
#include <memory>

#include "qt/KeptFileWriter.h"
#include "rules/SavedGame.h"

namespace canvora::gui {
namespace {

constexpr auto OpponentsKey = "opponents";

std::string readAll(const QString& path, bool& present)
{
  QFile file(path);
  present = file.exists();
  if (!present || !file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return bytes.toStdString();
}

}  // namespace

GameKeeper::GameKeeper(Game& g, QString folder, QString settingsFile, std::function<void()> writeFailed)
    : g_(g), folder_(std::move(folder)), settingsFile_(std::move(settingsFile))
{
  if (!folder_.isEmpty()) writer_ = std::make_unique<KeptFileWriter>(std::move(writeFailed));
  if (settingsFile_.isEmpty()) return;
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  const QString name = settings.value(QLatin1String(OpponentsKey)).toString();
  for (const Opponents level : OfferedOpponents)
    if (name == QString::fromUtf8(opponentsName(level).data(), opponentsName(level).size())) chosen_ = level;
}

GameKeeper::~GameKeeper() = default;

QString GameKeeper::standardFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

QString GameKeeper::standardSettingsFile()
{
  return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.ini");
}

QString GameKeeper::keptGamePath() const { return folder_ + QStringLiteral("/game.json"); }
QString GameKeeper::statisticsPath() const { return folder_ + QStringLiteral("/statistics.json"); }

void GameKeeper::write(const QString& path, std::string text)
{
  if (writer_) writer_->write(path, std::move(text));
}

void GameKeeper::waitForWrites()
{
  if (writer_) writer_->waitUntilDone();
}

void GameKeeper::moveAside(const QString& path, const QString& notice)
{
  // Never over an earlier file moved aside: number them.
  QString aside = path + QStringLiteral(".bad");
  for (int n = 2; QFileInfo::exists(aside); ++n) aside = path + QStringLiteral(".bad") + QString::number(n);
  QFile::rename(path, aside);
  notices_ << notice.arg(QFileInfo(aside).fileName());
}

void GameKeeper::restore()
{
  if (folder_.isEmpty()) return;
  bool present = false;
  const std::string statistics = readAll(statisticsPath(), present);
  if (present && !readStatistics(statistics, statistics_).empty())
    //: %1 is the name the unreadable file now has, in the same folder.
    moveAside(statisticsPath(), tr("Your statistics could not be read, so it was moved aside to %1 and Canvora starts "
                                   "afresh."));

  const std::string kept = readAll(keptGamePath(), present);
  if (!present) return;
  if (!loadSavedGame(g_, kept).empty()) {
    //: %1 is the name the unreadable file now has, in the same folder.
    moveAside(keptGamePath(), tr("Your kept game could not be read, so it was moved aside to %1 and Canvora starts "
                                 "afresh."));
    return;
  }
  // Only a game in progress is kept; anything else is a leftover of this game's own.
  if (!gameInProgress()) {
    QFile::remove(keptGamePath());
    return;
  }
  playing_ = levelOfGame();
  seatLevel(g_, *playing_, seedOfGameId(g_.gameId), master_);
  // The window gives the focus to where play left it.
  ++g_.board.focusMoves;
}

bool GameKeeper::gameInProgress() const { return g_.GameState != State::NoGame && g_.GameState != State::GameOver; }

Opponents GameKeeper::levelOfGame() const
{
  const auto set = weightSetWithHash(weightsHash(g_));
  if (!set) return Opponents::Expert;
  // A game kept before it named its level is told by its tables; Master names itself.
  return opponentsNamed(g_.opponents, *set).value_or(opponentsPlaying(*set).value_or(Opponents::Expert));
}

QString GameKeeper::afterMove()
{
  if (gameInProgress()) {
    finishedCounted_ = false;
    // A copy of the game now; its text is made on the writing thread, so the event that
    // moved play does not wait for it.
    if (writer_) {
      auto snapshot = std::make_shared<const GameSnapshot>(snapshotOf(g_));
      writer_->write(keptGamePath(), [snapshot] { return savedGameText(*snapshot); });
    }
    return {};
  }
  if (g_.GameState != State::GameOver || finishedCounted_) return {};
  finishedCounted_ = true;
  // Counted first, then dropped: killed between the two, the game comes back one move
  // before its end and its id keeps it from being counted again.
  if (countFinished(statistics_, levelOfGame(), outcomeOf(g_), g_.gameId)) writeStatistics();
  if (writer_) writer_->remove(keptGamePath());
  return QString::fromStdString(placingsText(g_));
}

void GameKeeper::hintShown()
{
  if (gameInProgress() && noteHinted(statistics_, g_.gameId)) writeStatistics();
}

void GameKeeper::abandon()
{
  countAbandoned(statistics_, levelOfGame());
  writeStatistics();
}

void GameKeeper::prepareNewGame()
{
  playing_ = chosen_;
  g_.gameId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
  g_.opponents = opponentsName(chosen_);
  seatLevel(g_, chosen_, seedOfGameId(g_.gameId), master_);
}

void GameKeeper::chooseOpponents(Opponents level)
{
  chosen_ = level;
  if (settingsFile_.isEmpty()) return;
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(QLatin1String(OpponentsKey),
                    QString::fromUtf8(opponentsName(level).data(), opponentsName(level).size()));
}

void GameKeeper::resetStatistics()
{
  statistics_ = {};
  writeStatistics();
}

void GameKeeper::writeStatistics() { write(statisticsPath(), statisticsText(statistics_)); }

QStringList GameKeeper::takeNotices()
{
  if (writer_ && writer_->takeFailure() && !toldCannotKeep_) {
    toldCannotKeep_ = true;
    //: %1 is the folder the game and the statistics are kept in.
    notices_ << tr("Canvora cannot write to %1, so your game and statistics will not be kept.")
                    .arg(QDir::toNativeSeparators(folder_));
  }
  return std::exchange(notices_, {});
}

}  // namespace canvora::gui
