#pragma once
// A part of the outside world that whoever runs the game hands over: the window its real
// message boxes, editor and clock, the driver, the tools and the tests scripted ones. There
// is no default, so a game nobody equipped fails on first use, naming what it lacks, instead
// of quietly answering a player's questions from a script.

#include <memory>
#include <stdexcept>
#include <string>

namespace canvora {

template <class Part>
class HandedOver {
public:
  explicit HandedOver(const char* what) : what_(what) {}

  HandedOver& operator=(std::unique_ptr<Part> part)
  {
    part_ = std::move(part);
    return *this;
  }
  Part& operator*() const
  {
    if (!part_) throw std::logic_error(std::string("the game was handed no ") + what_);
    return *part_;
  }
  Part* operator->() const { return &**this; }
  explicit operator bool() const { return part_ != nullptr; }
  // Takes the part back, to lend the game another for a while; the game is left without one.
  std::unique_ptr<Part> take() { return std::move(part_); }

private:
  const char* what_;
  std::unique_ptr<Part> part_;
};

}  // namespace canvora
