#pragma once
// Writes the player's files on a thread of its own, in the order asked, so that no event
// waits for the disk: each file atomically (a temporary file beside it, flushed to disk and
// renamed over the old), a file asked to be written again before its turn only once, with
// the newest text. The thread starts with the first file asked for. Destroying the writer
// finishes what was asked.

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace canvora::gui {

class KeptFileWriter {
public:
  // `failed` is called on the writer's thread after a file could not be written.
  explicit KeptFileWriter(std::function<void()> failed = {});
  ~KeptFileWriter();
  KeptFileWriter(const KeptFileWriter&) = delete;
  KeptFileWriter& operator=(const KeptFileWriter&) = delete;

  void write(const QString& path, std::string text);
  // The text is made on the writer's thread, when the file's turn comes.
  void write(const QString& path, std::function<std::string()> text);
  void remove(const QString& path);
  // Returns once everything asked so far is on disk (or has failed).
  void waitUntilDone();
  // Whether a write failed since the last call.
  bool takeFailure() { return failed_.exchange(false); }

private:
  struct Task {
    QString path;
    std::function<std::string()> text;
    bool remove = false;
  };
  void startWorker();  // with mutex_ held
  void run();

  std::function<void()> onFailure_;
  std::mutex mutex_;
  std::condition_variable wake_, idle_;
  std::deque<Task> queue_;
  bool busy_ = false, stopping_ = false;
  std::atomic<bool> failed_{false};
  std::thread worker_;
};

}  // namespace canvora::gui
