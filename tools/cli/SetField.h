#pragma once
// `set FIELD [I [J]] VALUE`: writing one field of the record.

#include "CommandArgs.h"
#include "model/GameRecord.h"

namespace canvora::cli {

void setCommand(GameRecord& r, Args& args);

}  // namespace canvora::cli
