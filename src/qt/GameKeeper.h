#pragma once
// The player's own files: the game in progress, kept after every move so that closing the
// window, a logout or a crash loses at most the last move; the statistics; the chosen
// opponents. They live in $XDG_DATA_HOME/canvora (the game and the statistics) and
// $XDG_CONFIG_HOME/canvora (the choice). A file that cannot be read is moved aside and the
// player told; a folder that cannot be written never stops play.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ai/BuiltInWeightSets.h"
#include "model/Game.h"
#include "players/Levels.h"
#include "rules/PlayerStatistics.h"

class QWidget;

namespace canvora::gui {

class KeptFileWriter;

class GameKeeper {
  Q_DECLARE_TR_FUNCTIONS(GameKeeper)

public:
  // `folder` holds the kept game and the statistics; `settingsFile` the chosen opponents.
  // Empty names keep nothing. `writeFailed` is called, on the writing thread, when a file
  // could not be written.
  GameKeeper(Game& g, QString folder, QString settingsFile, std::function<void()> writeFailed = {});
  ~GameKeeper();

  // The folder and settings file of the running application.
  static QString standardFolder();
  static QString standardSettingsFile();

  // At start-up, after the tables are loaded: reads the statistics and brings back a kept
  // game in progress. What the player must be told is in notices().
  void restore();
  // After every handler: keeps the game in progress; counts a finished game once and drops
  // it. Returns the placings of a game that has just finished, else empty.
  QString afterMove();
  // A game is in progress: dropping it asks first.
  bool gameInProgress() const;
  // Counts the game in progress as abandoned.
  void abandon();
  // The player has seen a hint in the game in progress: its end counts among the games
  // with hints.
  void hintShown();
  // Before New Game: the chosen opponents' tables and players and a new id for the game.
  void prepareNewGame();
  // How Master's seats search: the window adds how it waits meanwhile. Before restore().
  void setMasterSearch(SearchOptions options) { master_ = std::move(options); }

  Opponents chosenOpponents() const { return chosen_; }
  // The opponents of the game in the record, as New Game or a kept game's return set them;
  // none before the first game. A choice in the menu changes only the next game's.
  std::optional<Opponents> opponentsOfGame() const { return playing_; }
  void chooseOpponents(Opponents level);
  const PlayerStatistics& statistics() const { return statistics_; }
  void resetStatistics();

  // Sentences for the player, each once; taken clears them.
  QStringList takeNotices();
  // Returns once every file asked to be written so far is on disk: the writes go on a thread
  // of their own, so that no event waits for the disk.
  void waitForWrites();

  QString keptGamePath() const;
  // Empty when nothing is kept.
  const QString& settingsFile() const { return settingsFile_; }
  QString statisticsPath() const;

private:
  void write(const QString& path, std::string text);
  // `notice` tells the player, its %1 the name the file is moved to.
  void moveAside(const QString& path, const QString& notice);
  void writeStatistics();
  Opponents levelOfGame() const;

  Game& g_;
  std::unique_ptr<KeptFileWriter> writer_;
  QString folder_, settingsFile_;
  PlayerStatistics statistics_;
  Opponents chosen_ = Opponents::Expert;
  SearchOptions master_ = masterSearch();
  std::optional<Opponents> playing_;
  QStringList notices_;
  bool toldCannotKeep_ = false;
  bool finishedCounted_ = false;
};

}  // namespace canvora::gui
