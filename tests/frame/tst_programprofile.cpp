// SPDX-License-Identifier: GPL-3.0-or-later
// What shared code takes for granted when it reads a program's profile instead of asking which program
// it serves: one table over the programs.
#include <QSet>
#include <QtTest>

#include "frame/programprofile.h"
#include "support/testmain.h"

using frame::Program;

Q_DECLARE_METATYPE(frame::Program)

class TestProgramProfile : public QObject {
    Q_OBJECT
  private slots:
    void profile_data() {
        QTest::addColumn<Program>("program");
        for (const Program program : frame::kPrograms)
            QTest::newRow(frame::ProgramName(program).toLatin1().constData()) << program;
    }

    // Each profile is its own program's, and its lists are the ones its tables keep.
    void profile() {
        QFETCH(Program, program);
        const frame::ProgramProfile& p = frame::Profile(program);
        QCOMPARE(p.program, program);
        QCOMPARE(p.scores.program, program);
        QCOMPARE(&frame::ScorePolicy::For(program), &p.scores);
        QVERIFY(!p.name.isEmpty());
        QCOMPARE(p.lists.size(), p.scores.listCount);
        QVERIFY(p.checksum.salt != 0);
    }

    void linkFormat_data() { profile_data(); }
    // The link format names every field a record needs, picks a list wherever there are several, and
    // numbers its records wherever an upload can carry more than one.
    void linkFormat() {
        QFETCH(Program, program);
        const frame::ProgramProfile& p = frame::Profile(program);
        const frame::LinkFormat& link = p.link;
        for (const QString& field :
             {link.nameField, link.scoreField, link.startField, link.endField, link.chkField})
            QVERIFY(!field.isEmpty());
        QCOMPARE(link.dateField.isEmpty(), link.date == frame::LinkDate::None);
        QCOMPARE(!link.modeField.isEmpty(), p.lists.size() > 1);
        if (!link.modeField.isEmpty()) {
            QSet<QString> values;
            for (const frame::ListFacts& list : p.lists)
                values << list.modeValue;
            QCOMPARE(values.size(), p.lists.size());
            QVERIFY(!values.contains(QString()));
        }
        QCOMPARE(!link.countField.isEmpty(), link.numbered);
        QCOMPARE(link.manyRecords > 1, link.numbered);
        for (const frame::LinkPart part :
             {frame::LinkPart::Address, frame::LinkPart::Records, frame::LinkPart::CacheBreaker})
            QCOMPARE(link.uploadOrder.count(part), 1);
        QCOMPARE(link.Field(link.nameField, 2), link.numbered ? link.nameField + u'2' : link.nameField);
    }

    // The server keeps every list under its own name and every program under its own folder; the
    // programs' order is their number (the options table's bits and the recordings' program byte).
    void distinct() {
        QSet<QString> folders, ids, names;
        int lists = 0;
        for (int i = 0; i < static_cast<int>(frame::kPrograms.size()); ++i) {
            const Program program = frame::kPrograms.at(static_cast<size_t>(i));
            QCOMPARE(static_cast<int>(program), i);
            const frame::ProgramProfile& p = frame::Profile(program);
            folders << p.link.folder;
            names << p.name;
            for (const frame::ListFacts& list : p.lists) {
                ids << list.id;
                ++lists;
            }
        }
        QCOMPARE(folders.size(), static_cast<int>(frame::kPrograms.size()));
        QCOMPARE(names.size(), static_cast<int>(frame::kPrograms.size()));
        QCOMPARE(ids.size(), lists);
    }
};

ARCADE_TEST_GUILESS_MAIN(TestProgramProfile)
#include "tst_programprofile.moc"
