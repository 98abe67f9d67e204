// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/links.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "frame/programprofile.h"

namespace web {

namespace {

// Unicode code points of the Windows-1252 bytes 0x80..0x9F. The five bytes the code page leaves
// undefined map to the C1 control of the same value, as the system's own conversion does.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Windows-1252 code of a character, or '?' when the code page has none.
unsigned windows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    const auto it = std::find(kHighControls.begin(), kHighControls.end(), c);
    if (it != kHighControls.end()) return 0x80 + static_cast<unsigned>(it - kHighControls.begin());
    return '?';
}

// Only ASCII characters are kept: a character beyond U+FFFF must never be matched by its low 16 bits.
// "+" is not kept: form decoders read it as a space, so "A+B" would arrive as "A B".
bool keptAlways(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return c < 0x80 && QStringView(u".-_'(!*),$\"").contains(QChar(static_cast<char16_t>(c)));
}

// The server address as links start with it: no surrounding blanks and no trailing "/", which would
// double the slash before the path.
QString base(const QString& server) {
    QString s = server.trimmed();
    while (s.endsWith(u'/'))
        s.chop(1);
    return s;
}

QString joined(const QStringList& parts) {
    return parts.join(u'&');
}

}  // namespace

QString EscapeForURL(const QString& text, bool keepPathCharacters) {
    QString out;
    out.reserve(text.size() * 3);
    for (const char32_t c : text.toUcs4()) {
        if (keptAlways(c) || (keepPathCharacters && (c == '@' || c == '/' || c == '~'))) {
            out += QChar(static_cast<char16_t>(c));
        } else {
            // Always two digits: "%9" followed by a hex digit would read as another byte.
            out += u'%' + QStringLiteral("%1").arg(windows1252(c), 2, 16, QChar(u'0')).toUpper();
        }
    }
    return out;
}

QString CacheBreaker(const RandomSource& random) {
    const double r = random();
    // A source that strays outside [0, 1) still gives a number in range.
    const int n = std::clamp(static_cast<int>(std::floor(r * 1000.0)), 0, 999);
    return u'&' + frame::kCacheField + u'=' + QString::number(n);
}

namespace {

// The locale's morning or afternoon designator where the link's code page can carry it. Otherwise
// (Chinese, Arabic, Greek...) it would arrive as "??", which the server reads as the morning, so
// "AM" or "PM" is sent; also for a locale without a designator, which the server cannot read at all.
QString designator(bool afternoon, const QLocale& locale) {
    const QString text = afternoon ? locale.pmText() : locale.amText();
    const QList<uint> chars = text.toUcs4();
    const bool writable = !text.trimmed().isEmpty() && std::all_of(chars.cbegin(), chars.cend(), [](uint c) {
        return c == '?' || windows1252(c) != '?';
    });
    if (writable) return text;
    return afternoon ? QStringLiteral("PM") : QStringLiteral("AM");
}

}  // namespace

QString TwelveHourDate(const QDateTime& date, const QLocale& locale) {
    const QTime t = date.time();
    const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); };
    return two(date.date().day()) + u'/' + two(date.date().month()) + u'/' + two(date.date().year() % 100) +
           u' ' + two(hour12) + u':' + two(t.minute()) + u':' + two(t.second()) + u' ' +
           designator(t.hour() >= 12, locale);
}

QString RecordFields(frame::Program program, int k, const UploadRecord& record, const QLocale& locale) {
    const frame::LinkFormat& link = frame::Profile(program).link;
    const auto field = [&](const QString& name, const QString& value) {
        return link.Field(name, k) + u'=' + value;
    };
    QStringList fields{field(link.nameField, EscapeForURL(record.Name, false)),
                       field(link.scoreField, QString::number(record.Score)),
                       field(link.startField, QString::number(record.StartLevel)),
                       field(link.endField, QString::number(record.EndLevel))};
    switch (link.date) {
        case frame::LinkDate::None:
            break;
        case frame::LinkDate::TwelveHour:
            fields << field(link.dateField, EscapeForURL(TwelveHourDate(record.Date, locale), true));
            break;
        case frame::LinkDate::Iso:
            fields << field(link.dateField,
                            EscapeForURL(record.Date.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), true));
            break;
    }
    fields << field(link.chkField, QString::number(record.ChkSum));
    return joined(fields);
}

QString UploadLink(frame::Program program, const QString& server, const QString& playerURL, int list,
                   const QList<UploadRecord>& records, bool many, const RandomSource& random,
                   const QLocale& locale) {
    const frame::ProgramProfile& profile = frame::Profile(program);
    const frame::LinkFormat& link = profile.link;
    qsizetype sent = std::min<qsizetype>(1, records.size());
    if (many)
        sent = link.countIsSent ? records.size() : std::min<qsizetype>(link.manyRecords, records.size());
    QStringList parts;
    for (const frame::LinkPart part : link.uploadOrder) {
        switch (part) {
            case frame::LinkPart::Address:
                parts << frame::kAddressField + u'=' + EscapeForURL(playerURL, true);
                break;
            case frame::LinkPart::Version:
                if (!link.version.isEmpty()) parts << frame::kVersionField + u'=' + link.version;
                break;
            case frame::LinkPart::Mode:
                if (!link.modeField.isEmpty()) parts << link.modeField + u'=' + profile.List(list).modeValue;
                break;
            case frame::LinkPart::Count: {
                if (link.countField.isEmpty()) break;
                const qsizetype count = !many ? 1 : link.countIsSent ? sent : link.manyRecords;
                parts << link.countField + u'=' + QString::number(count);
                break;
            }
            case frame::LinkPart::Records: {
                QStringList fields;
                for (qsizetype k = 1; k <= sent; ++k)
                    fields << RecordFields(program, static_cast<int>(k), records.at(k - 1), locale);
                parts << joined(fields);
                break;
            }
            case frame::LinkPart::CacheBreaker:
                parts << CacheBreaker(random).mid(1);
                break;
        }
    }
    return base(server) + u'/' + link.folder + u'/' + frame::kUploadPage + u'?' + joined(parts);
}

QString ListQuery(int period, int count) {
    const int p = period >= 0 && period < static_cast<int>(frame::kPeriodNames.size()) ? period : 3;
    return frame::kPeriodField + u'=' + frame::kPeriodNames.at(static_cast<size_t>(p)) + u'&' +
           frame::kListSizeField + u'=' + (count == 0 ? QStringLiteral("10") : QStringLiteral("100"));
}

QString GlobalLink(frame::Program program, const QString& server, int list, int period, int count,
                   const RandomSource& random) {
    const frame::ProgramProfile& profile = frame::Profile(program);
    const frame::LinkFormat& link = profile.link;
    QStringList parts;
    if (!link.listModeField.isEmpty()) parts << link.listModeField + u'=' + profile.List(list).modeValue;
    if (link.periodAndSize) parts << ListQuery(period, count);
    if (link.listCacheBreaker) parts << CacheBreaker(random).mid(1);
    return base(server) + u'/' + link.folder + u'/' + frame::kListPage +
           (parts.isEmpty() ? QString() : u'?' + joined(parts));
}

}  // namespace web
