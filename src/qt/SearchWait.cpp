#include "qt/SearchWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

namespace canvora::gui {

void waitPainting(const std::function<void()>& work)
{
  if (!qApp || QThread::currentThread() != qApp->thread()) {
    work();
    return;
  }
  QEventLoop loop;
  QSemaphore finished;
  std::exception_ptr failure;
  QApplication::setOverrideCursor(Qt::BusyCursor);
  QThreadPool::globalInstance()->start([&] {
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    finished.release();
  });
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // The loop may end early, when the application quits: the work reads what this frame holds.
  finished.acquire();
  QApplication::restoreOverrideCursor();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace canvora::gui
