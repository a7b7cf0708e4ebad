#pragma once
// How the window waits while a computer seat looks ahead: the playouts run on a worker
// thread and the window's loop goes on painting and speaking; the player's input waits until
// the seat has answered, and a busy cursor says so.

#include <functional>

namespace canvora::gui {

// Runs `work` on a worker thread and returns once it has finished, rethrowing what it threw.
// Off the UI thread, or without an application, it runs `work` in place.
void waitPainting(const std::function<void()>& work);

}  // namespace canvora::gui
