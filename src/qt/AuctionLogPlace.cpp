#include "qt/AuctionLogPlace.h"

#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <algorithm>
#include <array>

namespace canvora::gui {
namespace {

constexpr auto GeometryKey = "auctionLog/geometry";
constexpr auto OpenKey = "auctionLog/open";

qint64 overlap(const QRect& a, const QRect& b)
{
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

}  // namespace

QRect placeBeside(const QRect& main, QSize log, const QRect& available)
{
  const QSize size = log.boundedTo(available.size());
  const int top = std::clamp(main.top(), available.top(), available.bottom() - size.height() + 1);
  const QRect right(QPoint(main.right() + 1, top), size), left(QPoint(main.left() - size.width(), top), size);
  if (available.contains(right)) return right;
  if (available.contains(left)) return left;
  // No room on either side: against an edge of the screen, wherever the least of the main
  // window is hidden; the right first among equals.
  const int rightEdge = available.right() - size.width() + 1, bottomEdge = available.bottom() - size.height() + 1;
  const std::array<QRect, 6> candidates = {
      QRect(QPoint(rightEdge, top), size),
      QRect(QPoint(rightEdge, available.top()), size),
      QRect(QPoint(rightEdge, bottomEdge), size),
      QRect(QPoint(available.left(), top), size),
      QRect(QPoint(available.left(), available.top()), size),
      QRect(QPoint(available.left(), bottomEdge), size),
  };
  return *std::min_element(candidates.begin(), candidates.end(),
                           [&](const QRect& a, const QRect& b) { return overlap(a, main) < overlap(b, main); });
}

void placeAuctionLog(QWidget& log, const QWidget& main, const QString& settingsFile)
{
  if (!settingsFile.isEmpty()) {
    const QSettings settings(settingsFile, QSettings::IniFormat);
    // Restoring also brings a place on a screen no longer there back onto one.
    if (log.restoreGeometry(settings.value(QLatin1String(GeometryKey)).toByteArray())) return;
  }
  if (!main.screen()) return;
  // The log's frame is not known before its first show: taken to be the main window's.
  const QSize frame = main.frameGeometry().size() - main.size();
  const QRect place = placeBeside(main.frameGeometry(), log.size() + frame, main.screen()->availableGeometry());
  log.resize(place.size() - frame);
  log.move(place.topLeft());
}

void rememberAuctionLog(const QString& settingsFile, const QWidget* log)
{
  if (settingsFile.isEmpty()) return;
  QSettings settings(settingsFile, QSettings::IniFormat);
  if (log) settings.setValue(QLatin1String(GeometryKey), log->saveGeometry());
  settings.setValue(QLatin1String(OpenKey), log && log->isVisible());
}

bool auctionLogWasOpen(const QString& settingsFile)
{
  if (settingsFile.isEmpty()) return false;
  return QSettings(settingsFile, QSettings::IniFormat).value(QLatin1String(OpenKey)).toBool();
}

}  // namespace canvora::gui
