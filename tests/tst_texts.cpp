// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences that count or explain, from plain values alone: counts with
// their nouns, the summary above the button and the report after an undo.

#include "texts.h"

#include <QTest>

using texts::UndoFolder;

Q_DECLARE_METATYPE(std::vector<UndoFolder>)

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void summary_data();
    void summary();
    void undo_report_data();
    void undo_report();
};

void TestTexts::counts_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << 0 << "0 photos";
    QTest::newRow("one") << 1 << "1 photo";
    QTest::newRow("below a thousand") << 999 << "999 photos";
    QTest::newRow("a thousand") << 1000 << "1,000 photos";
    QTest::newRow("millions") << 1234567 << "1,234,567 photos";
}

void TestTexts::counts()
{
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(texts::count_of(n, "photo", "photos"), expected);
}

void TestTexts::summary_data()
{
    QTest::addColumn<int>("media");
    QTest::addColumn<int>("companions");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one") << 1 << 0 << "The <b>1</b> photo or video will be put in order.";
    QTest::newRow("many") << 1234 << 0 << "All <b>1,234</b> photos and videos will be put in order.";
    QTest::newRow("one with its companion")
        << 1 << 1 << "The <b>1</b> photo or video will be put in order, and its companion file comes along.";
    QTest::newRow("one with several")
        << 1 << 3 << "The <b>1</b> photo or video will be put in order, and its 3 companion files come along.";
    QTest::newRow("many with one")
        << 5 << 1 << "All <b>5</b> photos and videos will be put in order, and 1 companion file comes along.";
    QTest::newRow("many with many") << 5 << 2120
                                    << "All <b>5</b> photos and videos will be put in order, and their 2,120 "
                                       "companion files come along.";
}

void TestTexts::summary()
{
    QFETCH(int, media);
    QFETCH(int, companions);
    QFETCH(QString, expected);
    QCOMPARE(texts::summary(media, companions), expected);
}

void TestTexts::undo_report_data()
{
    QTest::addColumn<std::vector<UndoFolder>>("folders");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one folder, one photo") << std::vector<UndoFolder>{{"Trip", 1, 0, 0, {}}}
                                           << "1 photo put back the way it was.";
    QTest::newRow("one folder, many photos") << std::vector<UndoFolder>{{"Trip", 3120, 4, 0, {}}}
                                             << "3,120 photos put back the way they were.";
    QTest::newRow("several folders, one changed since")
        << std::vector<UndoFolder>{{"Trip", 3, 0, 0, {}}, {"Trip/Day 1", 0, 0, 0, {}}, {"Trip/Day 2", 1, 0, 0, {}}}
        << "4 photos put back the way they were.\n\n"
           "Trip: 3 photos put back\nTrip/Day 1: nothing to put back\nTrip/Day 2: 1 photo put back";
    QTest::newRow("some could not be") << std::vector<UndoFolder>{{"Trip", 5, 0, 2, {"Could not rename a", "b"}}}
                                       << "5 photos put back the way they were.\n\n"
                                          "Trip: 5 photos put back, 2 could not be\n\nCould not rename a\nb";
    QTest::newRow("only companions") << std::vector<UndoFolder>{{"Trip", 0, 2, 0, {}}}
                                     << "Only companion files were put back: 2 files.";
    QTest::newRow("nothing, with a reason") << std::vector<UndoFolder>{{"Trip", 0, 0, 0, {"Trip: Permission denied"}}}
                                            << "Nothing could be put back.\n\nTrip: Permission denied";
    QTest::newRow("one folder changed since")
        << std::vector<UndoFolder>{{"Trip", 0, 0, 0, {}}}
        << "Nothing to put back — the folder has already been changed since.";
    QTest::newRow("every folder changed since")
        << std::vector<UndoFolder>{{"Trip", 0, 0, 0, {}}, {"Trip/Day 1", 0, 0, 0, {}}}
        << "Nothing to put back — the folders have already been changed since.\n\n"
           "Trip: nothing to put back\nTrip/Day 1: nothing to put back";
}

void TestTexts::undo_report()
{
    QFETCH(std::vector<UndoFolder>, folders);
    QFETCH(QString, expected);
    QCOMPARE(texts::undo_report(folders), expected);
}

QTEST_APPLESS_MAIN(TestTexts)
#include "tst_texts.moc"
