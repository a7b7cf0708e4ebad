#include "CallProcedure.h"

#include <array>
#include <string>

#include "auction/Turn.h"
#include "game/Catalogue.h"
#include "game/History.h"
#include "game/Lifecycle.h"
#include "game/RoundEnd.h"
#include "ui/SetupBoard.h"

namespace canvora::cli {
namespace {

// Reads its own arguments completely before it runs the procedure.
using Runner = void (*)(Game&, Args&, std::ostream&);

struct Procedure {
  std::string_view name;
  Runner run;  // nullptr: the procedure is not built yet
};

template <void (*F)(Game&)>
void noArguments(Game& g, Args& args, std::ostream&)
{
  args.finish("call");
  F(g);
}

int cardNumber(Args& args) { return static_cast<int>(args.whole("card number", 1, CardCount)); }

const std::array<Procedure, 15> Procedures = {{
    {"NewGame", noArguments<NewGame>},
    {"newround", noArguments<newround>},
    {"deal",
     [](Game& g, Args& args, std::ostream&) {
       const int round = static_cast<int>(args.whole("deal round", 1, RoundCount));
       args.finish("call");
       deal(g, round);
     }},
    {"SkipATurn", noArguments<SkipATurn>},
    {"HoldAnAuction", noArguments<HoldAnAuction>},
    {"NeedASecondCard", nullptr},
    {"DoTheBid", nullptr},
    {"EndOfRound", noArguments<EndOfRound>},
    {"EndOfGame", noArguments<EndOfGame>},
    {"setupboard", noArguments<setupboard>},
    {"UpdateHistory",
     [](Game& g, Args& args, std::ostream&) {
       // Seat 0 is the bank.
       const int buyer = static_cast<int>(args.whole("UpdateHistory buyer", 0, SeatCount));
       const int seller = static_cast<int>(args.whole("UpdateHistory seller", 0, SeatCount));
       const int price = static_cast<int>(args.whole("UpdateHistory price", IntMin, IntMax));
       const std::string tag(args.rest());
       // The log is kept by round; a Round written by `set` may lie outside it.
       if (g.Round < 0 || g.Round > RoundCount)
         throw ScriptError("UpdateHistory needs Round 0.." + std::to_string(RoundCount) + ", not " +
                           std::to_string(g.Round));
       UpdateHistory(g, buyer, seller, price, tag);
     }},
    {"SetUpHand", nullptr},
    {"calcneurons", nullptr},
    {"artist",
     [](Game&, Args& args, std::ostream& out) {
       const int n = cardNumber(args);
       args.finish("call");
       out << artist(n) << '\n';
     }},
    {"typeofauction",
     [](Game&, Args& args, std::ostream& out) {
       const int n = cardNumber(args);
       args.finish("call");
       out << typeofauction(n) << '\n';
     }},
}};

}  // namespace

void callCommand(Game& g, Args& args, std::ostream& out)
{
  const std::string name(args.word("procedure name"));
  for (const Procedure& p : Procedures) {
    if (p.name != name) continue;
    if (!p.run) throw ScriptError("call " + name + " is not available yet");
    p.run(g, args, out);
    return;
  }
  throw ScriptError("unknown procedure '" + name + "'");
}

}  // namespace canvora::cli
