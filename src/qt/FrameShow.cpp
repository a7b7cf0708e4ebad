/*
 * Plays back the frames a FrameRecorder collected while a game's handler ran: watch hooks the
 * recorder in, startShowing unhooks it, takes the frames and shows the first, and a single-shot
 * timer steps through the rest. end passes a null frame for the live board. An application-wide
 * filter swallows input during the showing, ending it, and then swallows the matching release or
 * double-click.
 */
#include "qt/FrameShow.h"

#include <QApplication>
#include <QKeyEvent>
#include <utility>

namespace canvora::gui {

FrameShow::FrameShow(QObject* parent, std::function<void(const TableFrame*)> show)
    : QObject(parent), show_(std::move(show))
{
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &FrameShow::step);
  // Installed on the whole application, so input to any window can end the showing.
  qApp->installEventFilter(this);
}

FrameShow::~FrameShow()
{
  // Otherwise a watched game would keep pointing at this object's recorder.
  if (watched_) watched_->frameRecorder = nullptr;
}

void FrameShow::watch(Game& g)
{
  // Nothing is recorded at instant pace, so startShowing then returns false.
  if (pace_ == MovePace::Instant) return;
  watched_ = &g;
  g.frameRecorder = &recorder_;
}

bool FrameShow::startShowing(Game& g)
{
  if (watched_ != &g) return false;
  g.frameRecorder = nullptr;
  watched_ = nullptr;
  frames_ = recorder_.finish(g.table, g.auctionLog.size());
  next_ = 0;
  if (frames_.empty()) return false;
  step();
  return true;
}

void FrameShow::step()
{
  if (next_ >= frames_.size()) {
    end();
    return;
  }
  const std::size_t index = next_++;
  show_(&frames_[index]);
  Q_EMIT frameShown(static_cast<int>(index));
  timer_.start(frameMilliseconds(pace_));
}

void FrameShow::showRest()
{
  if (showing()) end();
}

void FrameShow::end()
{
  timer_.stop();
  frames_.clear();
  next_ = 0;
  show_(nullptr);
  Q_EMIT ended();
}

bool FrameShow::usesUp(QEvent* event)
{
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: {
      if (!showing()) return false;
      auto* key = static_cast<QKeyEvent*>(event);
      // Remembered so that this key's release and auto-repeats are swallowed once the showing has
      // ended.
      keysDown_.insert(key->key());
      // An accepted override keeps the key from acting as a shortcut too.
      event->accept();
      return true;
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (showing()) return true;
      if (key->isAutoRepeat()) return keysDown_.contains(key->key());
      return keysDown_.remove(key->key());
    }
    case QEvent::MouseButtonPress: {
      // The second press of a double-click whose first press ended the showing is used up too.
      const bool secondOfSkip =
          sinceClickEnded_.isValid() && sinceClickEnded_.elapsed() <= QApplication::doubleClickInterval();
      sinceClickEnded_.invalidate();
      if (!showing() && !secondOfSkip) return false;
      if (showing()) sinceClickEnded_.start();
      buttonDown_ = true;
      return true;
    }
    case QEvent::MouseButtonDblClick: return showing() || buttonDown_;
    case QEvent::MouseButtonRelease:
      if (showing()) return true;
      return std::exchange(buttonDown_, false);
    default: return false;
  }
}

bool FrameShow::eventFilter(QObject* watched, QEvent* event)
{
  const bool wasShowing = showing();
  if (!usesUp(event)) return QObject::eventFilter(watched, event);
  // A KeyPress follows the override and ends the showing; ending on the override would let that
  // press through.
  if (wasShowing && event->type() != QEvent::ShortcutOverride) end();
  return true;
}

}  // namespace canvora::gui
