#pragma once
// The account of every sale, seat by seat and round by round, and the history text.

#include <string>

#include "model/Game.h"

namespace canvora {

constexpr const char* HistoryRule = "----------------------";
constexpr const char* LineBreak = "\r\n";

void UpdateHistory(Game& g, int Buyer, int Seller, int Price, const std::string& ArtTag);
// Adds one line to a seat's log of the current round.
void addRoundLogLine(Game& g, int seat, const std::string& line);
// Empties the history text and writes its header.
void startHistory(Game& g);
// Writes every seat's log of rounds 1..4 into the history text.
void writeRoundLogsToHistory(Game& g);
// The winner's text, framed, closes the history.
void closeHistory(Game& g, const std::string& winnerText);
// The Confirm button after the game: shows or hides the history.
void toggleHistory(Game& g);

}  // namespace canvora
