// SPDX-License-Identifier: GPL-3.0-or-later
// The link format from both ends: what the games build, the server reads back as the same records,
// lists and pages.
#include <QtTest>

#include "frame/programprofile.h"
#include "scoreserver/requests.h"
#include "support/testmain.h"
#include "web/links.h"

using frame::Program;

Q_DECLARE_METATYPE(frame::Program)

namespace {

const QString kServer = QStringLiteral("scores.example.org/arcade/");
const QString kPlayer = QStringLiteral("https://example.org/~me & you");
// The server's clock: after every record's date.
const QDateTime kNow(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

double fixedDraw() {
    return 0.25;
}

// A record of the list sealed with the program's own checksum; dates to the second, as tables keep them.
web::UploadRecord Sealed(Program program, int list, const QString& name, int32_t score, int day) {
    scores::HighScoreRecord r{name, score, 2, 5, QDateTime(QDate(2026, 3, day), QTime(15, 4, 9), Qt::UTC), 0};
    r.ChkSum = scores::ChkSumOf(program, list, r);
    return {r.Name, r.Score, r.StartLevel, r.EndLevel, r.Date, r.ChkSum};
}

scoreserver::Query QueryOf(const QString& link) {
    const qsizetype mark = link.indexOf(u'?');
    return scoreserver::ParseQuery(link.sliced(mark + 1).toLatin1());
}

}  // namespace

class TestLinkFormat : public QObject {
    Q_OBJECT
  private slots:
    void upload_data() {
        QTest::addColumn<Program>("program");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("arrives");  // what the name becomes in Windows-1252
        const QList<QPair<QString, QString>> names = {
            {QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee")},
            {QStringLiteral("A&B=C#1+2"), QStringLiteral("A&B=C#1+2")},
            {QStringLiteral("100% %41"), QStringLiteral("100% %41")},
            {QStringLiteral("Zoë Ærø €"), QStringLiteral("Zoë Ærø €")},
            {QStringLiteral("名前 \U0001F600"), QStringLiteral("?? ?")},
            {QString(), QString()},
        };
        for (const Program program : frame::kPrograms) {
            for (int list = 0; list < frame::Profile(program).lists.size(); ++list) {
                for (const auto& [name, arrives] : names) {
                    const QByteArray row = frame::ProgramName(program).toLatin1() + ' ' +
                                           QByteArray::number(list) + " '" + name.toUtf8() + '\'';
                    QTest::newRow(row.constData()) << program << list << name << arrives;
                }
            }
        }
    }
    void upload() {
        QFETCH(Program, program);
        QFETCH(int, list);
        QFETCH(QString, name);
        QFETCH(QString, arrives);
        const frame::LinkFormat& format = frame::Profile(program).link;
        const web::UploadRecord sent = Sealed(program, list, arrives, 4711, 7);
        web::UploadRecord typed = sent;
        typed.Name = name;
        const QString link =
            web::UploadLink(program, kServer, kPlayer, list, {typed}, false, fixedDraw, QLocale::c());
        QVERIFY(link.startsWith(QStringLiteral("scores.example.org/arcade/") + format.folder + u'/' +
                                frame::kUploadPage + u'?'));

        const scoreserver::Upload upload = scoreserver::DecodeUpload(program, QueryOf(link), kNow);
        QCOMPARE(upload.error, QString());
        QCOMPARE(upload.list.program, program);
        QCOMPARE(upload.list.list, list);
        QCOMPARE(upload.url, kPlayer);
        QCOMPARE(upload.version, format.version);
        QCOMPARE(upload.entries.size(), 1);
        const scoreserver::UploadEntry& entry = upload.entries.first();
        QCOMPARE(entry.reason, QString());
        QCOMPARE(entry.outcome, scoreserver::Outcome::Pending);
        QCOMPARE(entry.record.Name, arrives);
        QCOMPARE(entry.record.Score, sent.Score);
        QCOMPARE(entry.record.StartLevel, sent.StartLevel);
        QCOMPARE(entry.record.EndLevel, sent.EndLevel);
        QCOMPARE(entry.record.ChkSum, sent.ChkSum);
        QCOMPARE(entry.hasDate, format.date != frame::LinkDate::None);
        if (entry.hasDate) QCOMPARE(entry.record.Date, sent.Date);
    }

    // The best records of a list in one link: as many as the format sends, each numbered and read back.
    void uploadMany_data() {
        QTest::addColumn<Program>("program");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("expected");
        QTest::newRow("Zephlon Original, the best three") << Program::Zephlon << 0 << 3;
        QTest::newRow("Zephlon Puzzle, the best three") << Program::Zephlon << 1 << 3;
        QTest::newRow("Quadrelle, all ten") << Program::Quadrelle << 0 << 10;
        QTest::newRow("Vantorel, one record only") << Program::Vantorel << 0 << 1;
    }
    void uploadMany() {
        QFETCH(Program, program);
        QFETCH(int, list);
        QFETCH(int, expected);
        QList<web::UploadRecord> records;
        for (int k = 1; k <= 10; ++k)
            records << Sealed(program, list, QStringLiteral("P&%1").arg(k), 1000 - k, k);
        const QString link =
            web::UploadLink(program, kServer, kPlayer, list, records, true, fixedDraw, QLocale::c());
        const scoreserver::Upload upload = scoreserver::DecodeUpload(program, QueryOf(link), kNow);
        QCOMPARE(upload.error, QString());
        QCOMPARE(upload.list.list, list);
        QCOMPARE(upload.entries.size(), expected);
        for (int k = 0; k < expected; ++k) {
            QCOMPARE(upload.entries.at(k).outcome, scoreserver::Outcome::Pending);
            QCOMPARE(upload.entries.at(k).record.Name, records.at(k).Name);
            QCOMPARE(upload.entries.at(k).record.Score, records.at(k).Score);
        }
    }

    // A global list link opens the list, period and size it names.
    void listPage_data() {
        QTest::addColumn<Program>("program");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expectedPeriod");
        QTest::addColumn<int>("expectedCount");
        const int all = static_cast<int>(scoreserver::Period::Alltime);
        QTest::newRow("Zephlon Original") << Program::Zephlon << 0 << 0 << 0 << all << 100;
        QTest::newRow("Zephlon Puzzle") << Program::Zephlon << 1 << 0 << 0 << all << 100;
        QTest::newRow("Quadrelle today's ten") << Program::Quadrelle << 0 << 0 << 0 << 0 << 10;
        QTest::newRow("Quadrelle this month's hundred") << Program::Quadrelle << 0 << 2 << 1 << 2 << 100;
        QTest::newRow("Quadrelle all time") << Program::Quadrelle << 0 << 7 << 1 << all << 100;
        QTest::newRow("Vantorel") << Program::Vantorel << 0 << 0 << 0 << all << 100;
    }
    void listPage() {
        QFETCH(Program, program);
        QFETCH(int, list);
        QFETCH(int, period);
        QFETCH(int, count);
        QFETCH(int, expectedPeriod);
        QFETCH(int, expectedCount);
        const QString link = web::GlobalLink(program, kServer, list, period, count, fixedDraw);
        QVERIFY(link.startsWith(QStringLiteral("scores.example.org/arcade/") +
                                frame::Profile(program).link.folder + u'/' + frame::kListPage));
        const scoreserver::ListRequest request =
            scoreserver::DecodeListRequest(program, QueryOf(link.contains(u'?') ? link : link + u'?'), kNow);
        QCOMPARE(request.error, QString());
        QCOMPARE(request.list.list, list);
        QCOMPARE(static_cast<int>(request.period), expectedPeriod);
        QCOMPARE(request.count, expectedCount);
    }
};

ARCADE_TEST_GUILESS_MAIN(TestLinkFormat)
#include "tst_linkformat.moc"
