// SPDX-License-Identifier: GPL-3.0-or-later
// The copying half of a job on its own threads: folders copied in the order
// handed over, a large folder by several copiers at once, progress exactly
// once per file and in order, a cancel taking effect between folders, and an
// error that stops the copying reaching the caller.

#include "problem_texts.h"
#include "organizer.h"
#include "worker_copy.h"

#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <numeric>

namespace fs = std::filesystem;
using worker::detail::CopyPipeline;

namespace {

Path temp_path(const QTemporaryDir& dir)
{
    return Path(dir.path().toStdString());
}

// `count` files in `folder`, planned in the "original" style.
organizer::Plan make_folder(const Path& folder, int count)
{
    fs::create_directories(folder);
    std::vector<Path> files;
    for (int i = 0; i < count; ++i) {
        files.push_back(folder / ("f" + std::to_string(1000 + i) + ".jpg"));
        std::ofstream(files.back()) << "photo " << i;
    }
    return organizer::build_plan(files, organizer::NAME_STYLE_ORIGINAL);
}

std::vector<int> one_to(int n)
{
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

} // namespace

class TestWorkerCopy : public QObject {
    Q_OBJECT
private slots:
    void copies_every_folder_in_order_data();
    void copies_every_folder_in_order();
    void cancel_stops_between_folders();
    void error_reaches_the_caller();
};

void TestWorkerCopy::copies_every_folder_in_order_data()
{
    QTest::addColumn<int>("big");
    QTest::newRow("one copier per folder") << 20;
    QTest::newRow("a folder shared by several copiers") << 300;
}

// Files missing by the time they are copied fail on their own; their problem
// lines keep the plan's order however the folder was shared out.
void TestWorkerCopy::copies_every_folder_in_order()
{
    QFETCH(int, big);
    QTemporaryDir dir;
    const Path root = temp_path(dir);
    std::vector<organizer::Plan> plans
        = {make_folder(root / "a", big), make_folder(root / "b", 3), make_folder(root / "c", big / 2)};
    QStringList missing;
    for (std::size_t i = 5; i < plans[0].size(); i += 37) {
        fs::remove(plans[0][i].source);
        missing << QString::fromStdString(plans[0][i].source.filename().string()) + QStringLiteral(": ");
    }

    const std::atomic<bool> cancelled{false};
    CopyPipeline copier(true, cancelled);
    const char* names[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < plans.size(); ++i)
        copier.push(root / "out" / names[i], plans[i], i + 1 == plans.size());
    std::vector<int> seen;
    const auto results = copier.finish([&](int n) { seen.push_back(n); });

    const int total = big + 3 + big / 2;
    QCOMPARE(seen, one_to(total));
    QCOMPARE(results.size(), plans.size());
    QCOMPARE(results[0].processed, big - int(missing.size()));
    QCOMPARE(results[0].skipped, int(missing.size()));
    QCOMPARE(results[0].problems.size(), missing.size());
    for (qsizetype i = 0; i < missing.size(); ++i)
        QVERIFY2(problem_texts::line(results[0].problems[i]).startsWith(missing[i]), qPrintable(problem_texts::line(results[0].problems[i])));
    QCOMPARE(results[1].processed, 3);
    QCOMPARE(results[2].processed, big / 2);
    for (std::size_t i = 0; i < plans.size(); ++i)
        for (const organizer::Item& item : plans[i])
            QCOMPARE(fs::exists(root / "out" / names[i] / item.new_name.toStdString()), fs::exists(item.source));
}

void TestWorkerCopy::cancel_stops_between_folders()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir);
    std::atomic<bool> cancelled{false};
    CopyPipeline copier(false, cancelled);
    copier.push(root / "out" / "a", make_folder(root / "a", 200), false);
    cancelled.store(true); // while the first folder is being copied, or before it starts
    copier.push(root / "out" / "b", make_folder(root / "b", 5), true);
    std::vector<int> seen;
    const auto results = copier.finish([&](int n) { seen.push_back(n); });
    QCOMPARE(results.size(), std::size_t(1));
    QCOMPARE(results[0].processed, 200);
    QCOMPARE(seen, one_to(200));
    QVERIFY(!fs::exists(root / "out" / "b"));
}

void TestWorkerCopy::error_reaches_the_caller()
{
    QTemporaryDir dir;
    const Path root = temp_path(dir);
    fs::create_directories(root / "out");
    std::ofstream(root / "out" / "b") << "a file where the folder goes";
    const std::atomic<bool> cancelled{false};
    CopyPipeline copier(false, cancelled);
    copier.push(root / "out" / "a", make_folder(root / "a", 4), false);
    copier.push(root / "out" / "b", make_folder(root / "b", 4), false);
    copier.push(root / "out" / "c", make_folder(root / "c", 4), true);
    std::vector<int> seen;
    try {
        copier.finish([&](int n) { seen.push_back(n); });
        QFAIL("no error");
    } catch (const organizer::FileError& error) {
        QVERIFY2(problem_texts::line(error.problem()).contains(QStringLiteral("out/b")), qPrintable(problem_texts::line(error.problem())));
    }
    QVERIFY(copier.failed());
    QCOMPARE(seen, one_to(4));
    QVERIFY(fs::exists(root / "out" / "a" / "0004_f1003.jpg"));
    QVERIFY(!fs::exists(root / "out" / "c"));
}

QTEST_GUILESS_MAIN(TestWorkerCopy)
#include "tst_worker_copy.moc"
