#pragma once

#include "globals/AppConfig.h"

#include <QDateTime>
#include <QString>

class LogProcess;
class SyncProcess;

/// The guide's date texts and HTML clean-up, the synchronisation throttle and the two app-wide processes.
namespace Utility {

// A stored time reads "yyyy-MM-dd HH:mm:ss". A malformed one gives an empty text or an invalid date.

/// The device's local time now, in the stored form.
QString getNowDateStr();
/// The time now in US Eastern daylight time, in the stored form.
QString getEasternDateString();
/// A stored time in the device's time zone, without its seconds.
QDateTime parseDate(const QString& text);

/// "Wednesday, Oct 19"
QString createPartialDateStr(const QString& date);
/// "Wednesday, Oct 19 from 9:00 AM - 10:30 AM", or the times alone.
QString createFullDateStr(const QString& date, const QString& start, const QString& end,
                          bool includeDate = true, bool uses24HourTime = AppConfig::Uses24HourTime);
/// A US Eastern time in the device's time: "October 19 at 9:00 AM".
QString createLocalTimezoneDateStr(const QString& easternDate,
                                   bool uses24HourTime = AppConfig::Uses24HourTime);
/// "00" to "23" as "1" to "12"; empty for any other text.
QString convert24HourTo12Hour(const QString& hour);

/// Makes the named character references of \a html numeric and drops the line breaks after block tags.
QString convertEntities(const QString& html);

/// Whether ten minutes have passed since the last synchronisation ended.
bool isSyncTime();
void markLocalLastSync();
/// Lets the next synchronisation run at once.
void resetLocalLastSync();

// Null until the root screen has registered them.
void setSyncProcess(SyncProcess* process);
SyncProcess* getSyncProcess();
void setLogProcess(LogProcess* process);
LogProcess* getLogProcess();

} // namespace Utility
