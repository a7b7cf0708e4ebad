/*
 * Builds the board's starting layout and a name index over its controls. The small make, hidden
 * and disabled helpers produce each Control by value, and initialBoard assembles it in one pass:
 * seat labels and markers, bought tiles, hand slots, the values board, the auction panel, the
 * menus and the about box. A registry, built once on first use, lists every control under its
 * board name with a function that reaches that control in any Board. forEachControl walks that
 * list in registration order, and findControl looks one name up.
 */
#include "model/Board.h"
#include "model/Version.h"

#include <unordered_map>
#include <vector>

#include "model/BoardTexts.h"
#include "model/Catalogue.h"
#include "model/GameRecord.h"
#include "model/RuleNumbers.h"
#include "model/Texts.h"

namespace canvora {
namespace {

// Sets only caption, geometry (through place) and colour, which defaults to black; every other
// property keeps whatever a default-constructed Control holds.
Control make(std::string caption, int left, int top, int width, int height, std::string colour = Colour::Black)
{
  Control c;
  c.caption = std::move(caption);
  c.place(left, top, width, height);
  c.color = std::move(colour);
  return c;
}

// Takes and returns a copy so it can wrap a make call inline.
Control hidden(Control c)
{
  c.visible = false;
  return c;
}

Control disabled(Control c)
{
  c.enabled = false;
  return c;
}

// Menu items carry no geometry; shortcut holds a key name such as "F5", or stays empty.
Control menuItem(std::string caption, std::string shortcut = {})
{
  Control c = make(std::move(caption), 0, 0, 0, 0);
  c.shortcut = std::move(shortcut);
  return c;
}

// For each artist k, lays out one tile per seat, 56 pixels apart along that seat's edge. Seat 1
// runs down the left (x 32), seat 2 along the top (y 40), seat 3 down the right (x 696) and seat 4
// along the bottom (y 440). Each count label sits 8 pixels below its tile at index 5*(seat-1)+k.
// For example, k=2 puts seat 1's tile at (32,192) with CardsBoughtLbl[2] at (32,200), while seat
// 3's label is CardsBoughtLbl[12]. Everything starts hidden.
void placeSeatTiles(Board& b)
{
  for (int k = 1; k <= ArtistCount; ++k) {
    const int tile = blankTilePicture(k);
    auto& tiles = b.boughtTiles;
    tiles[1][k] = hidden(make("", 32, 80 + 56 * k, 49, 49));
    b.CardsBoughtLbl[k] = hidden(make("", 32, 88 + 56 * k, 41, 33));
    tiles[2][k] = hidden(make("", 224 + 56 * k, 40, 49, 49));
    b.CardsBoughtLbl[5 + k] = hidden(make("", 224 + 56 * k, 48, 41, 33));
    tiles[3][k] = hidden(make("", 696, 80 + 56 * k, 49, 49));
    b.CardsBoughtLbl[10 + k] = hidden(make("", 696, 88 + 56 * k, 41, 33));
    tiles[4][k] = hidden(make("", 88 + 56 * k, 440, 49, 49));
    b.CardsBoughtLbl[15 + k] = hidden(make("", 88 + 56 * k, 448, 41, 33));
    // All four seats show the same blank picture for artist k.
    for (int seat = 1; seat <= SeatCount; ++seat) tiles[seat][k].picture = tile;
  }
}

// Artist columns are 112 pixels apart, starting at 112, so artist 3 begins at 336. ValueLbl keeps
// four slots per artist at (a-1)*4+r, with rows 32 pixels apart from y 280. For example, artist 2
// in round 3 is ValueLbl[7] at y 344.
void placeValuesBoard(Board& b)
{
  // The five pictures are separate members, so this array lets the loop reach artist a's picture
  // as index a-1.
  Control* pictures[] = {&b.Image1, &b.Image2, &b.Image3, &b.Image4, &b.Image5};
  for (int a = 1; a <= ArtistCount; ++a) {
    const int left = 112 + 112 * (a - 1);
    b.artistHeader[a] = make(std::string(ArtistName[a]), left, 96, 105, 25);
    *pictures[a - 1] = make("", left, 128, 105, 147);
    for (int r = 1; r <= RoundCount; ++r) b.ValueLbl[(a - 1) * 4 + r] = make("", left, 280 + 32 * (r - 1), 105, 25);
    // Two halves of the header's width; their top edge lies on the header's bottom one, so the
    // line reads as the header's second row and covers only the picture's frame.
    const std::string name(ArtistName[a]);
    // Each half is 53 wide, and the second starts 52 to the right, so the two overlap by one pixel
    // and together span the header's 105.
    b.SoldLbl[a] = hidden(make("", left, 120, 53, 17));
    b.SoldLbl[a].tooltip =
        fill(texts::board::SoldTooltip, {{"artist", name}, {"limit", std::to_string(SoldBeforeRoundEnds)}});
    b.WorthLbl[a] = hidden(make("", left + 52, 120, 53, 17));
    static_assert(PaidPlaces == 3, "the tooltip names the payout of each paid place");
    b.WorthLbl[a].tooltip = fill(texts::board::TotalTooltip, {{"artist", name},
                                                              {"first", std::to_string(PayoutOfPlace[1])},
                                                              {"second", std::to_string(PayoutOfPlace[2])},
                                                              {"third", std::to_string(PayoutOfPlace[3])}});
  }
}

// Everything except the two double controls lies inside the Shape1 frame, which runs from
// (560,416) and is 209 by 193. The four heading lines step down by 16 pixels. Bid controls start
// disabled and the bid pictures start hidden, so nothing answers until a turn enables them.
void placeAuctionPanel(Board& b)
{
  b.Shape1 = make("", 560, 416, 209, 193);
  namespace t = texts::panel;
  b.AW_ArtName = make(fill(t::ArtistHeading), 568, 424, 193, 33, Colour::White);
  b.AW_AucType = make(fill(t::KindHeading), 568, 440, 193, 33, Colour::White);
  b.AW_Seller = make(fill(t::SellerHeading), 568, 456, 193, 33, Colour::White);
  b.AW_High = make(fill(t::HighHeading), 568, 472, 193, 33, Colour::White);
  b.BidUPUP = disabled(make("", 568, 503, 17, 18));
  b.BidDOWNDOWN = disabled(make("", 568, 522, 17, 18));
  b.BidBox = disabled(make("0", 584, 501, 57, 38));
  b.bidUP = disabled(make("", 640, 503, 17, 18));
  b.bidDOWN = disabled(make("", 640, 522, 17, 18));
  b.BidUPUP.tooltip = translated(texts::board::RaiseByTen);
  b.BidDOWNDOWN.tooltip = translated(texts::board::LowerByTen);
  b.bidUP.tooltip = translated(texts::board::RaiseByOne);
  b.bidDOWN.tooltip = translated(texts::board::LowerByOne);
  b.BidPic = hidden(make("", 664, 496, 49, 49));
  b.BidPicDub = hidden(make("", 664, 552, 49, 49));
  b.BidButton = disabled(make(fill(t::Bid), 720, 496, 41, 49));
  b.AW_pass = disabled(make(fill(t::Pass), 720, 552, 41, 49));
  b.BW_confirm = disabled(make(fill(t::ConfirmBid), 568, 552, 89, 49));
  // The two double buttons sit left of the frame and start hidden.
  b.CanSecond = hidden(make(translated(texts::board::CancelDouble), 472, 424, 49, 49));
  b.NoSecondCard = hidden(make(translated(texts::board::NoSecondCard), 480, 560, 49, 49));
}

// The frame starts hidden. The title, name and version captions are not set through make here;
// writeAboutCaptions writes them, so an existing box can have them rewritten by the same call.
AboutBox initialAboutBox()
{
  AboutBox box;
  box.frmAbout = hidden(make("", 0, 0, AboutWidth, AboutHeight));
  box.Image1 = make("", 16, 16, 32, 32);
  box.lblTitle = make("", 70, 16, 259, 32);
  box.lblVersion = make("", 70, 52, 259, 15);
  box.lblDescription = make(translated(texts::board::AboutDescription), 70, 75, 259, 78);
  // A grey line one pixel tall, with a white line two pixels tall set one pixel to the right and
  // below it.
  box.Line1[1] = make("", 6, 163, 371, 1, "#808080");
  box.Line1[0] = make("", 7, 164, 370, 2, Colour::White);
  box.lblDisclaimer = make(translated(texts::board::AboutContact), 16, 176, 258, 23);
  box.cmdOK = make(translated(texts::board::AboutOK), 283, 175, 84, 23);
  writeAboutCaptions(box);
  return box;
}

}  // namespace

// Fills the version caption's "version" placeholder with CanvoraVersion.
void writeAboutCaptions(AboutBox& box)
{
  box.frmAbout.caption = translated(texts::board::AboutTitle);
  box.lblTitle.caption = translated(texts::board::AboutName);
  box.lblVersion.caption = fill(texts::board::AboutVersion, {{"version", std::string(CanvoraVersion)}});
}

// Only seats 1 to 3 get a hand marker and a card-count label; seat 4 has neither here.
Board initialBoard()
{
  Board b;
  b.window = make(translated(texts::board::Title), 0, 0, MainWindowWidth, MainWindowHeight);
  b.nameLbl[1] = make(std::string(SeatName[1]), 32, 48, 145, 33, Colour::White);
  b.nameLbl[2] = make(std::string(SeatName[2]), 280, 8, 217, 33, Colour::White);
  b.nameLbl[3] = make(std::string(SeatName[3]), 600, 48, 169, 33, Colour::White);
  b.nameLbl[4] = make(std::string(SeatName[4]), 200, 408, 161, 33, Colour::White);
  b.handMarker[1] = make("", 32, 80, 49, 49);
  b.CardsInHandLbl[1] = make("", 32, 88, 41, 33);
  b.handMarker[2] = make("", 364, 40, 49, 49);
  b.CardsInHandLbl[2] = make("", 364, 48, 41, 33);
  b.handMarker[3] = make("", 696, 80, 49, 49);
  b.CardsInHandLbl[3] = make("", 696, 88, 41, 33);
  placeSeatTiles(b);
  // Seventeen hand slots in two staggered rows: odd j on y 504 and even j on y 560, with each
  // odd/even pair sharing an x. For example, j=3 and j=4 both sit at x 88, and j=17 sits at x 480
  // on the upper row.
  for (int j = 1; j <= 17; ++j) {
    const bool odd = j % 2 == 1;
    b.myHand[j] = hidden(make("", odd ? 32 + 28 * (j - 1) : 32 + 28 * (j - 2), odd ? 504 : 560, 49, 49));
  }
  b.Line1 = make("", 32, 496, 496, 1, Colour::White);
  placeValuesBoard(b);
  placeAuctionPanel(b);
  b.status = make("", -8, 616, 793, 33);
  b.History = hidden(make("", 120, 136, 537, 129));
  b.mnuGame = menuItem(translated(texts::board::GameMenu));
  b.menuStartNewGame = menuItem(translated(texts::board::NewGame), "F5");
  b.sepbar2 = menuItem("-");
  b.leave = menuItem(translated(texts::board::Exit));
  b.mnuHelp = menuItem(translated(texts::board::HelpMenu));
  b.mnuRunReadme = menuItem(translated(texts::board::HowToPlay), "F1");
  b.sepbar1 = menuItem("-");
  b.mnuAbout = menuItem(translated(texts::board::About));
  b.about = initialAboutBox();
  return b;
}

namespace {

// Every control once, in a fixed order, with the way to reach it in any board.
struct ControlEntry {
  // The name as lists and lookups give it, with "(i)" after an array element's name.
  std::string name;
  // Returns the control inside whichever Board it is handed, so one registry serves every board.
  std::function<Control&(Board&)> reach;
};

// entries_ keeps registration order for walking; index_ maps each name to its position in entries_
// for lookup.
class ControlRegistry {
public:
  // The order of these calls is the order forEachControl visits, so reordering them changes every
  // walk over the board.
  ControlRegistry()
  {
    one("window", &Board::window);
    many("nameLbl", &Board::nameLbl, 1, 4);
    // Hand markers take their board names Shape4, bShape and Shape3 for seats 1 to 3. The seat is
    // copied into each lambda's capture so every lambda keeps its own seat.
    for (auto [name, seat] : {std::pair{"Shape4", 1}, {"bShape", 2}, {"Shape3", 3}})
      add(name, [seat = seat](Board& b) -> Control& { return b.handMarker[seat]; });
    many("CardsInHandLbl", &Board::CardsInHandLbl, 1, 3);
    // Tiles are named by seat letter and artist, from "a(1)" to "d(5)", which makes twenty
    // entries.
    for (auto [name, seat] : {std::pair{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}})
      for (int k = 1; k <= ArtistCount; ++k)
        add(std::string(name) + "(" + std::to_string(k) + ")",
            [seat = seat, k](Board& b) -> Control& { return b.boughtTiles[seat][k]; });
    many("CardsBoughtLbl", &Board::CardsBoughtLbl, 1, 20);
    many("myHand", &Board::myHand, 1, 17);
    one("Line1", &Board::Line1);
    for (int a = 1; a <= ArtistCount; ++a)
      add("Label" + std::to_string(a + 1), [a](Board& b) -> Control& { return b.artistHeader[a]; });
    for (auto [name, member] : {std::pair{"Image1", &Board::Image1},
                                {"Image2", &Board::Image2},
                                {"Image3", &Board::Image3},
                                {"Image4", &Board::Image4},
                                {"Image5", &Board::Image5}})
      one(name, member);
    many("ValueLbl", &Board::ValueLbl, 1, 20);
    many("SoldLbl", &Board::SoldLbl, 1, 5);
    many("WorthLbl", &Board::WorthLbl, 1, 5);
    for (auto [name, member] : {std::pair{"Shape1", &Board::Shape1},
                                {"AW_ArtName", &Board::AW_ArtName},
                                {"AW_AucType", &Board::AW_AucType},
                                {"AW_Seller", &Board::AW_Seller},
                                {"AW_High", &Board::AW_High},
                                {"BidUPUP", &Board::BidUPUP},
                                {"BidDOWNDOWN", &Board::BidDOWNDOWN},
                                {"BidBox", &Board::BidBox},
                                {"bidUP", &Board::bidUP},
                                {"bidDOWN", &Board::bidDOWN},
                                {"BidPic", &Board::BidPic},
                                {"BidPicDub", &Board::BidPicDub},
                                {"BidButton", &Board::BidButton},
                                {"AW_pass", &Board::AW_pass},
                                {"BW_confirm", &Board::BW_confirm},
                                {"CanSecond", &Board::CanSecond},
                                {"NoSecondCard", &Board::NoSecondCard},
                                {"status", &Board::status},
                                {"History", &Board::History},
                                {"mnuGame", &Board::mnuGame},
                                {"menuStartNewGame", &Board::menuStartNewGame},
                                {"sepbar2", &Board::sepbar2},
                                {"leave", &Board::leave},
                                {"mnuHelp", &Board::mnuHelp},
                                {"mnuRunReadme", &Board::mnuRunReadme},
                                {"sepbar1", &Board::sepbar1},
                                {"mnuAbout", &Board::mnuAbout}})
      one(name, member);
    // About-box controls are reached through b.about, and their names carry the "frmAbout."
    // prefix.
    for (auto [name, member] : {std::pair{"frmAbout", &AboutBox::frmAbout},
                                {"frmAbout.Image1", &AboutBox::Image1},
                                {"frmAbout.lblTitle", &AboutBox::lblTitle},
                                {"frmAbout.lblVersion", &AboutBox::lblVersion},
                                {"frmAbout.lblDescription", &AboutBox::lblDescription}})
      add(name, [member = member](Board& b) -> Control& { return b.about.*member; });
    // The about box's lines are indexed from 0, unlike the board arrays, which many registers from
    // a given first index.
    add("frmAbout.Line1(0)", [](Board& b) -> Control& { return b.about.Line1[0]; });
    add("frmAbout.Line1(1)", [](Board& b) -> Control& { return b.about.Line1[1]; });
    add("frmAbout.lblDisclaimer", [](Board& b) -> Control& { return b.about.lblDisclaimer; });
    add("frmAbout.cmdOK", [](Board& b) -> Control& { return b.about.cmdOK; });
  }

  const std::vector<ControlEntry>& entries() const { return entries_; }
  // Returns nullptr for an unknown name. Otherwise the pointer is into entries_, which lives as
  // long as the static registry.
  const ControlEntry* find(const std::string& name) const
  {
    const auto at = index_.find(name);
    return at == index_.end() ? nullptr : &entries_[at->second];
  }

private:
  // The index is taken before push_back, so it equals the new entry's position. emplace keeps an
  // existing key, so a name registered twice would still be found at its first entry, while both
  // entries are walked.
  void add(std::string name, std::function<Control&(Board&)> reach)
  {
    index_.emplace(name, entries_.size());
    entries_.push_back({std::move(name), std::move(reach)});
  }
  // Registers a single Control member of Board under its plain name.
  void one(const char* name, Control Board::*member)
  {
    add(name, [member](Board& b) -> Control& { return b.*member; });
  }
  // Registers elements first..last of an array member as "name(i)"; for example, nameLbl(1) to
  // nameLbl(4). Elements outside that range, such as an unused [0], get no name.
  template <std::size_t N>
  void many(const std::string& name, std::array<Control, N> Board::*member, int first, int last)
  {
    for (int i = first; i <= last; ++i)
      add(name + "(" + std::to_string(i) + ")", [member, i](Board& b) -> Control& { return (b.*member)[i]; });
  }

  std::vector<ControlEntry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

// Built on the first call; C++ guarantees a function-local static is initialized once, even under
// concurrent first calls.
const ControlRegistry& registry()
{
  static const ControlRegistry controls;
  return controls;
}

}  // namespace

// The visitor gets a mutable reference to each control of this board, in registration order, and
// may change it.
void forEachControl(Board& board, const std::function<void(const std::string&, Control&)>& visit)
{
  for (const ControlEntry& entry : registry().entries()) visit(entry.name, entry.reach(board));
}

void forEachControl(const Board& board, const std::function<void(const std::string&, const Control&)>& visit)
{
  // The registry reaches controls through a mutable board; nothing is written through it here.
  Board& readable = const_cast<Board&>(board);
  for (const ControlEntry& entry : registry().entries()) visit(entry.name, entry.reach(readable));
}

// Returns nullptr for a name the registry lacks. Otherwise it returns a pointer into board, valid
// as long as board is.
Control* findControl(Board& board, const std::string& name)
{
  const ControlEntry* entry = registry().find(name);
  return entry ? &entry->reach(board) : nullptr;
}

}  // namespace canvora
