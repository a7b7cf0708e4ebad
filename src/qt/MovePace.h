#pragma once
// How fast the window shows the computers' moves, a frame at a time: the player's choice in
// the Game menu, remembered in the settings. Window state only: never part of a game.

#include <QString>
#include <array>
#include <string_view>

namespace canvora::gui {

enum class MovePace { Instant, Fast, Normal, Slow };
constexpr std::array<MovePace, 4> AllMovePaces = {MovePace::Instant, MovePace::Fast, MovePace::Normal, MovePace::Slow};

// How long each frame stays; 0 shows none, only the board as play leaves it.
int frameMilliseconds(MovePace pace);
// "&Instant", ...: the menu's words, in the player's language.
QString paceMenuText(MovePace pace);
// "Instant", ...: the same in English without the mnemonic, for names no player reads.
QString paceName(MovePace pace);

// Normal when the file is empty or names no pace.
MovePace rememberedPace(const QString& settingsFile);
void rememberPace(const QString& settingsFile, MovePace pace);

}  // namespace canvora::gui
