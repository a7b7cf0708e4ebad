/*
 * A Fuzzer owns one game plus a separate random source that picks the events. run sends
 * options.actions events, the first always newgame, each through the same input routes a player
 * uses, and checks the game after every one. Every event, every Yes/No answer it made up and every
 * reload goes into script_, so a fault can print a driver script that replays the run. Without a
 * fault, run prints a summary whose endState is a signature of the final record.
 */
#include "Fuzz.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CatalogueWords.h"
#include "CommandArgs.h"
#include "Dump.h"
#include "Signature.h"
#include "model/Game.h"
#include "model/Random.h"
#include "model/ScriptedOutside.h"
#include "players/ComputerSeat.h"
#include "rules/DrawBoard.h"
#include "rules/Events.h"
#include "rules/MenuCommands.h"
#include "rules/SavedGame.h"
#include "rules/Startup.h"

namespace canvora::cli {
namespace {

// Every control a click reaches but Exit, which would only end the run, and New Game, which
// comes as an event of its own, rarely enough that games get finished.
constexpr std::array<std::string_view, 12> Clickable = {"BW_confirm", "BidButton",    "AW_pass",     "bidUP",
                                                        "bidDOWN",    "BidUPUP",      "BidDOWNDOWN", "NoSecondCard",
                                                        "CanSecond",  "mnuRunReadme", "mnuAbout",    "cmdOK"};

class Fuzzer {
public:
  // The choice stream gets a seed derived from `seed` that differs from it. The game is seeded
  // only after startup, matching the recorded script, whose seed line comes before any event.
  explicit Fuzzer(const FuzzOptions& options) : options_(options), choices_(options.seed ^ 0x5DEECE66DULL)
  {
    startGame();
    g_->random->seed(options.seed);
    script_.push_back("seed " + std::to_string(options.seed));
  }

  int run(std::ostream& out, std::ostream& err)
  {
    for (long i = 0; i < options_.actions; ++i) {
      // The first event is always newgame, so every run plays in a game it started itself.
      const std::string event = i == 0 ? std::string("newgame") : chooseEvent();
      apply(event);
      // Answers queued while the event ran go into the script before the event, because replaying
      // needs each answer queued before the box that asks for it.
      for (std::string& answer : pending_) script_.push_back(std::move(answer));
      pending_.clear();
      script_.push_back(event);
      std::string fault = check();
      // Only this event's messages are kept, so the catalogue check never sees the same box twice.
      dialogs_->shown.clear();
      // Runs only after a clean check. With reloadEvery 5, the reloads come after events 5, 10, 15
      // and so on.
      if (fault.empty() && options_.reloadEvery > 0 && (i + 1) % options_.reloadEvery == 0) fault = reload();
      if (!fault.empty()) {
        err << "fuzz: violation after event " << i + 1 << " (seed " << options_.seed << "): " << fault << '\n'
            << "# canvora-cli script that reproduces it:\n";
        for (const std::string& line : script_) err << line << '\n';
        return 1;
      }
    }
    nlohmann::ordered_json summary;
    summary["actions"] = options_.actions;
    summary["seed"] = options_.seed;
    summary["gamesStarted"] = gamesStarted_;
    summary["gamesFinished"] = gamesFinished_;
    summary["eventsHandled"] = handled_;
    summary["violations"] = 0;
    // The whole record at the end: the same events must leave the same game.
    summary["endState"] = std::to_string(chainSignature(0xCBF29CE484222325ull, recordJson(*g_).dump()));
    out << summary.dump() << '\n';
    return 0;
  }

private:
  // Callers treat the result as 1..k: draw(2) == 1 is an even chance, and indices subtract 1.
  int draw(int k) { return randomDraw(choices_, k); }

  // A game as a new process starts it, the outside world scripted.
  void startGame()
  {
    g_ = std::make_unique<Game>();
    g_->captionsScrambled = options_.scrambleCaptions;
    dialogs_ = &handOverScriptedOutside(*g_).dialogs;
    handOverComputerSeats(*g_);
    // A Yes/No box gets a random answer, written into the script before the event that raised it.
    dialogs_->onUnanswered = [this](const std::string&) {
      const bool yes = draw(2) == 1;
      dialogs_->answers.push_back(yes);
      pending_.push_back(yes ? "answer yes" : "answer no");
    };
    startup(*g_, false);
  }

  // Saves the game and goes on with that save loaded into a new game; a fault when the new
  // game shows anything else.
  std::string reload()
  {
    const std::string saved = savedGameText(*g_);
    // The window as shown before the save: record, controls and focus joined into one string for a
    // single comparison.
    const std::string before = recordJson(*g_).dump() + controlsJson(g_->board).dump() + g_->board.focus;
    const Board window = g_->board;
    // Replaces g_ and dialogs_, and the onUnanswered callback is bound again to the new game. The
    // old game is destroyed here, which is why the board was copied first.
    startGame();
    if (std::string refusal = loadSavedGame(*g_, saved); !refusal.empty()) return "the save was refused: " + refusal;
    // The window's own parts (the About box, the menus, the count of focus moves) are not
    // the game's and are not kept: the window that goes on keeps them.
    g_->board = boardKeepingWindow(window);
    drawBoard(*g_);
    if (before != recordJson(*g_).dump() + controlsJson(g_->board).dump() + g_->board.focus)
      return "the game loaded from its save shows otherwise";
    // A note in the printed script marking where the reload happened.
    script_.push_back("# saved and loaded");
    return {};
  }

  std::string chooseText()
  {
    static const std::array<std::string, 12> odd = {"",    "1a2", "-5", "+3", "  7", "12345678",
                                                    "999", "abc", "0",  "00", "9 9", "1.5"};
    // Four even cases: an odd string, MinBid, MaxBid - 1 to MaxBid + 1 (draw(3) - 2 gives -1, 0 or
    // 1), or 0 to 999.
    switch (draw(4)) {
      case 1: return odd[draw(static_cast<int>(odd.size())) - 1];
      case 2: return std::to_string(g_->MinBid);
      case 3: return std::to_string(g_->MaxBid + draw(3) - 2);
      default: return std::to_string(draw(1000) - 1);
    }
  }

  // Mostly what a player could do now, sometimes anything at all.
  std::string chooseEvent()
  {
    // One event in 3000 starts a new game whatever the state.
    if (draw(3000) == 1) return "newgame";
    // About 3 in 10 events ignore what takes input and may be anything at all.
    if (draw(10) <= 3) {
      switch (draw(4)) {
        case 1: return "dblclick " + std::to_string(draw(HandSlots));
        case 2: return "type " + chooseText();
        // One time in three a key code from 1 to 100, otherwise 38 or 40 with even chance.
        case 3: return "key " + std::to_string(draw(3) == 1 ? draw(100) : (draw(2) == 1 ? 38 : 40));
        default: return "click " + std::string(Clickable[draw(static_cast<int>(Clickable.size())) - 1]);
      }
    }
    std::vector<std::string> open;
    // The About box's OK is asked about under its form-qualified name, and mnuRunReadme is never
    // offered here.
    for (const std::string_view name : Clickable)
      if (name != "mnuRunReadme" && takesInput(*g_, name == "cmdOK" ? std::string_view("frmAbout.cmdOK") : name))
        open.push_back("click " + std::string(name));
    for (int k = 1; k <= HandSlots; ++k)
      if (takesInput(*g_, "myHand(" + std::to_string(k) + ")")) open.push_back("dblclick " + std::to_string(k));
    if (takesInput(*g_, "BidBox")) {
      open.push_back("type " + chooseText());
      open.push_back(draw(2) == 1 ? "key 38" : "key 40");
    }
    // When nothing takes input, the only way on is a new game.
    if (open.empty()) return "newgame";
    return open[draw(static_cast<int>(open.size())) - 1];
  }

  void apply(const std::string& event)
  {
    // Splits at the first blank only, so "type   7" gives the argument "  7", and "type " from an
    // empty text gives "".
    const std::size_t blank = event.find(' ');
    const std::string verb = event.substr(0, blank);
    const std::string argument = blank == std::string::npos ? "" : event.substr(blank + 1);
    InputResult result = InputResult::Handled;
    if (verb == "newgame") {
      result = clickControl(*g_, "menuStartNewGame");
      // Counted per newgame event, the first included, whatever the click returns.
      ++gamesStarted_;
    } else if (verb == "click") {
      result = clickControl(*g_, argument);
    } else if (verb == "dblclick") {
      result = doubleClickHand(*g_, std::stoi(argument));
    } else if (verb == "type") {
      result = typeIntoBidBox(*g_, argument);
    } else if (verb == "key") {
      result = releaseKeyInBidBox(*g_, std::stoi(argument));
    }
    // Counts only the events the game reports as Handled.
    handled_ += result == InputResult::Handled;
    // Counts a game once, when it enters GameOver, by remembering whether the previous event
    // already left it there.
    if (g_->GameState == State::GameOver && !finishedCounted_) ++gamesFinished_;
    finishedCounted_ = g_->GameState == State::GameOver;
  }

  std::string check()
  {
    std::string fault = playFault(*g_);
    if (fault.empty() && options_.wordsFromCatalogue) {
      // A new game's log starts empty: read it from its start again.
      if (logRead_ > g_->auctionLog.size()) logRead_ = 0;
      // Only log entries from logRead_ on are checked, and each entry once.
      fault = wordsOutsideCatalogue(*g_, dialogs_->shown, logRead_);
      logRead_ = g_->auctionLog.size();
    }
    return fault;
  }

  FuzzOptions options_;
  SeededRandom choices_;
  std::unique_ptr<Game> g_;
  ScriptedDialogs* dialogs_ = nullptr;
  std::vector<std::string> script_, pending_;
  long gamesStarted_ = 0, gamesFinished_ = 0, handled_ = 0;
  bool finishedCounted_ = false;
  std::size_t logRead_ = 0;
};

}  // namespace

int fuzz(const FuzzOptions& options, std::ostream& out, std::ostream& err)
{
  // When catalogue words are checked, the marks live for the whole run and go when fuzz returns.
  std::optional<CatalogueMarks> marks;
  if (options.wordsFromCatalogue) marks.emplace();
  Fuzzer fuzzer(options);
  return fuzzer.run(out, err);
}

OptionReader fuzzOptions(FuzzOptions& options)
{
  OptionReader reader("canvora-cli fuzz",
                      "Random player input, the whole state checked after every event; a fault prints a script "
                      "that reproduces it.");
  // The defaults named in the help text match the FuzzOptions defaults.
  reader.whole("--actions", "N", "events to send (10000)", 0, 1'000'000'000, options.actions)
      .seed("--seed", "seed of the game and of the choice of events (1)", options.seed)
      .text("--captions", "normal|scrambled",
            "scrambled garbles every caption as it is drawn; the summary must not change (normal)",
            readCaptionsMode(options.scrambleCaptions))
      .text("--words", "any|catalogue",
            "catalogue: every text the player can read after each event must be a template of the game's "
            "catalogue, filled with numbers, names and other templates; one that is not is a fault (any)",
            [&options](const std::string& mode) {
              // Any other mode is a ScriptError, not silently "any".
              if (mode != "any" && mode != "catalogue") throw ScriptError("--words must be any or catalogue");
              options.wordsFromCatalogue = mode == "catalogue";
            })
      .whole("--reload-every", "N",
             "every N events save the game and go on with the save loaded into a new game, which must show the "
             "same; the summary must not change (0: never)",
             0, 1'000'000'000, options.reloadEvery);
  return reader;
}

int fuzzCommand(int argc, char** argv, std::ostream& out, std::ostream& err)
{
  FuzzOptions options;
  // readOptions returns an exit code when reading ends the call, and that code is returned as it
  // is.
  if (const auto exit = readOptions(fuzzOptions(options), "fuzz", argc, argv, 2, out, err)) return *exit;
  return fuzz(options, out, err);
}

}  // namespace canvora::cli
