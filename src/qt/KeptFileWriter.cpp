#include "qt/KeptFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace canvora::gui {
namespace {

bool writeAtomically(const QString& path, const std::string& text)
{
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) && file.commit();
}

}  // namespace

KeptFileWriter::KeptFileWriter(std::function<void()> failed) : onFailure_(std::move(failed)) {}

KeptFileWriter::~KeptFileWriter()
{
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void KeptFileWriter::startWorker()
{
  // Started with the first file to write, not with the window: a start-up that writes
  // nothing spends neither the time nor the memory of a thread.
  if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
}

void KeptFileWriter::write(const QString& path, std::string text)
{
  write(path, [text = std::move(text)] { return text; });
}

void KeptFileWriter::write(const QString& path, std::function<std::string()> text)
{
  {
    std::lock_guard lock(mutex_);
    // Only the newest text of a file waiting for its turn matters.
    bool replaced = false;
    for (Task& waiting : queue_)
      if (waiting.path == path && !waiting.remove) {
        waiting.text = std::move(text);
        replaced = true;
        break;
      }
    if (!replaced) queue_.push_back({path, std::move(text), false});
    startWorker();
  }
  wake_.notify_one();
}

void KeptFileWriter::remove(const QString& path)
{
  {
    std::lock_guard lock(mutex_);
    queue_.push_back({path, {}, true});
    startWorker();
  }
  wake_.notify_one();
}

void KeptFileWriter::waitUntilDone()
{
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void KeptFileWriter::run()
{
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and everything asked is done
    Task task = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    const bool done = task.remove ? !QFileInfo::exists(task.path) || QFile::remove(task.path)
                                  : writeAtomically(task.path, task.text());
    if (!done) {
      failed_ = true;
      if (onFailure_) onFailure_();
    }
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace canvora::gui
