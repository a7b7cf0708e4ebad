/*
 * Answers the engine's clock from the system time, formatting today's date and time in the default
 * QLocale's short forms.
 */
#include "qt/DesktopClock.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace canvora::gui {

float DesktopClock::secondsSinceMidnight() { return secondsSinceMidnightAt(std::chrono::system_clock::now()); }

std::string DesktopClock::shortDate()
{
  return QLocale().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

std::string DesktopClock::shortTime()
{
  return QLocale().toString(QTime::currentTime(), QLocale::ShortFormat).toStdString();
}

}  // namespace canvora::gui
