/*
 * Reads "--name value" pairs from argv[2] on. Each name is looked up among `flags`, and its value
 * is checked against lo..hi and stored through the flag's pointer.
 */
#include "Flags.h"

#include <string>

#include "CommandArgs.h"

namespace canvora::cli {

void readWholeFlags(int argc, char** argv, std::initializer_list<WholeFlag> flags)
{
  // Starts at 2 to skip the program and mode arguments, then steps over each name and value pair.
  for (int i = 2; i < argc; i += 2) {
    const std::string name = argv[i];
    const WholeFlag* flag = nullptr;
    for (const WholeFlag& f : flags)
      if (f.name == name) flag = &f;
    if (!flag) throw ScriptError("unknown option '" + name + "'");
    if (i + 1 >= argc) throw ScriptError(name + " needs a value");
    Args value(argv[i + 1]);
    *flag->value = value.whole(name, flag->lo, flag->hi);
  }
}

}  // namespace canvora::cli
