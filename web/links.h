// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <cstdint>
#include <functional>

#include "frame/program.h"
#include "frame/random.h"

// Links that carry local high-score records to the score server, and the links of its global lists.
// Everything here is plain text building: no widgets, no network.
namespace web {

// Uniform random value in [0, 1): the program's generator, injected so links are reproducible in tests.
using RandomSource = frame::RandomSource;

// The values of one high-score record as the links send them.
struct UploadRecord {
    QString Name;
    int32_t Score = 0;
    int16_t StartLevel = 1;
    int16_t EndLevel = 1;
    QDateTime Date;
    int32_t ChkSum = 0;
};

// Query escaping: letters, digits and . - _ ' ( ! * ) , $ " stay; with keepPathCharacters also
// @ / ~; everything else becomes "%" and its Windows-1252 code in two upper-case hex digits (space
// %20, tab %09: a single digit followed by a hex digit would be read as another byte; "+" %2B, which
// decoders of forms would read as a space). A character that Windows-1252 cannot represent is sent as
// "?" (%3F), the way an 8-bit conversion substitutes it; one "?" per character, also outside the BMP.
QString EscapeForURL(const QString& text, bool keepPathCharacters);

// "&Dummy=" and a whole number 0..999 drawn from random, so a browser never answers from its cache.
QString CacheBreaker(const RandomSource& random);

// "dd/mm/yy hh:mm:ss" on the 12-hour clock followed by the locale's morning or afternoon designator,
// or "AM"/"PM" where Windows-1252 cannot write that designator.
QString TwelveHourDate(const QDateTime& date, const QLocale& locale = QLocale::system());

// The fields of record number k in the program's link format (frame::LinkFormat). Every name and date
// is escaped, so a name with "&", "#" or "=" can neither cut nor forge a query parameter; an ordinary
// name decodes to the same text on the server either way. An unnumbered record of a numbered format is
// number 1.
QString RecordFields(frame::Program program, int k, const UploadRecord& record,
                     const QLocale& locale = QLocale::system());

// The upload link of a program. server is the WebServer setting (no scheme), playerURL the player's
// address, list the list the records come from. many: the best records of the list, as many as the
// format sends (its count); otherwise the first record alone.
QString UploadLink(frame::Program program, const QString& server, const QString& playerURL, int list,
                   const QList<UploadRecord>& records, bool many, const RandomSource& random,
                   const QLocale& locale = QLocale::system());

// "Period=..&Scores=..": period index of the global list's period choice (0 day, 1 week, 2 month,
// other all time) and count index of its size choice (0 top ten, other top hundred).
QString ListQuery(int period, int count);

// A global list page: list picks it where the program has several, period and count where the page
// takes them (see ListQuery).
QString GlobalLink(frame::Program program, const QString& server, int list, int period, int count,
                   const RandomSource& random);

// The maker's web site, opened from the credit labels.
inline const QString kMakerSite = QStringLiteral("https://www.example.org/quillbyte");

}  // namespace web
