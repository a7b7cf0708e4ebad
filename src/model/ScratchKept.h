#pragma once
// The record's scratch tables, marked in GameRecord.h: what the network and the card
// evaluator write while a seat weighs a move. A guard keeps them and gives them back when
// it goes, so a look ahead leaves no trace another seat would read.

#include <array>

#include "model/GameRecord.h"

namespace canvora {

class ScratchKept {
public:
  // What goes back: every scratch field, or all but the network's (networkCells and the running
  // totals), for a look ahead whose network run play goes on to read.
  enum Scope { Everything, NetworkCellsStay };

  explicit ScratchKept(GameRecord& r, Scope scope = Everything)
      : r_(r),
        scope_(scope),
        networkCells_(r.networkCells),
        lastNetworkOutput_(r.lastNetworkOutput),
        handScores_(r.handScores),
        estimatedValue_(r.estimatedValue)
  {
    for (int a = 0; a <= ArtistCount; ++a) runningTotals_[a] = r.ArtValue[a][0];
  }
  ~ScratchKept()
  {
    r_.handScores = handScores_;
    r_.estimatedValue = estimatedValue_;
    if (scope_ == NetworkCellsStay) return;
    r_.networkCells = networkCells_;
    r_.lastNetworkOutput = lastNetworkOutput_;
    for (int a = 0; a <= ArtistCount; ++a) r_.ArtValue[a][0] = runningTotals_[a];
  }
  ScratchKept(const ScratchKept&) = delete;
  ScratchKept& operator=(const ScratchKept&) = delete;

private:
  GameRecord& r_;
  Scope scope_;
  std::array<float, NetworkCellCount + 1> networkCells_;
  float lastNetworkOutput_;
  std::array<std::array<float, HandSlots + 1>, 8> handScores_;
  Int estimatedValue_;
  std::array<Int, ArtistCount + 1> runningTotals_;
};

}  // namespace canvora
