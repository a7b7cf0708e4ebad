#include "HintCommand.h"

#include "model/HintWords.h"
#include "players/Hint.h"

namespace canvora::cli {

void hintCommand(const Game& g, Args& args, std::ostream& out)
{
  SearchOptions options{.playouts = HintPlayouts};
  if (args.remainder().find_first_not_of(' ') != std::string_view::npos)
    options.playouts = static_cast<int>(args.whole("hint's playouts", 1, 100'000));
  args.finish("hint");
  // A fixed seed: asked twice about the same state, the hint is the same.
  SearchPlayer search(options);
  const auto facts = hintFor(g, search);
  out << (facts ? hintWords(*facts) : nothingToDecideWords()) << '\n';
}

}  // namespace canvora::cli
