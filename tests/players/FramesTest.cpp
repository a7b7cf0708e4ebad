/*
 * Checks that recording frames leaves play unchanged, and that each frame matches the log entry it
 * was made for. Each seed plays the same game twice, with a `FrameRecorder` attached to one copy
 * only. After every autopilot step, `recorder.finish` returns the frames for the log entries added
 * since the last call. The test first requires both games' records and logs to be equal. It then
 * pairs each new entry with the next frame; entries for which `joinsFrameBefore` holds are folded
 * into the frame before them. `expectFrameShowsItsHappening` draws each frame on a fresh board and
 * checks its act line, auction panel, bought tiles, the human seat's money and the status line.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Catalogue.h"
#include "model/StatusWords.h"
#include "model/TableFrame.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "rules/AuctionLogWriter.h"
#include "rules/DrawBoard.h"
#include "rules/Lifecycle.h"
#include "support/GameFixture.h"

using namespace canvora;

namespace {

// Sums the bought counts of every seat for one artist. A sale of a double therefore raises it by
// 2.
int tilesOf(const TableFacts& t, int artist)
{
  int tiles = 0;
  for (int seat = 1; seat <= SeatCount; ++seat) tiles += t.boughtShown[seat][artist];
  return tiles;
}

// What one frame must show of its happening, against the table the happening found.
void expectFrameShowsItsHappening(const TableFrame& frame, const TableFacts& before, const std::string& where)
{
  const LogEntry& e = frame.happening;
  // A fresh board for each frame, so nothing drawn by an earlier frame can satisfy these checks.
  Board board = initialBoard();
  drawFrame(frame, board);
  // Only happenings made by a seat and given act words are checked. The amount is looked for as a
  // substring only when the event's fields include one and it is positive.
  if (e.seat >= 1 && !actWords(e).empty()) {
    EXPECT_EQ(board.act.seat, e.seat) << where;
    if (infoOf(e.event).fields.amount && e.amount > 0) {
      EXPECT_NE(board.act.words.find(std::to_string(e.amount)), std::string::npos) << where << ": " << board.act.words;
    }
  }
  const PanelLine& high = frame.table.panel.high;
  const std::string highWords = board.AW_High.caption;
  // For another seat's bid, the panel's high line must carry exactly that seat and amount. Bids by
  // the human seat are not checked here.
  if (e.event == LogEvent::Bids && e.seat != HumanSeat) {
    EXPECT_EQ(
        high,
        (PanelLine{.form = PanelForm::High, .seat = static_cast<Int>(e.seat), .amount = static_cast<Int>(e.amount)}))
        << where << ": " << highWords;
  }
  if (e.event == LogEvent::SetsPrice && e.seat != HumanSeat) {
    EXPECT_EQ(high, (PanelLine{.form = PanelForm::Price, .amount = static_cast<Int>(e.amount)}))
        << where << ": " << highWords;
  }
  // A new lot shows no bid before one is made (an open auction's line waits for its opening).
  if (e.event == LogEvent::Offer && e.kind != kindNumber(AuctionKind::Open)) {
    EXPECT_FALSE(fieldsOf(high.form).amount) << where << ": " << highWords;
  }
  // A sale must add its paintings to the artist's tiles. The human seat gains the price when it
  // sells to another and loses it when it buys. For example, selling to Beatrix for 20 gives +20,
  // and buying its own lot for 20 gives -20, paid to the bank.
  if (e.event == LogEvent::Sold) {
    EXPECT_EQ(tilesOf(frame.table, e.artist), tilesOf(before, e.artist) + e.paintings) << where;
    int dorisGets = 0;
    // A seller who buys its own lot pays the bank.
    if (e.seller == HumanSeat && e.seat != HumanSeat) dorisGets += e.amount;
    if (e.seat == HumanSeat) dorisGets -= e.amount;
    EXPECT_EQ(frame.table.moneyShown[HumanSeat], before.moneyShown[HumanSeat] + dorisGets)
        << where << ": " << logLine(e) << " " << statusWords(before.status);
    // The status must name the buyer; index 0 of `SeatName` is used when the buyer is the human
    // seat.
    EXPECT_NE(statusWords(frame.table.status).find(std::string(SeatName[e.seat == HumanSeat ? 0 : e.seat])),
              std::string::npos)
        << where << ": " << statusWords(frame.table.status);
  }
}

}  // namespace

TEST(Frames, FollowTheLogAndLeavePlayAsItIs)
{
  int framesSeen = 0, salesSeen = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // The same game twice: one watched frame by frame, one not.
    auto plain = fixture::loadedGame();
    auto watched = fixture::loadedGame();
    for (Game* g : {plain.get(), watched.get()}) {
      handOverComputerSeats(*g);
      g->random->seed(seed);
    }
    FrameRecorder recorder;
    NewGame(*plain);
    // The recorder is attached before `NewGame`, so the frames of the game's opening entries are
    // recorded too.
    watched->frameRecorder = &recorder;
    NewGame(*watched);
    std::size_t logBefore = 0;
    TableFacts tableBefore;
    // Step 0 takes no autopilot step; it only collects the frames `NewGame` left. Their content
    // goes unchecked, because `tableBefore` is still default there.
    for (int step = 0; watched->GameState != State::GameOver && step < 2000; ++step) {
      const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step);
      if (step > 0) {
        // The log length and table are saved before the step, so this step's frames are checked
        // against the table the step found.
        logBefore = watched->auctionLog.size();
        tableBefore = watched->table;
        ASSERT_TRUE(autopilotStep(*plain)) << where;
        ASSERT_TRUE(autopilotStep(*watched)) << where;
      }
      const std::vector<TableFrame> frames = recorder.finish(watched->table, watched->auctionLog.size());
      // Casting to `GameRecord` compares only the record, and it must equal the unwatched game's
      // after every step.
      ASSERT_TRUE(static_cast<const GameRecord&>(*plain) == static_cast<const GameRecord&>(*watched)) << where;
      ASSERT_EQ(plain->auctionLog, watched->auctionLog) << where;

      // One frame for each happening the log noted, in the log's order; a round's places,
      // payments and winners go with its end.
      const AuctionLog& log = watched->auctionLog;
      std::size_t next = 0;
      const TableFacts* before = &tableBefore;
      for (std::size_t i = logBefore; i < log.size(); ++i) {
        // A joining entry is skipped because its frame was already taken. The first entry of this
        // step's batch is the exception: it starts a frame even if it joins.
        if (joinsFrameBefore(log[i].event) && i > logBefore) continue;
        ASSERT_LT(next, frames.size()) << where;
        const TableFrame& frame = frames[next++];
        EXPECT_EQ(frame.happening, log[i]) << where;
        std::size_t end = i + 1;
        while (end < log.size() && joinsFrameBefore(log[end].event)) ++end;
        EXPECT_EQ(frame.logLength, end) << where;
        if (step > 0) expectFrameShowsItsHappening(frame, *before, where + ", frame " + std::to_string(next));
        // Each frame is checked against the table the frame before it left, not against the table
        // at the start of the step.
        before = &frame.table;
        salesSeen += frame.happening.event == LogEvent::Sold;
      }
      // Every frame must have been matched to an entry, and the last frame's table must be the
      // game's current table.
      EXPECT_EQ(next, frames.size()) << where;
      if (!frames.empty()) {
        EXPECT_EQ(frames.back().table, watched->table) << where;
      }
      framesSeen += static_cast<int>(frames.size());
    }
    EXPECT_EQ(watched->GameState, State::GameOver) << "seed " << seed;
  }
  // These lower bounds make sure the seeds did reach enough sales and frames to give the checks
  // weight.
  EXPECT_GT(salesSeen, 100);
  EXPECT_GT(framesSeen, 1000);
}
