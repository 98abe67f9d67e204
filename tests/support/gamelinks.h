// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/links.h"

// Each program's links under the names the tests and benchmarks have long called them by: one line each
// over the shared builder, which takes the program's link format from its profile.
namespace web {

inline QString ZephlonCommandString(int k, const UploadRecord& record, bool addNumber) {
    return RecordFields(frame::Program::Zephlon, addNumber ? k : 1, record);
}
inline QString QuadrelleCommandString(int k, const UploadRecord& record, bool addNumber,
                                      const QLocale& locale = QLocale::system()) {
    return RecordFields(frame::Program::Quadrelle, addNumber ? k : 1, record, locale);
}
inline QString VantorelCommandString(const UploadRecord& record) {
    return RecordFields(frame::Program::Vantorel, 1, record);
}
inline QString QuadrelleDate(const QDateTime& date, const QLocale& locale = QLocale::system()) {
    return TwelveHourDate(date, locale);
}
inline QString ZephlonUploadHiScoreLink(const QString& server, const QString& playerURL, bool puzzle,
                                        const UploadRecord& record, const RandomSource& random) {
    return UploadLink(frame::Program::Zephlon, server, playerURL, puzzle ? 1 : 0, {record}, false, random);
}
// The first three records of a list, numbered 1 to 3.
inline QString ZephlonUploadHiScoresLink(const QString& server, const QString& playerURL, bool puzzle,
                                         const QList<UploadRecord>& list, const RandomSource& random) {
    return UploadLink(frame::Program::Zephlon, server, playerURL, puzzle ? 1 : 0, list, true, random);
}
inline QString QuadrelleUploadHiScoreLink(const QString& server, const QString& playerURL,
                                          const UploadRecord& record, const RandomSource& random,
                                          const QLocale& locale = QLocale::system()) {
    return UploadLink(frame::Program::Quadrelle, server, playerURL, 0, {record}, false, random, locale);
}
// All records of the list (ten), numbered from 1.
inline QString QuadrelleUploadHiScoresLink(const QString& server, const QString& playerURL,
                                           const QList<UploadRecord>& list, const RandomSource& random,
                                           const QLocale& locale = QLocale::system()) {
    return UploadLink(frame::Program::Quadrelle, server, playerURL, 0, list, true, random, locale);
}
inline QString VantorelUploadLink(const QString& server, const QString& playerURL, const UploadRecord& record,
                                  const RandomSource& random) {
    return UploadLink(frame::Program::Vantorel, server, playerURL, 0, {record}, false, random);
}
inline QString ZephlonGlobalLink(const QString& server, bool puzzle) {
    return GlobalLink(frame::Program::Zephlon, server, puzzle ? 1 : 0, 0, 0, [] { return 0.0; });
}
inline QString QuadrelleQuery(int period, int count) {
    return ListQuery(period, count);
}
inline QString QuadrelleGlobalLink(const QString& server, int period, int count, const RandomSource& random) {
    return GlobalLink(frame::Program::Quadrelle, server, 0, period, count, random);
}
inline QString VantorelGlobalLink(const QString& server) {
    return GlobalLink(frame::Program::Vantorel, server, 0, 0, 0, [] { return 0.0; });
}

}  // namespace web
