/*
 * Defines the special members out of line, where Game is complete for unique_ptr<Game>.
 */
#include "model/ReplayPoint.h"

#include "model/Game.h"

namespace canvora {

ReplayPoint::ReplayPoint() = default;
ReplayPoint::~ReplayPoint() = default;

}  // namespace canvora
