#pragma once
// The record's facts that are more than numbers (a seat's account of a round, the history)
// as JSON, for a kept game and for the dump; and read back, with the prose an older kept
// game held in their place.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "model/PanelFacts.h"
#include "model/Phrase.h"
#include "model/SalesLedger.h"

namespace canvora {

nlohmann::ordered_json ledgerJson(const SeatRoundLedger& ledger);
nlohmann::ordered_json historyJson(const HistoryFacts& history);
nlohmann::ordered_json phrasesJson(const Phrases& phrases);
nlohmann::ordered_json panelLineJson(const PanelLine& line);
nlohmann::ordered_json confirmJson(const ConfirmCaption& caption);
nlohmann::ordered_json bidBoxJson(const BidBoxFacts& box);

// Each throws a Refusal (rules/JsonReading.h) naming `where` for what it cannot read.
SeatRoundLedger ledgerOf(const nlohmann::ordered_json& j, const std::string& where);
HistoryFacts historyOf(const nlohmann::ordered_json& j, const std::string& where);
Phrases phrasesOf(const nlohmann::ordered_json& j, const std::string& where);
PanelLine panelLineOf(const nlohmann::ordered_json& j, const std::string& where);
ConfirmCaption confirmOf(const nlohmann::ordered_json& j, const std::string& where);
BidBoxFacts bidBoxOf(const nlohmann::ordered_json& j, const std::string& where);

// A seat's account of a round as an older kept game wrote it, a line each ("Tuvo bought from
// Axel for 5"); the round's own lines only, which this game alone ever wrote.
SeatRoundLedger ledgerOfProse(const std::string& prose, const std::string& where);
// The history as an older kept game wrote it: when it began, whether its rounds and its
// winners were written. The rounds and the winners themselves are the record's (RoundLog and
// the winners), which an older game copied into it unchanged.
HistoryFacts historyOfProse(const std::string& prose, const std::string& where);
// The Confirm button's caption as an older kept game wrote it: "OK", "Round 3" ...
ConfirmCaption confirmOfWords(const std::string& words, const std::string& where);
// The bid box as an older kept game wrote it, its digits: the amount the rules wrote where
// they are its plain digits, nothing where the box is empty, else what Doris typed.
BidBoxFacts bidBoxOfText(const std::string& text, const std::string& where);

}  // namespace canvora
