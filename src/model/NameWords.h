#pragma once
// A seat's or an artist's name as the words show it.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace canvora {

// Entry i of a table of names (SeatName, ArtistName), from entry `first` on; "?" for a number
// outside, which no game of ours writes but a line must still be made of.
template <std::size_t Size>
std::string nameIn(const std::array<std::string_view, Size>& names, int i, int first = 0)
{
  return i >= first && static_cast<std::size_t>(i) < Size ? std::string(names[i]) : "?";
}

}  // namespace canvora
