// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <array>

// The score server's link format: the one definition that the games build their upload and list links
// from and that the server reads them with.
namespace frame {

// Pages under a program's folder on the server ("<server>/<folder>/<page>").
inline const QString kUploadPage = QStringLiteral("UploadScores.asp");
inline const QString kReplayPage = QStringLiteral("UploadReplay.asp");
inline const QString kListPage = QStringLiteral("scores.asp");

// Fields every upload link may carry besides the records.
inline const QString kAddressField = QStringLiteral("URL");  // the player's web or e-mail address
inline const QString kVersionField = QStringLiteral("Ver");  // the sending program's version text
inline const QString kCacheField = QStringLiteral("Dummy");  // a random number against browser caches

// A list page's period and size fields, and the period names in the order of the global list's choice.
inline const QString kPeriodField = QStringLiteral("Period");
inline const QString kListSizeField = QStringLiteral("Scores");
inline const std::array<QString, 4> kPeriodNames = {QStringLiteral("Day"), QStringLiteral("Week"),
                                                    QStringLiteral("Month"), QStringLiteral("Alltime")};

// How a record's date travels.
enum class LinkDate {
    None,        // no date field
    TwelveHour,  // "dd/mm/yy hh:mm:ss" and the locale's morning or afternoon designator
    Iso,         // yyyy-MM-ddTHH:mm:ss, as the records store it
};

// The parts of an upload link's query, in the order a program writes them.
enum class LinkPart { Address, Version, Mode, Count, Records, CacheBreaker };

struct LinkFormat {
    QString folder;  // the program's folder in the server's paths
    // A record's fields. In a numbered link each name carries the record's number (1 for a link of one).
    QString nameField;
    QString scoreField;
    QString startField;
    QString endField;
    QString dateField;  // empty: the records travel without a date
    QString chkField;
    bool numbered = false;
    LinkDate date = LinkDate::None;
    // How many records follow; empty: always one record, no count.
    QString countField;
    int manyRecords = 1;       // the count of an upload of the best records of a list
    bool countIsSent = false;  // the count says how many were sent, not manyRecords
    QString modeField;         // the list an upload goes to (its value the list's modeValue); empty: one list
    QString version;           // sent in kVersionField; empty: no version field
    QList<LinkPart> uploadOrder;
    // List pages: the field that picks the list (values as in uploads), whether the page takes a
    // period and a size, and whether the link carries the cache breaker.
    QString listModeField;
    bool periodAndSize = false;
    bool listCacheBreaker = false;

    // The name of a record's field for record number k.
    QString Field(const QString& base, int k) const { return numbered ? base + QString::number(k) : base; }
};

}  // namespace frame
