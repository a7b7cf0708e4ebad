#include "CallProcedure.h"

#include <array>
#include <string>

#include "Reals.h"
#include "ai/HandEvaluator.h"
#include "ai/Network.h"
#include "model/Catalogue.h"
#include "rules/Bidding.h"
#include "rules/DoubleAuction.h"
#include "rules/History.h"
#include "rules/Lifecycle.h"
#include "rules/RoundEnd.h"
#include "rules/SeatDisplays.h"
#include "rules/Turn.h"

namespace canvora::cli {
namespace {

// Reads its own arguments completely before it runs the procedure.
using Runner = void (*)(Game&, Args&, std::ostream&);

struct Procedure {
  std::string_view name;
  Runner run;
};

template <void (*F)(Game&)>
void noArguments(Game& g, Args& args, std::ostream&)
{
  args.finish("call");
  F(g);
}

int cardNumber(Args& args) { return static_cast<int>(args.whole("card number", 1, CardCount)); }

// The network and the evaluator index their tables by Round, which `set` may have moved out of 1..4.
void requirePlayingRound(const Game& g, const std::string& procedure)
{
  if (g.Round < 1 || g.Round > RoundCount)
    throw ScriptError(procedure + " needs Round 1.." + std::to_string(RoundCount) + ", not " + std::to_string(g.Round));
}

// A step of the turn names the seller's label and the round's column; `set` may have moved
// CurSeller or Round outside them.
template <void (*F)(Game&), int lowestSeller, int highestSeller>
void turnStep(Game& g, Args& args, std::ostream&)
{
  args.finish("call");
  requirePlayingRound(g, "this procedure");
  if (g.CurSeller < lowestSeller || g.CurSeller > highestSeller)
    throw ScriptError("this procedure needs CurSeller " + std::to_string(lowestSeller) + ".." +
                      std::to_string(highestSeller) + ", not " + std::to_string(g.CurSeller));
  F(g);
}

// A round ended by the script's call: no play ended it, so the log tells no cause.
void endRoundUntold(Game& g) { EndOfRound(g, {}); }

// The auction steps read the lot and the seller's seat; `set` may have left either outside the table.
void requireLotOnOffer(const Game& g, const std::string& procedure)
{
  requirePlayingRound(g, procedure);
  if (g.AucCard < 1 || g.AucCard > CardCount)
    throw ScriptError(procedure + " needs AucCard 1.." + std::to_string(CardCount) + ", not " +
                      std::to_string(g.AucCard));
  if (g.SecondCard < 0 || g.SecondCard > CardCount)
    throw ScriptError(procedure + " needs SecondCard 0.." + std::to_string(CardCount) + ", not " +
                      std::to_string(g.SecondCard));
  if (g.CurSeller < 1 || g.CurSeller > SeatCount)
    throw ScriptError(procedure + " needs CurSeller 1.." + std::to_string(SeatCount) + ", not " +
                      std::to_string(g.CurSeller));
}

const std::array<Procedure, 15> Procedures = {{
    {"NewGame", noArguments<NewGame>},
    {"newround", turnStep<newround, 0, 5>},
    {"deal",
     [](Game& g, Args& args, std::ostream&) {
       const int round = static_cast<int>(args.whole("deal round", 1, RoundCount));
       args.finish("call");
       deal(g, round);
     }},
    {"SkipATurn", turnStep<SkipATurn, 1, 4>},
    {"HoldAnAuction", turnStep<HoldAnAuction, 1, 5>},
    {"NeedASecondCard",
     [](Game& g, Args& args, std::ostream&) {
       args.finish("call");
       requireLotOnOffer(g, "NeedASecondCard");
       NeedASecondCard(g);
     }},
    {"DoTheBid",
     [](Game& g, Args& args, std::ostream&) {
       args.finish("call");
       requireLotOnOffer(g, "DoTheBid");
       DoTheBid(g);
     }},
    {"EndOfRound", turnStep<endRoundUntold, 1, 5>},
    {"EndOfGame", noArguments<EndOfGame>},
    {"setupboard", noArguments<updateSeatDisplays>},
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
       // The lot as the rules name it: an artist, or "Double " and an artist for a double.
       const bool pair = tag.starts_with("Double ");
       const std::string_view name = std::string_view(tag).substr(pair ? 7 : 0);
       const int artistNumber = artistNumbered(name);
       if (artistNumber == 0)
         throw ScriptError("UpdateHistory needs an artist's name, or \"Double \" and one, not \"" + tag + "\"");
       UpdateHistory(g, buyer, seller, price, artistNumber, pair);
     }},
    {"SetUpHand",
     [](Game& g, Args& args, std::ostream& out) {
       const int seat = static_cast<int>(args.whole("SetUpHand seat", 1, SeatCount));
       const int doubleCard = static_cast<int>(args.whole("SetUpHand double card", 0, CardCount));
       args.finish("call");
       requirePlayingRound(g, "SetUpHand");
       // The seat's columns of the two play-parameter tables.
       if (g.ParamSet[seat] < 0 || g.ParamSet[seat] > 1 || g.ParamRow[seat] < 0 || g.ParamRow[seat] > 1)
         throw ScriptError("SetUpHand needs ParamSet and ParamRow of seat " + std::to_string(seat) + " in 0..1");
       out << SetUpHand(g, seat, doubleCard) << '\n';
     }},
    {"calcneurons",
     [](Game& g, Args& args, std::ostream& out) {
       const int player = static_cast<int>(args.whole("calcneurons player", 1, SeatCount));
       // The auction kind is checked and kept in the command, though the network does not read it.
       args.whole("calcneurons auction", 1, 5);
       const int zartist = static_cast<int>(args.whole("calcneurons zartist", 1, ArtistCount));
       // dualauc -1 is a double on offer.
       const LotSize lot = args.whole("calcneurons dualauc", -1, 0) == -1 ? LotSize::Double : LotSize::Single;
       const int auctioneer = static_cast<int>(args.whole("calcneurons Auctioneer", 0, SeatCount));
       // CalcGround -1 encodes the inputs afresh; any other number runs the network over them as they stand.
       const NetworkInputs inputs = args.whole("calcneurons CalcGround", IntMin, IntMax) == -1
                                        ? NetworkInputs::Encode
                                        : NetworkInputs::AsTheyStand;
       args.finish("call");
       requirePlayingRound(g, "calcneurons");
       out << formatReal(calcneurons(g, player, zartist, lot, auctioneer, inputs)) << '\n';
     }},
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
       out << kindNumber(auctionKindOf(n)) << '\n';
     }},
}};

}  // namespace

void callCommand(Game& g, Args& args, std::ostream& out)
{
  const std::string name(args.word("procedure name"));
  for (const Procedure& p : Procedures) {
    if (p.name != name) continue;
    p.run(g, args, out);
    return;
  }
  throw ScriptError("unknown procedure '" + name + "'");
}

}  // namespace canvora::cli
