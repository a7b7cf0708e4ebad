#pragma once
// The bidding network: 95 inputs, 40 hidden units, one output between 0 and 1.

#include "ai/InputEncoding.h"
#include "model/Game.h"

namespace canvora {

// Where an evaluation takes its inputs networkCells[1..95] from: encoded afresh from the record,
// or taken as they stand from the last evaluation (or whoever wrote them since).
enum class NetworkInputs { Encode, AsTheyStand };

// Sees the inputs and output of every evaluation as it ends, e.g. to collect training data.
struct NetworkObserver {
  virtual ~NetworkObserver() = default;
  virtual void evaluated(const Game& g, int player, int zartist, LotSize lot, int Auctioneer) = 0;
};

// One evaluation of the network from seat `player`'s view of artist `zartist`'s lot, sold by
// seat `Auctioneer` (0: no seller yet, as when a seat weighs its own hand); returns
// networkCells[136].
// Requires: Round 1..4, and the weights of that round laid out (layOutNetwork) since they
// were last written, or the seat's own set in seatNetwork; with AsTheyStand, networkCells[1..95]
// as the caller wants them read.
// Guarantees: networkCells[96..136] hold the hidden units and the output; with Encode, also
// networkCells[1..95] and the running totals ArtValue[a][0] as encodeNetworkInputs writes them,
// whether computed or recalled (AnswerMemo). Nothing else of the record changes; the
// observer, if any, is told once.
float calcneurons(Game& g, int player, int zartist, LotSize lot, int Auctioneer,
                  NetworkInputs inputs = NetworkInputs::Encode);
// The number in the weight table (Weights) of the connection from cell `from` to cell `to`;
// `from` 0 is the bias of `to`. Inputs to hidden units come first, unit by unit, then the
// hidden biases, the hidden units to the output, and last the output's bias.
int weightNumber(int from, int to);
// A hidden unit's activation: logistic with slope 1/2 stretched onto -1..1, in double
// precision.
float hiddenActivation(float sum);

// The output unit's activation: logistic with slope 1/2, in double precision.
float outputActivation(float x);
// A summed input beyond plus or minus 500 becomes 500 with its sign; 500 itself stays.
float clampSum(float x);

}  // namespace canvora
