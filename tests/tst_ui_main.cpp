// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven as a user would: drops, the nested-folder question,
// runs through the real worker, the done page, undo and closing mid-run.
// Message boxes are answered through the window's hook; widgets are found by
// their object names.

#include "english.h"
#include "problem_texts.h"
#include "config.h"
#include "cut_off_rename.h"
#include "immutable.h"
#include "journal.h"
#include "platform_fs.h"
#include "elided_label.h"
#include "folder_icon.h"
#include "intake_panel.h"
#include "progress_panel.h"
#include "style.h"
#include "survey.h"
#include "texts.h"
#include "ui_main.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <initializer_list>
#include <QFileDialog>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;
using worker::Outcome;

namespace {

const int LONG_WAIT = 120000; // a run or an undo of a few thousand files; only a stuck job comes near it
const QString CAMERA = QStringLiteral(SORVANE_TESTDATA "/camera");
const QStringList JPEGS{"Apple.jpg",   "Canon.jpg",  "FujiFilm.jpg", "GoPro.jpg",  "Kodak.jpg",
                        "Motorola.jpg", "NikonD70.jpg", "Olympus.jpg", "Panasonic.jpg", "Pentax.jpg",
                        "Sigma.jpg",   "Sony.jpg",   "InfiRay.jpg"};

// What a message box showed, seen from the test.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    QWidget* parent = nullptr;
    bool modal = false;
};

// Marks every text that goes through the translator, so that a text shown
// without it stands out: one a translator would never see.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return QStringLiteral("⟦") + QString::fromUtf8(source) + QStringLiteral("⟧");
    }
    bool isEmpty() const override { return false; }
};

// The texts of the visible widgets under `top` that were not translated, as
// "objectName field: text". `theirs` are object names with a field ("text",
// "name", "description", "tip") whose text comes from the folder or from the
// sentence modules, which are checked on their own.
QStringList untranslated(const QWidget* top, const QSet<QString>& theirs)
{
    QStringList out;
    QList<const QWidget*> widgets{top};
    for (const QWidget* w : top->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (!w->isVisibleTo(top->window()) && w != top)
            continue;
        QList<std::pair<QString, QString>> fields{{"name", w->accessibleName()},
                                                  {"description", w->accessibleDescription()},
                                                  {"tip", w->toolTip()}};
        if (const auto* label = qobject_cast<const QLabel*>(w))
            fields.append({"text", label->text()});
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            fields.append({"text", button->text()});
        for (const auto& [field, text] : fields)
            if (!text.isEmpty() && !text.contains(QStringLiteral("⟦")) && !theirs.contains(w->objectName() + ' ' + field))
                out << w->objectName() + ' ' + field + ": " + text;
    }
    return out;
}

// Answers every message box the window would open while it lives: `answer`
// when the box has that button, else OK. Records what each box showed.
class BoxAnswerer {
public:
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QList<SeenBox> seen;
    // Run while the box is open, before it is answered (a user who takes their time).
    std::function<void()> before_answer;

    BoxAnswerer()
    {
        MainWindow::set_message_hook([this](QMessageBox& box) {
            QPushButton* def = box.defaultButton();
            seen.append({box.windowTitle(), box.text(), box.icon(), box.standardButtons(),
                         def ? box.standardButton(def) : QMessageBox::NoButton, box.parentWidget(),
                         box.isModal()});
            if (before_answer)
                before_answer();
            if (box.button(answer))
                return answer;
            return box.button(QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::Cancel;
        });
    }
    ~BoxAnswerer() { MainWindow::set_message_hook({}); }
};

Path path_of(const QString& text)
{
    return paths::from_qstring(text);
}

void make_dirs(const QString& folder)
{
    QVERIFY(QDir().mkpath(folder));
}

// Private copies of the camera JPEGs, made once; photos in the test folders
// are hard links to them, which keeps setting up thousands of files cheap.
QString g_photo_source;

// Puts real camera JPEGs into folder under the names prefix0001.jpg, ….
void put_photos(const QString& folder, int count, const QString& prefix = QStringLiteral("IMG_"))
{
    make_dirs(folder);
    for (int i = 0; i < count; ++i) {
        const QString target = QStringLiteral("%1/%2%3.jpg").arg(folder, prefix).arg(i + 1, 4, 10, QChar('0'));
        const QString source = g_photo_source + '/' + JPEGS[i % JPEGS.size()];
        std::error_code error;
        fs::create_hard_link(path_of(source), path_of(target), error);
        if (error)
            QVERIFY2(QFile::copy(source, target), qPrintable(target));
    }
}

// Empty files that count as photos: inspection never opens a file.
void put_names(const QString& folder, int count)
{
    make_dirs(folder);
    for (int i = 0; i < count; ++i) {
        QFile file(QStringLiteral("%1/P%2.jpg").arg(folder).arg(i, 5, 10, QChar('0')));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void put_file(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

QStringList names_in(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QUrl url_of(const QString& path)
{
    return QUrl::fromLocalFile(path);
}

bool send_drag_enter(MainWindow& window, QMimeData& data)
{
    QDragEnterEvent enter(QPoint(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    return enter.isAccepted();
}

// A whole drag: enter, and when the window takes it, the drop.
bool drop_urls(MainWindow& window, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    if (!send_drag_enter(window, data))
        return false;
    QDropEvent drop(QPointF(40, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    return drop.isAccepted();
}

// A widget of the window by its object name, which names it alone.
template <class T>
T* part(MainWindow& window, const char* name)
{
    const QString object_name = QString::fromLatin1(name);
    const QList<T*> found = window.findChildren<T*>(object_name);
    if (found.size() != 1)
        qFatal("%lld widgets named %s", qlonglong(found.size()), name);
    return found.first();
}

// The window's widgets, found by their object names.
struct Ui {
    QStackedWidget* stack;
    QScrollArea* work_scroll;
    QFrame* drop_area;
    QWidget* empty_view;
    QWidget* loaded_view;
    QFrame* nested_panel;
    FolderIcon* drop_icon;
    FolderIcon* loaded_icon;
    ElidedLabel* folder_name;
    QPushButton* choose_button;
    QPushButton* change_button;
    QLabel* folder_count;
    QLabel* nested_question;
    QRadioButton* radio_this;
    QRadioButton* radio_all;
    QLabel* count_this;
    QLabel* count_all;
    QWidget* filler;
    QPushButton* primary_button;
    QFrame* summary_box;
    QLabel* summary_text;
    QFrame* destination_box;
    QRadioButton* radio_copy;
    QRadioButton* radio_place;
    QLabel* place_hint;
    QWidget* options_box;
    QPushButton* options_toggle;
    QFrame* options_panel;
    QComboBox* name_style;
    QLabel* naming_warning;
    QWidget* progress_box;
    QProgressBar* progress_bar;
    QLabel* progress_label;
    QLabel* progress_count;
    QLabel* progress_next;
    QWidget* done_page;
    QLabel* success_tick;
    QLabel* success_headline;
    QLabel* success_body;
    QPushButton* btn_open;
    QPushButton* btn_undo;
    QPushButton* btn_again;
    QPushButton* btn_retry;
    QFrame* recover_box;
    QLabel* recover_text;
    QPushButton* btn_recover;
    QPlainTextEdit* problem_list;
    QLabel* problem_causes;
    IntakePanel* intake;
    explicit Ui(MainWindow& window)
        : stack(part<QStackedWidget>(window, "pages"))
        , work_scroll(part<QScrollArea>(window, "workScroll"))
        , drop_area(part<QFrame>(window, "dropArea"))
        , empty_view(part<QWidget>(window, "emptyView"))
        , loaded_view(part<QWidget>(window, "loadedView"))
        , nested_panel(part<QFrame>(window, "nestedPanel"))
        , drop_icon(part<FolderIcon>(window, "dropIcon"))
        , loaded_icon(part<FolderIcon>(window, "loadedIcon"))
        , folder_name(part<ElidedLabel>(window, "folderName"))
        , choose_button(part<QPushButton>(window, "chooseButton"))
        , change_button(part<QPushButton>(window, "changeButton"))
        , folder_count(part<QLabel>(window, "folderCount"))
        , nested_question(part<QLabel>(window, "nestedQuestion"))
        , radio_this(part<QRadioButton>(window, "includeThisOnly"))
        , radio_all(part<QRadioButton>(window, "includeAll"))
        , count_this(part<QLabel>(window, "countThisOnly"))
        , count_all(part<QLabel>(window, "countAll"))
        , filler(part<QWidget>(window, "filler"))
        , primary_button(part<QPushButton>(window, "primaryButton"))
        , summary_box(part<QFrame>(window, "summaryBox"))
        , summary_text(part<QLabel>(window, "summaryText"))
        , destination_box(part<QFrame>(window, "destinationBox"))
        , radio_copy(part<QRadioButton>(window, "copyChoice"))
        , radio_place(part<QRadioButton>(window, "placeChoice"))
        , place_hint(part<QLabel>(window, "optionHint"))
        , options_box(part<QWidget>(window, "optionsBox"))
        , options_toggle(part<QPushButton>(window, "optionsToggle"))
        , options_panel(part<QFrame>(window, "optionsPanel"))
        , name_style(part<QComboBox>(window, "nameStyle"))
        , naming_warning(part<QLabel>(window, "optionWarning"))
        , progress_box(part<QWidget>(window, "progressPanel"))
        , progress_bar(part<QProgressBar>(window, "progressBar"))
        , progress_label(part<QLabel>(window, "progressLabel"))
        , progress_count(part<QLabel>(window, "progressCount"))
        , progress_next(part<QLabel>(window, "progressNext"))
        , done_page(part<QWidget>(window, "donePage"))
        , success_tick(part<QLabel>(window, "successTick"))
        , success_headline(part<QLabel>(window, "successHeadline"))
        , success_body(part<QLabel>(window, "successBody"))
        , btn_open(part<QPushButton>(window, "openButton"))
        , btn_undo(part<QPushButton>(window, "undoButton"))
        , btn_again(part<QPushButton>(window, "againButton"))
        , btn_retry(part<QPushButton>(window, "retryButton"))
        , recover_box(part<QFrame>(window, "recoverBox"))
        , recover_text(part<QLabel>(window, "recoverText"))
        , btn_recover(part<QPushButton>(window, "recoverButton"))
        , problem_list(part<QPlainTextEdit>(window, "problemList"))
        , problem_causes(part<QLabel>(window, "problemCauses"))
        , intake(part<IntakePanel>(window, "dropArea"))
    {
    }
};

QString drop_state(const Ui& ui)
{
    return ui.drop_area->property("state").toString();
}

bool shown(const QWidget* widget)
{
    return !widget->isHidden();
}

// The photos and videos the chosen part of the loaded folder holds.
int selected_count(const MainWindow& window, const Ui& ui)
{
    const scanner::FolderReport& report = *window.flow().report();
    return report.has_subfolders() && ui.radio_all->isChecked() ? report.total_count() : report.top_level_count();
}

// Waits until the run has ended and its thread's own finished signal has reached the window.
// A problem as the engine hands it over, its cause set whatever the system's numbers.
problems::Problem file_problem(const QString& name, const QString& reason, problems::Fault fault)
{
    // Told by its text alone, as an exception's problem is: what the window does with it is what is tested.
    problems::Problem problem = problems::file(name, problems::whole(problems::Kind::unexpected));
    problem.detail = reason;
    problem.fault = fault;
    return problem;
}

// The headline as read, its no-break space (which keeps the last word company) a space again.
QString headline_text(const Ui& ui)
{
    return QString(ui.success_headline->text()).replace(QChar(0x00A0), QLatin1Char(' '));
}

void wait_for_run(MainWindow& window, const Ui& ui)
{
    QVERIFY(window.flow().run_job());
    QTRY_VERIFY_WITH_TIMEOUT(!window.flow().run_job()->isRunning(), 120000);
    // Its outcome and its end are posted to the window before the thread stops
    // running. A job that ended at once never showed "Working…" at all.
    QCoreApplication::sendPostedEvents();
    QTRY_VERIFY(ui.primary_button->text() != QStringLiteral("Working…"));
}

// Runs every pending polish and layout pass, until the drop area stays put.
void settle(const Ui& ui)
{
    QRect last;
    for (int i = 0; i < 50; ++i) {
        QCoreApplication::sendPostedEvents();
        if (i > 2 && ui.drop_area->geometry() == last)
            return;
        last = ui.drop_area->geometry();
    }
}

// Loads the folder, chooses a rename in place and runs it to its end.
void rename_in_place(MainWindow& window, const Ui& ui, const QString& folder)
{
    window.show();
    window.open_folder(path_of(folder));
    ui.radio_place->click();
    ui.primary_button->click();
    wait_for_run(window, ui);
}

} // namespace

class TestUiMain : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_config;
    QTemporaryDir m_photos;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BoxAnswerer> m_boxes;

    QString dir(const QString& relative = {}) const
    {
        return relative.isEmpty() ? m_dir->path() : m_dir->path() + '/' + relative;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(english::install());
        // A per-user folder the window made would land here; starts_empty checks it does not.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        QVERIFY(m_photos.isValid());
        g_photo_source = m_photos.path();
        for (const QString& name : JPEGS)
            QVERIFY(QFile::copy(CAMERA + '/' + name, m_photos.filePath(name)));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_boxes = std::make_unique<BoxAnswerer>();
    }

    void cleanup()
    {
        m_boxes.reset();
        m_dir.reset();
    }

    // ------------------------------------------------------------ intake

    void starts_empty()
    {
        MainWindow window;
        const Ui ui(window);
        window.show();
        QCOMPARE(window.windowTitle(), config::APP_NAME);
        QCOMPARE(window.size(), QSize(760, 660));
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(window.acceptDrops());
        QVERIFY(window.styleSheet().contains("#dropArea"));
        QVERIFY(!QFile::exists(m_config.path() + "/Sorvane")); // nothing written at start

        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QCOMPARE(drop_state(ui), QStringLiteral("empty"));
        QVERIFY(shown(ui.empty_view));
        QVERIFY(!shown(ui.loaded_view));
        QVERIFY(!shown(ui.nested_panel));
        QVERIFY(!shown(ui.summary_box));
        QVERIFY(!shown(ui.destination_box));
        QVERIFY(!shown(ui.filler));
        QVERIFY(!shown(ui.progress_box));
        QVERIFY(ui.options_toggle->isVisible());
        QCOMPARE(ui.options_toggle->text(), QStringLiteral("▸  Naming options"));
        QVERIFY(!ui.primary_button->isEnabled());
        QCOMPARE(ui.primary_button->text(), QStringLiteral("Put in order"));
        QVERIFY(ui.radio_copy->isChecked());
        QVERIFY(!ui.radio_this->isChecked() && !ui.radio_all->isChecked());
        QCOMPARE(ui.name_style->count(), 4);
        QCOMPARE(ui.name_style->itemText(0), QStringLiteral("0001_IMG_4823.jpg"));
        QCOMPARE(ui.name_style->currentData().toString(), QStringLiteral("original"));
    }

    void drop_picks_the_folder_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QString>("loaded");
        // Trip holds photos; Other holds one photo; notes.txt sits beside them.
        QTest::newRow("one photo loads its folder") << QStringList{"Trip/IMG_0002.jpg"} << "Trip";
        QTest::newRow("a folder with a trailing slash") << QStringList{"Trip/"} << "Trip";
        QTest::newRow("first usable item decides")
            << QStringList{"notes.txt", "Other", "Trip/IMG_0001.jpg"} << "Other";
        QTest::newRow("web link passed over") << QStringList{"https://example.com/a.jpg", "Trip/IMG_0001.jpg"}
                                              << "Trip";
    }

    void drop_picks_the_folder()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QString, loaded);
        put_photos(dir("Trip"), 3);
        put_photos(dir("Other"), 1);
        put_file(dir("notes.txt"));
        QList<QUrl> urls;
        for (const QString& item : dropped)
            urls << (item.startsWith("https:") ? QUrl(item) : url_of(dir(item)));

        MainWindow window;

        const Ui ui(window);
        window.show();
        QVERIFY(drop_urls(window, urls));
        QVERIFY(window.flow().report());
        QCOMPARE(window.flow().report()->root, path_of(dir(loaded)));
        QCOMPARE(ui.folder_name->text(), loaded);
        QCOMPARE(drop_state(ui), QStringLiteral("filled"));
        QVERIFY(!shown(ui.empty_view));
        QVERIFY(shown(ui.loaded_view));
        QVERIFY(shown(ui.filler));
        QCOMPARE(ui.drop_area->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
        QVERIFY(ui.primary_button->isEnabled());
        QVERIFY(m_boxes->seen.isEmpty());
    }

    void nested_panel_data()
    {
        QTest::addColumn<QStringList>("layout"); // "folder:count" entries
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("question"); // empty: no panel
        QTest::addColumn<QString>("all_text");
        QTest::addColumn<QString>("count_this");
        QTest::addColumn<QString>("count_all");
        QTest::addColumn<bool>("all_checked");
        QTest::addColumn<QString>("summary");

        QTest::newRow("flat, 1,234 at the top")
            << QStringList{".:1234"} << "1,234 photos and videos" << "" << "" << "" << "" << false
            << "All <b>1,234</b> photos and videos will be put in order.";
        QTest::newRow("nothing at the top, one of three subfolders holds 5")
            << QStringList{"A:0", "B:5", "C:0"} << "5 photos and videos"
            << "There are 3 more folders inside this one. What should I do with them?"
            << "This folder and the 3 inside it" << "0 photos" << "5 photos" << true
            << "All <b>5</b> photos and videos will be put in order.";
        QTest::newRow("one subfolder")
            << QStringList{".:0", "Only:2"} << "2 photos and videos"
            << "There is 1 more folder inside this one. What should I do with it?"
            << "This folder and the one inside it" << "0 photos" << "2 photos" << true
            << "All <b>2</b> photos and videos will be put in order.";
        QTest::newRow("photos at the top and below")
            << QStringList{".:1200", "Day 1:30", "Day 1/Beach:4", "Day 2:0"} << "1,234 photos and videos"
            << "There are 2 more folders inside this one. What should I do with them?"
            << "This folder and the 2 inside it" << "1,200 photos" << "1,234 photos" << false
            << "All <b>1,200</b> photos and videos directly in this folder will be put in order.";
        QTest::newRow("one photo, one below")
            << QStringList{".:1", "Sub:1"} << "2 photos and videos"
            << "There is 1 more folder inside this one. What should I do with it?"
            << "This folder and the one inside it" << "1 photo" << "2 photos" << false
            << "The <b>1</b> photo or video directly in this folder will be put in order.";
        QTest::newRow("a single photo")
            << QStringList{".:1"} << "1 photo or video" << "" << "" << "" << "" << false
            << "The <b>1</b> photo or video will be put in order.";
        QTest::newRow("subfolders without media")
            << QStringList{".:3", "Empty:0", "Deep/Deeper:0"} << "3 photos and videos" << "" << "" << "" << ""
            << false << "All <b>3</b> photos and videos will be put in order.";
    }

    void nested_panel()
    {
        QFETCH(QStringList, layout);
        QFETCH(QString, count);
        QFETCH(QString, question);
        QFETCH(QString, all_text);
        QFETCH(QString, count_this);
        QFETCH(QString, count_all);
        QFETCH(bool, all_checked);
        QFETCH(QString, summary);
        for (const QString& entry : layout) {
            const QStringList parts = entry.split(':');
            put_names(dir("Trip/" + parts[0]), parts[1].toInt());
        }

        MainWindow window;

        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        QCOMPARE(ui.folder_count->text(), count);
        QCOMPARE(ui.summary_text->text(), summary);
        QVERIFY(shown(ui.summary_box));
        QVERIFY(shown(ui.destination_box));
        QCOMPARE(shown(ui.nested_panel), !question.isEmpty());
        QCOMPARE(ui.radio_all->isChecked(), all_checked);
        QCOMPARE(ui.radio_this->isChecked(), !all_checked);
        QCOMPARE(ui.primary_button->isEnabled(), selected_count(window, ui) > 0);
        if (question.isEmpty())
            return;
        QCOMPARE(ui.nested_question->text(), question);
        QCOMPARE(ui.radio_this->text(), QStringLiteral("Just this folder"));
        QCOMPARE(ui.radio_all->text(), all_text);
        QCOMPARE(ui.count_this->text(), count_this);
        QCOMPARE(ui.count_all->text(), count_all);

        // Switching the answer moves the count and the button with it.
        ui.radio_this->setChecked(true);
        QCOMPARE(ui.primary_button->isEnabled(), window.flow().report()->top_level_count() > 0);
        if (window.flow().report()->top_level_count() != 1)
            QCOMPARE(ui.summary_text->text(),
                     QStringLiteral("All <b>%1</b> photos and videos directly in this folder will be put in order.")
                         .arg(texts::count_text(window.flow().report()->top_level_count())));
        ui.radio_all->setChecked(true);
        QVERIFY(ui.primary_button->isEnabled());
        QCOMPARE(ui.primary_button->text(), QStringLiteral("Put in order"));
        // The button and the summary follow the choice to rename in place.
        ui.radio_place->click();
        QCOMPARE(ui.primary_button->text(), QStringLiteral("Rename in order"));
        QCOMPARE(ui.primary_button->accessibleName(), QStringLiteral("Rename in order"));
        QVERIFY(ui.summary_text->text().endsWith(QStringLiteral(" will be renamed in order.")));
    }

    void drag_states_data()
    {
        QTest::addColumn<bool>("loaded_before");
        QTest::newRow("nothing loaded") << false;
        QTest::newRow("a folder loaded") << true;
    }

    void drag_states()
    {
        QFETCH(bool, loaded_before);
        put_photos(dir("Trip"), 2);
        put_file(dir("notes.txt"));
        put_file(dir("readme.md"));
        MainWindow window;
        const Ui ui(window);
        window.show();
        if (loaded_before)
            window.open_folder(path_of(dir("Trip")));
        const QString rest = loaded_before ? "filled" : "empty";
        QCOMPARE(drop_state(ui), rest);

        // Text files and web links are refused and leave the look alone.
        QMimeData text_files;
        text_files.setUrls({url_of(dir("notes.txt")), url_of(dir("readme.md")), QUrl("https://example.com/")});
        QVERIFY(!send_drag_enter(window, text_files));
        QCOMPARE(drop_state(ui), rest);
        QMimeData plain_text;
        plain_text.setText(dir("Trip"));
        QVERIFY(!send_drag_enter(window, plain_text));
        QCOMPARE(drop_state(ui), rest);

        // A usable drag lights the area up; leaving puts the look back. A
        // loaded folder keeps its layout: the area does not grow under the drag.
        settle(ui);
        const QRect before = ui.drop_area->geometry();
        QMimeData photo;
        photo.setUrls({url_of(dir("notes.txt")), url_of(dir("Trip/IMG_0001.jpg"))});
        QVERIFY(send_drag_enter(window, photo));
        QCOMPARE(drop_state(ui), QStringLiteral("hover"));
        QCOMPARE(ui.drop_icon->colour(), style::ACCENT);
        QCOMPARE(shown(ui.filler), loaded_before);
        QCOMPARE(ui.drop_area->sizePolicy().verticalPolicy(),
                 loaded_before ? QSizePolicy::Maximum : QSizePolicy::Expanding);
        settle(ui);
        QCOMPARE(ui.drop_area->geometry(), before);
        QDragLeaveEvent leave;
        QApplication::sendEvent(&window, &leave);
        QCOMPARE(drop_state(ui), rest);
        QCOMPARE(ui.drop_icon->colour(), style::MUTED);
        QCOMPARE(shown(ui.filler), loaded_before);

        // A drop that yields nothing usable is taken and changes nothing.
        QVERIFY(send_drag_enter(window, photo));
        QMimeData nothing;
        nothing.setUrls({url_of(dir("notes.txt"))});
        QDropEvent drop(QPointF(40, 40), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop_state(ui), rest);
        QCOMPARE(bool(window.flow().report()), loaded_before);
        QVERIFY(m_boxes->seen.isEmpty());
    }

    void folder_without_media_keeps_the_loaded_one()
    {
        put_photos(dir("Trip"), 2);
        make_dirs(dir("Nothing here/Sub"));
        put_file(dir("Nothing here/notes.txt"));
        put_file(dir("Nothing here/._IMG_0001.JPG"));

        MainWindow window;

        const Ui ui(window);
        window.show();
        QVERIFY(drop_urls(window, {url_of(dir("Nothing here"))}));
        QCOMPARE(m_boxes->seen.size(), 1);
        QVERIFY(!window.flow().report());
        QCOMPARE(drop_state(ui), QStringLiteral("empty"));
        QVERIFY(shown(ui.empty_view));

        window.open_folder(path_of(dir("Trip")));
        QVERIFY(drop_urls(window, {url_of(dir("Nothing here"))}));
        QCOMPARE(m_boxes->seen.size(), 2);
        const SeenBox& box = m_boxes->seen.last();
        QCOMPARE(box.title, config::APP_NAME);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, QStringLiteral("There are no photos or videos in “Nothing here”.\n\n"
                                          "Try dropping the folder your photos are actually sitting in."));
        QCOMPARE(box.parent, &window);
        QVERIFY(box.modal);
        QCOMPARE(window.flow().report()->root, path_of(dir("Trip")));
        QCOMPARE(ui.folder_name->text(), QStringLiteral("Trip"));
        QCOMPARE(drop_state(ui), QStringLiteral("filled"));
        QVERIFY(ui.primary_button->isEnabled());

        // A folder that is gone, or a file given as a folder, ends the same way.
        window.open_folder(path_of(dir("Vanished")));
        window.open_folder(path_of(dir("Trip/IMG_0001.jpg")));
        QCOMPARE(m_boxes->seen.size(), 4);
        QVERIFY(m_boxes->seen[2].text.startsWith("There are no photos or videos in “Vanished”."));
        QCOMPARE(window.flow().report()->root, path_of(dir("Trip")));
    }

    void folder_name_with_invalid_utf8()
    {
        // Linux names are bytes; the dropped folder must be reached under its exact name.
        const Path folder = path_of(dir()) / std::string("Trip\xff\xfe");
        fs::create_directory(folder);
        fs::copy_file(path_of(CAMERA + "/Apple.jpg"), folder / "IMG_0001.jpg");
        const QByteArray encoded = "file://" + QByteArray::fromStdString(folder.native()).toPercentEncoding("/");
        MainWindow window;
        const Ui ui(window);
        window.show();
        QVERIFY(drop_urls(window, {QUrl::fromEncoded(encoded)}));
        QVERIFY(window.flow().report());
        QCOMPARE(window.flow().report()->root, folder);
        QCOMPARE(ui.folder_count->text(), QStringLiteral("1 photo or video"));
        fs::remove_all(folder); // QTemporaryDir cannot reach it by its text name
    }

    // A long name is cut in the middle with "…", never part-way through a
    // letter at the edge, and the whole path is a tooltip away.
    void long_names_are_cut_in_the_middle()
    {
        const QString name = "Summer holiday with the whole family at grandmother's house by the lake, August 2023";
        put_photos(dir(name), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.open_folder(path_of(dir(name)));
        QTRY_VERIFY(ui.folder_name->text().contains("…")); // cut once the layout has given the label its width
        const QString shown = ui.folder_name->text();
        QVERIFY2(shown.contains("…") && shown.startsWith("Summer") && shown.endsWith("August 2023"), qPrintable(shown));
        QVERIFY(ui.folder_name->fontMetrics().horizontalAdvance(shown) <= ui.folder_name->contentsRect().width());
        QCOMPARE(ui.folder_name->full_text(), name);
        QCOMPARE(ui.folder_name->toolTip(), dir(name));
        QVERIFY2(ui.place_hint->text().contains("…") && ui.place_hint->text().contains("August 2023 (in order)"),
                 qPrintable(ui.place_hint->text()));
        QCOMPARE(ui.place_hint->toolTip(), dir(name + " (in order)"));
    }

    void chooser_loads_or_cancels()
    {
        put_photos(dir("Trip"), 2);
        put_photos(dir("Other"), 1);
        MainWindow window;
        const Ui ui(window);
        window.show();
        // Answers the folder chooser: picks `pick`, or cancels when it is empty.
        QString title, pick;
        const auto answer_chooser = [&] {
            QTimer::singleShot(0, [&] { // runs inside the chooser's own event loop
                auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                QVERIFY(chooser);
                title = chooser->windowTitle();
                if (pick.isEmpty()) {
                    chooser->reject();
                    return;
                }
                chooser->setDirectory(pick); // accepted with nothing selected: the folder shown
                QMetaObject::invokeMethod(chooser, "accept");
            });
        };
        pick = dir("Trip");
        answer_chooser();
        ui.choose_button->click(); // "Choose a folder…"
        QCOMPARE(title, QStringLiteral("Choose your photo folder"));
        QVERIFY(window.flow().report());
        QCOMPARE(window.flow().report()->root, path_of(dir("Trip")));

        pick.clear();
        title.clear();
        answer_chooser();
        ui.change_button->click(); // "Change", the folder loaded
        QCOMPARE(title, QStringLiteral("Choose your photo folder"));
        QCOMPARE(window.flow().report()->root, path_of(dir("Trip")));
        QCOMPARE(ui.folder_name->text(), QStringLiteral("Trip"));
        QVERIFY(m_boxes->seen.isEmpty());
    }

    void starts_without_a_per_user_folder()
    {
        // The look comes from the program's resources: a per-user folder that
        // cannot be made costs nothing of it.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/dev/null/config");
        MainWindow window;
        const Ui ui(window);
        qputenv("XDG_CONFIG_HOME", saved);
        QVERIFY(window.styleSheet().contains("#dropArea"));
        QVERIFY(window.styleSheet().contains(R"(image: url(":/sorvane/tick.svg");)"));
        QVERIFY(!ui.primary_button->isEnabled());
    }

    // ------------------------------------------------------------ summary and options

    void copy_hint_names_the_free_folder()
    {
        put_photos(dir("Trip"), 2);
        make_dirs(dir("Trip (in order)"));
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        QCOMPARE(ui.place_hint->text(), QStringLiteral("A new folder called “Trip (in order) 2” appears next to this "
                                                           "one. Your originals are never touched."));
        // Asked afresh: once that name is taken too, the hint moves on.
        make_dirs(dir("Trip (in order) 2"));
        ui.radio_place->setChecked(true);
        QCOMPARE(ui.place_hint->text(),
                 QStringLiteral("The photos inside “Trip” are renamed. A one-click undo is saved in the folder."));
        ui.radio_copy->setChecked(true);
        QVERIFY(ui.place_hint->text().contains("“Trip (in order) 3”"));
    }

    void naming_options_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("warns");
        QTest::newRow("original") << 0 << "0001_IMG_4823.jpg" << false;
        QTest::newRow("date_original") << 1 << "0001_2023-07-14_IMG_4823.jpg" << false;
        QTest::newRow("date") << 2 << "0001_2023-07-14.jpg" << true;
        QTest::newRow("plain") << 3 << "0001_Photo.jpg" << true;
    }

    void naming_options()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(bool, warns);
        MainWindow window;
        const Ui ui(window);
        window.show();
        ui.options_toggle->click();
        QVERIFY(ui.options_panel->isVisible());
        QCOMPARE(ui.options_toggle->text(), QStringLiteral("▾  Naming options"));
        ui.name_style->setCurrentIndex(3 - index); // start from another item
        ui.name_style->setCurrentIndex(index);
        QCOMPARE(ui.name_style->currentText(), label);
        QCOMPARE(ui.naming_warning->isVisible(), warns);
        if (warns)
            QCOMPARE(ui.naming_warning->text(),
                     QStringLiteral("This replaces the name each photo has now. Pick one of the first two to keep it."));
        ui.options_toggle->click();
        QVERIFY(!ui.options_panel->isVisible());
        QCOMPARE(ui.options_toggle->text(), QStringLiteral("▸  Naming options"));
    }

    // Every control tells a screen reader what it is and what it holds.
    void accessible_controls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("described");
        const auto row = [](const char* control, QAccessible::Role role, const QString& name, bool described) {
            QTest::newRow(control) << QString(control) << int(role) << name << described;
        };
        row("choose_button", QAccessible::Button, "Choose a folder…", true);
        row("drop_area", QAccessible::Border, "Photo folder", true); // what Qt makes of a frame
        row("change_button", QAccessible::Button, "Change", true);
        row("folder_name", QAccessible::StaticText, "Trip", true);
        row("folder_count", QAccessible::StaticText, "5 photos and videos", false);
        row("nested_question", QAccessible::StaticText,
            "There is 1 more folder inside this one. What should I do with it?", false);
        row("radio_this", QAccessible::RadioButton, "Just this folder", true);
        row("radio_all", QAccessible::RadioButton, "This folder and the one inside it", true);
        row("summary_text", QAccessible::StaticText,
            "All 3 photos and videos directly in this folder will be put in order.", false);
        row("radio_copy", QAccessible::RadioButton, "Put fixed copies in a new folder", true);
        row("radio_place", QAccessible::RadioButton, "Rename the photos where they are", true);
        row("options_toggle", QAccessible::Button, "Naming options", true);
#ifdef Q_OS_UNIX
        // Qt on Unix names a combo box by its current entry; its label comes as a relation.
        row("name_style", QAccessible::ComboBox, "0001_IMG_4823.jpg", true);
#else
        row("name_style", QAccessible::ComboBox, "Name the photos like", true);
#endif
        row("primary_button", QAccessible::Button, "Put in order", true);
        row("progress_bar", QAccessible::ProgressBar, "Progress", true);
        row("success_headline", QAccessible::StaticText, "Done, with 1 problem.", false);
        row("problem_list", QAccessible::EditableText, "Problems", true);
        row("problem_causes", QAccessible::StaticText,
            "No permission to change them: 1 photo was not copied. The copies cannot be written next to the folder: "
            "rename the photos where they are instead, or move the folder somewhere you can write to.",
            false);
        row("btn_retry", QAccessible::Button, "Try again", true);
        row("btn_open", QAccessible::Button, "Open the new folder", true);
        row("btn_undo", QAccessible::Button, "Undo this", true);
        row("btn_again", QAccessible::Button, "Fix another folder", true);
    }

    void accessible_controls()
    {
        QFETCH(QString, control);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(bool, described);
        put_photos(dir("Trip"), 3);
        put_photos(dir("Trip/Day 1"), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        emit window.flow().phase_changed(workflow::Phase::reading);
        emit window.flow().progress(1, 10);
        Outcome outcome;
        outcome.processed = 4;
        outcome.available = 5;
        outcome.destination = path_of(dir("Trip"));
        outcome.undo_folders = {path_of(dir("Trip"))};
        outcome.problems << file_problem("a.jpg", "Permission denied", problems::Fault::no_permission);
        if (control.startsWith("btn_") || control == "success_headline" || control.startsWith("problem_"))
            emit window.flow().finished(outcome);
        const QHash<QString, QWidget*> controls{
            {"choose_button", ui.choose_button},   {"drop_area", ui.drop_area},
            {"change_button", ui.change_button},   {"folder_name", ui.folder_name},
            {"folder_count", ui.folder_count},     {"nested_question", ui.nested_question},
            {"radio_this", ui.radio_this},         {"radio_all", ui.radio_all},
            {"summary_text", ui.summary_text},     {"radio_copy", ui.radio_copy},
            {"radio_place", ui.radio_place},       {"options_toggle", ui.options_toggle},
            {"name_style", ui.name_style},         {"primary_button", ui.primary_button},
            {"progress_bar", ui.progress_bar},     {"success_headline", ui.success_headline},
            {"problem_list", ui.problem_list},     {"btn_open", ui.btn_open},
            {"problem_causes", ui.problem_causes}, {"btn_retry", ui.btn_retry},
            {"btn_undo", ui.btn_undo},             {"btn_again", ui.btn_again},
        };
        QWidget* widget = controls.value(control);
        QVERIFY(widget);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(face);
        QCOMPARE(int(face->role()), role);
        QCOMPARE(face->text(QAccessible::Name), name);
        if (described)
            QVERIFY2(!face->text(QAccessible::Description).isEmpty(), qPrintable(control));
        if (control == "name_style") {
            const auto labels = face->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels[0].first->text(QAccessible::Name), QStringLiteral("Name the photos like:"));
        }
    }

    // No stop of the Tab chain is silent: every visible, enabled widget that
    // takes the focus has a name a screen reader can say, on every page.
    void every_focus_stop_is_named_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("folder loaded, options open") << "loaded";
        QTest::newRow("running") << "running";
        QTest::newRow("done, with problems") << "done";
    }

    void every_focus_stop_is_named()
    {
        QFETCH(QString, state);
        put_photos(dir("Trip"), 3);
        put_photos(dir("Trip/Day 1"), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        ui.options_toggle->click();
        if (state == "running") {
            ui.progress_box->show();
            emit window.flow().phase_changed(workflow::Phase::reading_and_copying);
            emit window.flow().progress(1, 10);
        } else if (state == "done") {
            Outcome outcome;
            outcome.processed = 1;
            outcome.available = 3;
            outcome.destination = path_of(dir("Trip"));
            outcome.problems << file_problem("a.jpg", "No space left on device", problems::Fault::disk_full)
                             << file_problem("b.jpg", "Text file busy", problems::Fault::in_use);
            emit window.flow().finished(outcome);
        }
        int stops = 0;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->isVisible() || !widget->isEnabled() || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            ++stops;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(widget->metaObject()->className() + QStringLiteral(" ") + widget->objectName()));
        }
        QVERIFY(stops >= 2);
    }

    // The whole page by keyboard: Tab reaches every control in reading order,
    // the radio groups by their checked answer, and Enter starts the run.
    // Every text the window's own widgets show or tell a screen reader is one
    // a translator gets, on every page: the empty window, a loaded folder with
    // its question and naming options, and the page after a rename.
    void window_texts_are_translated()
    {
        put_photos(dir("Trip"), 2);
        put_photos(dir("Trip/Day 1"), 1);
        MarkingTranslator marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        const auto installed = qScopeGuard([&] { QCoreApplication::removeTranslator(&marking); });
        // The folder's name and path, and the sentence modules' texts.
        const QSet<QString> theirs{"folderName text", "folderName tip",       "folderName description",
                                   "folderCount text", "nestedQuestion text", "includeAll text",
                                   "summaryText text", "summaryText name",    "optionHint text",
                                   "optionHint tip",   "copyChoice description", "placeChoice description",
                                   "primaryButton text", "primaryButton name", "primaryButton description",
                                   "successHeadline text", "successHeadline name", "successBody text",
                                   "successBody tip",   "openButton description", "againButton description",
                                   "camerasToggle text", "successTick text"}; // the tick is a mark, not a word
        MainWindow window;
        const Ui ui(window);
        window.show();
        QStringList found = untranslated(&window, theirs);

        window.open_folder(path_of(dir("Trip")));
        QVERIFY(shown(ui.nested_panel));
        ui.options_toggle->click();
        ui.name_style->setCurrentIndex(3); // the warning shows
        QVERIFY(ui.naming_warning->isVisible());
        found += untranslated(&window, theirs);

        ui.radio_place->click();
        ui.primary_button->click();
        wait_for_run(window, ui);
        // Its words for "working" are marked: the page turns once the run's end arrives.
        QTRY_COMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QVERIFY(ui.btn_undo->isVisible());
        found += untranslated(&window, theirs);
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void keyboard_reaches_every_control()
    {
        put_photos(dir("Trip"), 3);
        put_photos(dir("Trip/Day 1"), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.open_folder(path_of(dir("Trip")));
        ui.options_toggle->click();
        ui.change_button->setFocus(Qt::TabFocusReason);
        QList<QWidget*> order{ui.change_button};
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget();
        }
        const QList<QWidget*> expected{ui.change_button, ui.radio_this,   ui.radio_copy,
                                       ui.options_toggle, ui.name_style,  ui.primary_button};
        QCOMPARE(order.mid(0, expected.size()), expected);
        // Arrow keys move the answer; Enter on the main button starts the run.
        ui.radio_copy->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.radio_copy, Qt::Key_Down);
        QVERIFY(ui.radio_place->isChecked());
        ui.primary_button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(ui.primary_button, Qt::Key_Return);
        QVERIFY(window.flow().run_job());
        QVERIFY(window.flow().run_job()->options().rename_in_place);
        wait_for_run(window, ui);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QCOMPARE(QApplication::focusWidget(), ui.btn_open);
    }

    // Enter settles a choice on a radio button or the naming list and starts
    // nothing there; it starts the run from the main button or where it
    // means nothing else, and presses any other focused button.
    void enter_starts_a_run_only_where_meant_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("starts");
        QTest::newRow("main button") << "primary_button" << true;
        QTest::newRow("nowhere in particular") << "" << true;
        QTest::newRow("copy or rename, checked") << "radio_place" << false;
        QTest::newRow("copy or rename, other") << "radio_copy" << false;
        QTest::newRow("which folders") << "radio_all" << false;
        QTest::newRow("naming list") << "name_style" << false;
        QTest::newRow("naming options button") << "options_toggle" << false;
    }

    void enter_starts_a_run_only_where_meant()
    {
        QFETCH(QString, control);
        QFETCH(bool, starts);
        put_photos(dir("Trip"), 3);
        put_photos(dir("Trip/Day 1"), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.open_folder(path_of(dir("Trip")));
        ui.radio_place->click();
        ui.options_toggle->click();
        const QHash<QString, QWidget*> controls{
            {"primary_button", ui.primary_button}, {"radio_place", ui.radio_place},
            {"radio_copy", ui.radio_copy},         {"radio_all", ui.radio_all},
            {"name_style", ui.name_style},         {"options_toggle", ui.options_toggle},
        };
        QWidget* target = control.isEmpty() ? ui.stack : controls.value(control);
        QVERIFY(target);
        if (control.isEmpty())
            window.setFocus(Qt::OtherFocusReason);
        else
            target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), control.isEmpty() ? static_cast<QWidget*>(&window) : target);
        const bool options_open = shown(ui.options_panel);
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(window.flow().run_job() != nullptr, starts);
        if (starts) {
            QVERIFY(window.flow().run_job()->options().rename_in_place);
            wait_for_run(window, ui);
        } else {
            QVERIFY(ui.radio_place->isChecked());
            QVERIFY(names_in(dir("Trip")).filter(QRegularExpression(QStringLiteral("^\\d{4}_"))).isEmpty());
            // The naming options button does what it says, and only that.
            QCOMPARE(shown(ui.options_panel), control == "options_toggle" ? !options_open : options_open);
        }
    }

    // The designed size where it fits, never more than the screen, and the
    // primary button always within reach, even with every panel open.
    void fits_the_screen()
    {
        put_photos(dir("Trip"), 3);
        put_photos(dir("Trip/Day 1"), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect room = window.screen()->availableGeometry();
        QVERIFY(window.width() <= room.width() && window.height() <= room.height());
        const bool designed = room.width() >= 776 && room.height() >= 708;
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2"))
            QVERIFY(!designed); // the scaled run sees the small page it is there for
        if (designed)
            QCOMPARE(window.size(), QSize(760, 660));
        QCOMPARE(window.minimumSize(), window.maximumSize());

        window.open_folder(path_of(dir("Trip")));
        // Once every file has been read, the cameras' line joins the summary.
        QTRY_VERIFY_WITH_TIMEOUT(ui.summary_text->text().contains(QStringLiteral(" cameras: ")), 60000);
        ui.options_toggle->click();
        ui.name_style->setCurrentIndex(3); // the warning line too
        QCoreApplication::sendPostedEvents(); // the layout passes these asked for
        // Nothing is squeezed below what it needs; at the designed size nothing scrolls.
        for (QWidget* part : std::initializer_list<QWidget*>{ui.drop_area, ui.nested_panel,
                                                             ui.summary_box, ui.destination_box,
                                                             ui.options_panel, ui.primary_button})
            QVERIFY2(part->height() >= part->minimumSizeHint().height(), qPrintable(part->objectName()));
        if (designed)
            QVERIFY(!ui.work_scroll->verticalScrollBar()->isVisible());
        // The page follows the focus: Tab, or the window putting it on the button.
        ui.radio_copy->setFocus(Qt::TabFocusReason);
        ui.primary_button->setFocus(Qt::TabFocusReason);
        QCoreApplication::sendPostedEvents();
        QVERIFY(!ui.primary_button->visibleRegion().isEmpty());
        QVERIFY(ui.primary_button->isEnabled());
        // A run shows its progress in view, wherever the page was scrolled to.
        ui.work_scroll->verticalScrollBar()->setValue(0);
        ui.primary_button->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!ui.progress_bar->visibleRegion().isEmpty());
        QVERIFY(!ui.progress_label->visibleRegion().isEmpty());
        wait_for_run(window, ui);
        // No scroll area is a stop of its own.
        for (const QScrollArea* area : window.findChildren<QScrollArea*>())
            QCOMPARE(area->focusPolicy(), Qt::NoFocus);
    }

    void progress_counts()
    {
        MainWindow window;
        const Ui ui(window);
        emit window.flow().phase_changed(workflow::Phase::reading);
        emit window.flow().progress(0, 0);
        QCOMPARE(ui.progress_bar->value(), 0);
        QCOMPARE(ui.progress_count->text(), QStringLiteral("0 of 0"));
        emit window.flow().phase_changed(workflow::Phase::ordering);
        emit window.flow().progress(1234, 20000);
        // One run of the bar over both halves: reading, then putting in order.
        QCOMPARE(ui.progress_bar->maximum(), 40000);
        QCOMPARE(ui.progress_bar->value(), 21234);
        QCOMPARE(ui.progress_label->text(), QStringLiteral("Putting your photos in order…"));
        QCOMPARE(ui.progress_count->text(), QStringLiteral("1,234 of 20,000"));
        // A value held back for a moment still shows.
        emit window.flow().progress(1235, 20000);
        emit window.flow().progress(1236, 20000);
        QTRY_COMPARE(ui.progress_count->text(), QStringLiteral("1,236 of 20,000"));
        QCOMPARE(ui.progress_bar->value(), 21236);
        // Putting names back is one phase: the whole bar.
        emit window.flow().phase_changed(workflow::Phase::putting_back);
        emit window.flow().progress(5, 10);
        QCOMPARE(ui.progress_bar->maximum(), 10);
        QCOMPARE(ui.progress_bar->value(), 5);
    }

    // A value per file in both phases: the bar only ever grows, it and the
    // count (what a screen reader hears) change a few times a second, not
    // once per file, and the last count is exact.
    void progress_is_paced()
    {
        MainWindow window;
        const Ui ui(window);
        const int total = 20000;
        QList<int> values;
        int counts = 0;
        connect(ui.progress_bar, &QProgressBar::valueChanged, &window, [&](int v) { values << v; });
        QElapsedTimer clock;
        clock.start();
        for (const auto phase : {workflow::Phase::reading, workflow::Phase::ordering}) {
            emit window.flow().phase_changed(phase);
            for (int done = 1; done <= total; ++done) {
                const QString before = ui.progress_count->text();
                emit window.flow().progress(done, total);
                counts += ui.progress_count->text() != before ? 1 : 0;
            }
        }
        // Each phase shows its first and last value at once, the rest at most
        // once per pacing interval.
        const qint64 allowed = 2 * (clock.elapsed() / ProgressPanel::SHOW_EVERY_MS + 3);
        QVERIFY2(values.size() <= allowed, qPrintable(QString::number(values.size())));
        QVERIFY2(counts <= allowed, qPrintable(QString::number(counts)));
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QCOMPARE(ui.progress_bar->value(), ui.progress_bar->maximum());
        QCOMPARE(ui.progress_count->text(), QStringLiteral("20,000 of 20,000"));
    }

    // ------------------------------------------------------------ results

    void finished_page_data()
    {
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<int>("processed");
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("folders");
        QTest::addColumn<int>("problems");
        QTest::addColumn<bool>("destination"); // the copy folder is there to open
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<QString>("body");

        const QString success = "Success! Your photos are now in chronological order.";
        QTest::newRow("all, copy, one folder")
            << false << 1234 << 1234 << 1 << 0 << true << "✓" << success
            << "All 1,234 photos are in a new folder called “Trip (in order)”. Your original folder is untouched.";
        QTest::newRow("all, rename, three folders")
            << true << 1234 << 1234 << 3 << 0 << true << "✓" << success
            << "All 1,234 photos in “Trip” have been renamed. Open the folder and they will be in the order you took "
               "them. (3 folders were tidied.)";
        QTest::newRow("all, one photo")
            << false << 1 << 1 << 1 << 0 << true << "✓" << success
            << "The 1 photo is in a new folder called “Trip (in order)”. Your original folder is untouched.";
        QTest::newRow("partial, rename, seven problems")
            << true << 3 << 10 << 3 << 7 << true << "!" << "Done, with 7 problems."
            << "3 of 10 photos were renamed in “Trip”. (3 folders were tidied.) Here is what went wrong, one line "
               "for each:";
        QTest::newRow("partial, copy, one problem")
            << false << 1 << 2 << 1 << 1 << true << "!" << "Done, with 1 problem."
            << "1 of 2 photos is in a new folder called “Trip (in order)”. Your original folder is untouched. Here "
               "is what went wrong:";
        QTest::newRow("nothing, copy")
            << false << 0 << 10 << 1 << 10 << false << "!" << "No photo could be copied."
            << "No new folder was made, and your original folder is untouched. Here is what went wrong, one line "
               "for each:";
        QTest::newRow("nothing, rename")
            << true << 0 << 2 << 1 << 2 << true << "!" << "No photo could be renamed."
            << "The photos in “Trip” keep the names they had. Here is what went wrong, one line for each:";
    }

    // What the page says after a run: all done, done with problems listed on
    // the page, or nothing done and why. No box pops up over it.
    void finished_page()
    {
        QFETCH(bool, renamed);
        QFETCH(int, processed);
        QFETCH(int, available);
        QFETCH(int, folders);
        QFETCH(int, problems);
        QFETCH(bool, destination);
        QFETCH(QString, tick);
        QFETCH(QString, headline);
        QFETCH(QString, body);
        make_dirs(dir("Trip"));
        make_dirs(dir("Trip (in order)"));
        Outcome outcome;
        outcome.processed = processed;
        outcome.available = available;
        outcome.renamed_in_place = renamed;
        if (destination)
            outcome.destination = path_of(dir(renamed ? "Trip" : "Trip (in order)"));
        if (renamed && processed > 0)
            outcome.undo_folders = {path_of(dir("Trip"))};
        outcome.folders_touched = folders;
        for (int i = 1; i <= problems; ++i)
            outcome.problems << file_problem(QStringLiteral("f%1.jpg").arg(i), "Permission denied",
                                             problems::Fault::no_permission);

        MainWindow window;

        const Ui ui(window);
        window.show();
        emit window.flow().finished(outcome);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QCOMPARE(ui.success_tick->text(), tick);
        QCOMPARE(headline_text(ui), headline);
        // The last word never stands alone on a line.
        QCOMPARE(ui.success_headline->text().at(headline.lastIndexOf(' ')), QChar(0x00A0));
        QCOMPARE(ui.success_body->text(), body);
        QCOMPARE(ui.problem_list->isVisible(), problems > 0);
        QCOMPARE(ui.problem_list->toPlainText(), problem_texts::lines(outcome.problems).join('\n')); // every line, not five
        QVERIFY(ui.problem_list->isReadOnly());
        QVERIFY(ui.problem_list->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(ui.btn_open->isVisible(), destination);
        QCOMPARE(ui.btn_open->text(), renamed ? QStringLiteral("Open the folder") : QStringLiteral("Open the new folder"));
        QCOMPARE(ui.btn_undo->isVisible(), renamed && processed > 0);
        QVERIFY(ui.btn_again->isVisible());
        // The page's main button has the focus and is the default; where nothing
        // was done, opening the unchanged folder is not the way on.
        QPushButton* main_button = processed == 0 ? ui.btn_retry : destination ? ui.btn_open : ui.btn_again;
        // Work left undone can be tried again on the same folder.
        QCOMPARE(ui.btn_retry->isVisible(), processed < available);
        // What went wrong comes first: the list has the focus, the buttons follow it.
        QCOMPARE(window.focusWidget(), problems > 0 ? static_cast<QWidget*>(ui.problem_list) : main_button);
        QVERIFY(main_button->isDefault());
        if (problems > 0) {
            QWidget* after = ui.problem_list->nextInFocusChain();
            while (!after->isVisible() || after->focusPolicy() == Qt::NoFocus)
                after = after->nextInFocusChain();
            QPushButton* first = destination ? ui.btn_open : ui.btn_undo->isVisible() ? ui.btn_undo : ui.btn_retry;
            QCOMPARE(after, static_cast<QWidget*>(first));
            // As tall as its lines (up to eight), not a fixed box.
            const int line = ui.problem_list->fontMetrics().lineSpacing();
            QVERIFY2(ui.problem_list->viewport()->height() >= std::min(problems, 8) * line,
                     qPrintable(QString::number(ui.problem_list->viewport()->height())));
            QVERIFY2(ui.problem_list->viewport()->height() < (std::min(problems, 8) + 1) * line,
                     qPrintable(QString::number(ui.problem_list->viewport()->height())));
        }
        QVERIFY(m_boxes->seen.isEmpty());
        if (!destination) {
            // Enter presses the page's main button, here "Try again" or "Fix another folder".
            int pressed = 0;
            connect(main_button, &QPushButton::clicked, &window, [&] { ++pressed; });
            QTest::keyClick(&window, Qt::Key_Return);
            QCOMPARE(pressed, 1);
            if (main_button == ui.btn_again)
                QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        }
        if (problems > 0) {
            // Selectable and copyable as text.
            ui.problem_list->selectAll();
            ui.problem_list->copy();
            QCOMPARE(QApplication::clipboard()->text(), problem_texts::lines(outcome.problems).join('\n'));
        }
    }

    // The three endings with real files: locked files, a locked folder, a folder gone.
    void real_outcomes_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<int>("problems");
        QTest::addColumn<bool>("undo");
        QTest::addColumn<QString>("causes");
        const QString locked = "Locked against changes: %1 was not renamed. Unlock the files or the folder (in their "
                               "properties, or ask whoever locked them), then try again.";
        const QString gone = "No longer there: %1 not %2. They were moved or deleted meanwhile: load the folder again "
                             "to see what is there now.";
        QTest::newRow("7 of 10 files locked, rename")
            << "locked files" << true << "Done, with 7 problems." << 7 << true
            << QString(locked).replace("%1 was", "7 photos were");
        // A rename that cannot write its journal touches no file and says why in one line.
        QTest::newRow("read-only folder, rename") << "locked folder" << true << "No photo could be renamed." << 1
                                                  << false << locked.arg("1 folder");
        QTest::newRow("folder gone, copy") << "gone" << false << "No photo could be copied." << 10 << false
                                           << gone.arg("10 photos were", "copied");
        QTest::newRow("folder gone, rename") << "gone" << true << "No photo could be renamed." << 1 << false
                                             << gone.arg("1 folder was", "renamed");
    }

    void real_outcomes()
    {
        QFETCH(QString, fault);
        QFETCH(bool, rename);
        QFETCH(QString, headline);
        QFETCH(int, problems);
        QFETCH(bool, undo);
        QFETCH(QString, causes);
        put_photos(dir("Trip"), 10);
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        if (rename)
            ui.radio_place->click();
        std::vector<std::unique_ptr<Immutable>> locks;
        if (fault == "locked files")
            for (const QString& name : names_in(dir("Trip")).mid(0, 7))
                locks.push_back(std::make_unique<Immutable>(dir("Trip/" + name)));
        else if (fault == "locked folder")
            locks.push_back(std::make_unique<Immutable>(dir("Trip")));
        else
            QVERIFY(QDir(dir("Trip")).removeRecursively());
        for (const auto& lock : locks)
            if (!lock->ok())
                QSKIP("chattr +i is not possible here (needs root and a file system with the flag)");
        ui.primary_button->click();
        wait_for_run(window, ui);

        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QCOMPARE(headline_text(ui), headline);
        QCOMPARE(ui.problem_list->toPlainText().split('\n').size(), problems);
        // One line per cause, with what to do about it; the system's words stay in the list.
        QCOMPARE(ui.problem_causes->text(), causes);
        if (problems == 1)
            QVERIFY2(ui.problem_list->toPlainText().startsWith("Trip: "), qPrintable(ui.problem_list->toPlainText()));
        QCOMPARE(ui.btn_undo->isVisible(), undo);
        QVERIFY(!ui.success_body->text().contains("All "));
        if (fault == "gone")
            QCOMPARE(ui.success_body->text().left(33), QStringLiteral("The folder “Trip” is no longer th"));
        QVERIFY(!QFile::exists(dir("Trip (in order)"))); // no copy folder when nothing could be copied
        QVERIFY(m_boxes->seen.isEmpty());
        // A folder still there can be tried again, once the cause is gone.
        QCOMPARE(ui.btn_retry->isVisible(), fault != "gone");
        if (fault == "gone")
            return;
        locks.clear();
        ui.btn_retry->click();
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QVERIFY(window.flow().report());
        QCOMPARE(window.flow().report()->root, path_of(dir("Trip")));
        QVERIFY(ui.primary_button->isEnabled());
    }

    // ------------------------------------------------------------ whole runs

    // Companion files get one clause in the summary and on the done page, and
    // never count as photos; the undo counts photos only.
    void companions_in_the_texts_data()
    {
        QTest::addColumn<QStringList>("sidecars"); // beside IMG_0001.jpg …; "Sub/" for the subfolder
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("done");
        QTest::newRow("one photo's edit file") << QStringList{"IMG_0001.xmp"}
            << "All <b>3</b> photos and videos directly in this folder will be put in order, and 1 companion file "
               "comes along."
            << "All 3 photos are in a new folder called “Trip (in order)”. Your original folder is untouched. "
               "1 companion file came along with its photo.";
        QTest::newRow("several, one below") << QStringList{"IMG_0001.xmp", "IMG_0002.jpg.json", "Sub/IMG_0001.AAE"}
            << "All <b>3</b> photos and videos directly in this folder will be put in order, and their 2 companion "
               "files come along."
            << "All 3 photos are in a new folder called “Trip (in order)”. Your original folder is untouched. "
               "2 companion files came along with their photos.";
    }

    void companions_in_the_texts()
    {
        QFETCH(QStringList, sidecars);
        QFETCH(QString, summary);
        QFETCH(QString, done);
        put_photos(dir("Trip"), 3);
        put_photos(dir("Trip/Sub"), 1);
        for (const QString& name : sidecars)
            put_file(dir("Trip/" + name));
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        QVERIFY(ui.radio_this->isChecked());
        QCOMPARE(ui.summary_text->text(), summary);
        ui.primary_button->click();
        wait_for_run(window, ui);
        QCOMPARE(ui.success_body->text(), done);
        QCOMPARE(names_in(dir("Trip (in order)")).size(), 3 + sidecars.size() - (sidecars.size() > 1 ? 1 : 0));

        ui.btn_again->click();
        window.open_folder(path_of(dir("Trip")));
        ui.radio_all->click();
        ui.radio_place->click();
        const int below = int(sidecars.filter("Sub/").size());
        QCOMPARE(ui.summary_text->text().contains(QStringLiteral("their %1 companion files").arg(sidecars.size())),
                 below > 0);
        ui.primary_button->click();
        wait_for_run(window, ui);
        m_boxes->answer = QMessageBox::Yes;
        const qsizetype boxes = m_boxes->seen.size();
        ui.btn_undo->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), boxes + 2, LONG_WAIT);
        QCOMPARE(m_boxes->seen.last().text.section('\n', 0, 0), QStringLiteral("4 photos put back the way they were."));
    }

    void copy_run_with_subfolders()
    {
        put_photos(dir("Trip"), 3);
        put_photos(dir("Trip/Day 1/Beach"), 2);
        put_photos(dir("Trip/Day 2"), 4, "DSC_");
        MainWindow window;
        const Ui ui(window);
        window.show();
        QVERIFY(drop_urls(window, {url_of(dir("Trip"))}));
        QVERIFY(ui.radio_this->isChecked());
        ui.radio_all->click();
        QCOMPARE(ui.summary_text->text(), QStringLiteral("All <b>9</b> photos and videos will be put in order."));

        QTest::mouseClick(ui.primary_button, Qt::LeftButton);
        QVERIFY(!ui.primary_button->isEnabled());
        QCOMPARE(ui.primary_button->text(), QStringLiteral("Working…"));
        QVERIFY(shown(ui.progress_box));
        QVERIFY(!shown(ui.summary_box));
        QCOMPARE(ui.progress_label->text(), QStringLiteral("Reading the date on each photo…"));
        QVERIFY(window.flow().run_job()->options().include_subfolders);
        QVERIFY(!window.flow().run_job()->options().rename_in_place);
        QVERIFY(window.flow().run_job()->options().fix_dates);
        QCOMPARE(window.flow().run_job()->options().name_style, QStringLiteral("original"));
        wait_for_run(window, ui);

        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QVERIFY(!shown(ui.progress_box));
        QCOMPARE(ui.progress_count->text(), QStringLiteral("9 of 9"));
        QCOMPARE(ui.success_body->text(),
                 QStringLiteral("All 9 photos are in a new folder called “Trip (in order)”. Your original folder is "
                                "untouched. (3 folders were tidied.)"));
        QCOMPARE(ui.btn_open->text(), QStringLiteral("Open the new folder"));
        QVERIFY(!ui.btn_undo->isVisible());
        QCOMPARE(names_in(dir("Trip (in order)")).size(), 3);
        QCOMPARE(names_in(dir("Trip (in order)/Day 1/Beach")).size(), 2);
        QCOMPARE(names_in(dir("Trip (in order)/Day 2")).size(), 4);
        QVERIFY(names_in(dir("Trip (in order)/Day 2")).first().startsWith("0001_"));
        QCOMPARE(names_in(dir("Trip")).size(), 3);
        QVERIFY(m_boxes->seen.isEmpty());

        // "Fix another folder": back to the start, the choices kept.
        ui.name_style->setCurrentIndex(1);
        ui.btn_again->click();
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QVERIFY(!window.flow().report() && !window.flow().outcome());
        QVERIFY(shown(ui.empty_view));
        QVERIFY(!shown(ui.loaded_view) && !shown(ui.nested_panel));
        QVERIFY(!shown(ui.summary_box) && !shown(ui.destination_box));
        QCOMPARE(drop_state(ui), QStringLiteral("empty"));
        QVERIFY(!ui.primary_button->isEnabled());
        QCOMPARE(ui.name_style->currentIndex(), 1);
        QVERIFY(ui.radio_copy->isChecked());
        QVERIFY(window.flow().run_job());
    }

    void rename_in_place_then_undo()
    {
        put_photos(dir("Trip"), 6);
        const QStringList before = names_in(dir("Trip"));
        MainWindow window;
        const Ui ui(window);
        rename_in_place(window, ui, dir("Trip"));

        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QCOMPARE(ui.success_body->text(), QStringLiteral("All 6 photos in “Trip” have been renamed. Open the folder "
                                                             "and they will be in the order you took them."));
        QCOMPARE(ui.btn_open->text(), QStringLiteral("Open the folder"));
        QVERIFY(ui.btn_undo->isVisible());
        const QStringList renamed = names_in(dir("Trip"));
        QVERIFY(renamed.contains(config::UNDO_FILENAME));
        QVERIFY(renamed != before);

        // No: nothing changes, the done page stays.
        m_boxes->answer = QMessageBox::No;
        ui.btn_undo->click();
        QCOMPARE(m_boxes->seen.size(), 1);
        const SeenBox question = m_boxes->seen[0];
        QCOMPARE(question.text, QStringLiteral("Put every photo back to the name it had before?"));
        QCOMPARE(question.icon, QMessageBox::Question);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(question.default_button, QMessageBox::Yes);
        QCOMPARE(question.title, config::APP_NAME);
        QCOMPARE(names_in(dir("Trip")), renamed);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));

        // Yes: the names come back and the window starts over.
        m_boxes->answer = QMessageBox::Yes;
        ui.btn_undo->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 3, LONG_WAIT);
        QCOMPARE(m_boxes->seen[2].text, QStringLiteral("6 photos put back the way they were."));
        QCOMPARE(names_in(dir("Trip")), before);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QVERIFY(!window.flow().report() && !window.flow().outcome());
        QVERIFY(!ui.primary_button->isEnabled());
        QVERIFY(ui.radio_place->isChecked());
    }

    void undo_without_record()
    {
        put_photos(dir("Trip"), 2);
        MainWindow window;
        const Ui ui(window);
        rename_in_place(window, ui, dir("Trip"));
        QVERIFY(QFile::remove(dir("Trip/" + config::UNDO_FILENAME)));
        m_boxes->answer = QMessageBox::Yes;
        ui.btn_undo->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 2, LONG_WAIT);
        QCOMPARE(m_boxes->seen[1].text, QStringLiteral("Nothing to put back — the folder has already been changed since."));
        QVERIFY(!window.flow().report());
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
    }

    // A copy beside a folder that cannot be written: the advice is the way
    // out that works, renaming in place, and that way does work.
    void copy_beside_locked_folder()
    {
        put_photos(dir("Cards/Trip"), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Cards/Trip")));
        Immutable lock(dir("Cards"));
        if (!lock.ok())
            QSKIP("chattr +i is not possible here (needs root and a file system with the flag)");
        ui.primary_button->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 1, LONG_WAIT);
        wait_for_run(window, ui);
        const QString text = m_boxes->seen[0].text;
        QVERIFY2(text.contains("Trip (in order)"), qPrintable(text)); // the system's words stay
        QVERIFY2(text.endsWith("\n\nNothing has been deleted. The copies cannot be written next to the folder: "
                               "rename the photos where they are instead, or move the folder somewhere you can "
                               "write to."),
                 qPrintable(text));
        ui.radio_place->click();
        ui.primary_button->click();
        wait_for_run(window, ui);
        QCOMPARE(headline_text(ui), QStringLiteral("Success! Your photos are now in chronological order."));
    }

    // An undo that cannot rename says why, not that the folder changed.
    void undo_in_locked_folder()
    {
        put_photos(dir("Trip"), 2);
        MainWindow window;
        const Ui ui(window);
        rename_in_place(window, ui, dir("Trip"));
        const QStringList renamed = names_in(dir("Trip"));
        Immutable lock(dir("Trip"));
        if (!lock.ok())
            QSKIP("chattr +i is not possible here (needs root and a file system with the flag)");
        m_boxes->answer = QMessageBox::Yes;
        ui.btn_undo->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 2, LONG_WAIT);
        const QString text = m_boxes->seen[1].text;
        QVERIFY2(text.startsWith(QStringLiteral("Nothing could be put back.\n\nTrip: ")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("changed since")), qPrintable(text));
        QCOMPARE(names_in(dir("Trip")), renamed);
    }

    void run_without_photos()
    {
        // The nested photos go away between loading and pressing the button.
        put_photos(dir("Trip/Day 1"), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        QVERIFY(ui.radio_all->isChecked());
        QVERIFY(QDir(dir("Trip/Day 1")).removeRecursively());
        ui.primary_button->click();
        QTRY_COMPARE(m_boxes->seen.size(), 1);
        wait_for_run(window, ui);
        QCOMPARE(m_boxes->seen[0].text, QStringLiteral("There are no photos in the part of the folder you chose."));
        QCOMPARE(m_boxes->seen[0].icon, QMessageBox::Information);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QVERIFY(window.flow().report());
        QVERIFY(shown(ui.summary_box));
        QVERIFY(!shown(ui.progress_box));
        QVERIFY(ui.primary_button->isEnabled());
        QVERIFY(!QFile::exists(dir("Trip (in order)")));
    }

    void failed_run()
    {
        // The copy folder's name is over the file-name limit, so it cannot be made.
        const QString name = QString(250, QChar('t'));
        put_photos(dir(name), 2);
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir(name)));
        ui.primary_button->click();
        QTRY_COMPARE(m_boxes->seen.size(), 1);
        wait_for_run(window, ui);
        const SeenBox& box = m_boxes->seen[0];
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, config::APP_NAME);
        QVERIFY2(box.text.startsWith("Something stopped the app part-way through:\n\n"), qPrintable(box.text));
        QVERIFY2(box.text.contains(name + " (in order)"), qPrintable(box.text)); // the error's full text
        QVERIFY(box.text.endsWith(
            "\n\nNothing has been deleted. Close any programs using these photos and try again."));
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QVERIFY(window.flow().report());
        QVERIFY(shown(ui.summary_box));
        QVERIFY(!shown(ui.progress_box));
        QVERIFY(ui.primary_button->isEnabled());
        QCOMPARE(names_in(dir(name)).size(), 2);
    }

    // While a job runs, its choices are out of reach, and a folder dropped
    // meanwhile waits for the job instead of mixing with its progress.
    void folder_dropped_during_run()
    {
        put_photos(dir("First"), 400);
        put_photos(dir("Second"), 2);
        const QStringList first_before = names_in(dir("First"));
        const QStringList second_before = names_in(dir("Second"));
        MainWindow window;
        const Ui ui(window);
        window.show();
        QApplication::setActiveWindow(&window);
        window.open_folder(path_of(dir("First")));
        QVERIFY(ui.primary_button->hasFocus());
        QTest::keyClick(ui.primary_button, Qt::Key_Return); // Enter starts the run
        QVERIFY(window.flow().run_job() && window.flow().run_job()->isRunning());
        // The focus goes to the progress, not onto "Change".
        QVERIFY(ui.progress_bar->hasFocus());
        for (QWidget* choice : std::initializer_list<QWidget*>{ui.change_button, ui.radio_copy,
                                                               ui.radio_place, ui.options_toggle,
                                                               ui.name_style, ui.radio_this})
            QVERIFY2(!choice->isEnabled(), qPrintable(choice->objectName()));
        ui.radio_place->click();
        QVERIFY(ui.radio_copy->isChecked());

        QVERIFY(drop_urls(window, {url_of(dir("Second"))}));
        QCOMPARE(window.flow().report()->root, path_of(dir("First")));
        QCOMPARE(ui.folder_name->full_text(), QStringLiteral("First"));
        QVERIFY(window.flow().next_report());
        QVERIFY(shown(ui.progress_next));
        QCOMPARE(ui.progress_next->text(), QStringLiteral("Next: “Second” (2 photos and videos), once this job is done."));
        QVERIFY(!shown(ui.summary_box));
        QVERIFY(!ui.primary_button->isEnabled());
        QCOMPARE(ui.primary_button->text(), QStringLiteral("Working…"));
        // Keys and clicks on the disabled button start nothing.
        auto* running = window.flow().run_job();
        ui.primary_button->click();
        QTest::keyClick(ui.primary_button, Qt::Key_Space);
        QTest::keyClick(&window, Qt::Key_Return);
        QCOMPARE(window.flow().run_job(), running);
        wait_for_run(window, ui);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QVERIFY(ui.success_body->text().contains("“First (in order)”"));
        QCOMPARE(names_in(dir("First (in order)")).size(), 400);
        QVERIFY(names_in(dir("First (in order)")).first().contains("_IMG_"));
        QCOMPARE(names_in(dir("First")), first_before);
        QCOMPARE(names_in(dir("Second")), second_before);
        QVERIFY(!QFile::exists(dir("Second (in order)")));

        // Leaving the result shows the folder that was waiting, ready to go.
        ui.btn_again->click();
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QCOMPARE(window.flow().report()->root, path_of(dir("Second")));
        QVERIFY(!window.flow().next_report());
        QVERIFY(ui.primary_button->isEnabled());
        QVERIFY(ui.radio_place->isEnabled());

        // Dropping a folder while the done page shows brings the work page back.
        ui.primary_button->click();
        wait_for_run(window, ui);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QVERIFY(drop_urls(window, {url_of(dir("First"))}));
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QCOMPARE(ui.folder_name->full_text(), QStringLiteral("First"));
    }

    // A run that ends while the folder chooser is open: its result stays on
    // screen, and the folder picked waits behind it.
    void chooser_open_when_a_run_ends()
    {
        put_photos(dir("Trip"), 3000);
        put_photos(dir("Other"), 1);
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        ui.radio_place->click();
        ui.primary_button->click();
        bool saw_result_while_open = false;
        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(chooser);
            QVERIFY(window.flow().run_job()->isRunning()); // the chooser opened during the run
            QTRY_VERIFY_WITH_TIMEOUT(!window.flow().run_job()->isRunning(), 120000);
            QTRY_COMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
            saw_result_while_open = true;
            chooser->setDirectory(dir("Other"));
            QMetaObject::invokeMethod(chooser, "accept");
        });
        // Its buttons are disabled during a run; the intake's request stands
        // for a chooser that opened as the run began.
        emit ui.intake->choose_requested();
        QVERIFY(saw_result_while_open);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE));
        QVERIFY(ui.btn_undo->isVisible());
        QVERIFY(window.flow().next_report());
        QCOMPARE(window.flow().next_report()->root, path_of(dir("Other")));

        // Undo is still reachable; afterwards the picked folder is shown.
        m_boxes->answer = QMessageBox::Yes;
        ui.btn_undo->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 2, LONG_WAIT);
        QCOMPARE(m_boxes->seen[1].text, QStringLiteral("3,000 photos put back the way they were."));
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
        QCOMPARE(window.flow().report()->root, path_of(dir("Other")));
        QCOMPARE(ui.folder_count->text(), QStringLiteral("1 photo or video"));
    }

    // Undo puts back every folder the run renamed, and says so per folder.
    void undo_covers_every_folder()
    {
        put_photos(dir("Trip"), 3);
        put_photos(dir("Trip/Day 1"), 2);
        put_photos(dir("Trip/Day 2"), 3);
        put_photos(dir("Trip/Day 2/Beach"), 1);
        const QStringList folders{"Trip", "Trip/Day 1", "Trip/Day 2", "Trip/Day 2/Beach"};
        QList<QStringList> before;
        for (const QString& folder : folders)
            before << names_in(dir(folder));
        MainWindow window;
        const Ui ui(window);
        window.show();
        window.open_folder(path_of(dir("Trip")));
        ui.radio_all->click();
        ui.radio_place->click();
        ui.primary_button->click();
        wait_for_run(window, ui);
        QCOMPARE(window.flow().outcome()->undo_folders.size(), std::size_t(4));
        for (int i = 0; i < folders.size(); ++i)
            QVERIFY(names_in(dir(folders[i])) != before[i]);
        // One folder changed since: it alone is reported as such.
        QVERIFY(QFile::remove(dir("Trip/Day 1/" + config::UNDO_FILENAME)));

        m_boxes->answer = QMessageBox::Yes;
        ui.btn_undo->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 2, LONG_WAIT);
        QCOMPARE(m_boxes->seen[1].text, QStringLiteral("7 photos put back the way they were.\n\n"
                                                       "Trip: 3 photos put back\n"
                                                       "Trip/Day 1: nothing to put back\n"
                                                       "Trip/Day 2: 3 photos put back\n"
                                                       "Trip/Day 2/Beach: 1 photo put back"));
        for (int i : {0, 2, 3})
            QCOMPARE(names_in(dir(folders[i])), before[i]);
        QVERIFY(names_in(dir("Trip/Day 1")) != before[1]);
        QCOMPARE(ui.stack->currentIndex(), int(MainWindow::PAGE_WORK));
    }

    void closing_during_run_data()
    {
        QTest::addColumn<QString>("phase"); // the progress message at the moment of closing
        QTest::addColumn<bool>("rename");
        QTest::addColumn<QString>("note");  // what the label says then (a pattern)
        QTest::addColumn<bool>("keep");     // the second close is answered "No": the window stays
        QTest::addColumn<bool>("late");     // answered only once the job has ended
        const QString reading = "Reading the date on each photo…";
        const QString copying = "^Stopping after the folder being copied: the copies so far stay in the new folder; "
                                "your originals are untouched\\.$";
        const QString renaming = "^Renaming [0-9,]+ of 1,200… the window closes when this folder is done; folders "
                                 "not reached keep their names\\.$";
        QTest::newRow("reading dates, copy") << reading << false << copying << false << false;
        QTest::newRow("reading dates, rename")
            << reading << true << "^Stopping: only dates were read so far, so nothing has changed\\.$" << false
            << false;
        // A copy starts while later folders are still read, so by the time its
        // progress shows it may be complete: the cut-off is seen in a rename.
        QTest::newRow("putting in order, rename") << "Putting your photos in order…" << true << renaming << false
                                                  << false;
        QTest::newRow("putting in order, rename, kept open")
            << "Putting your photos in order…" << true << renaming << true << false;
        // The job ends while the question is open: the answer still decides.
        QTest::newRow("kept open, answered after the end")
            << "Putting your photos in order…" << true << renaming << true << true;
        QTest::newRow("closed, answered after the end")
            << "Putting your photos in order…" << true << renaming << false << true;
    }

    void closing_during_run()
    {
        QFETCH(QString, phase);
        QFETCH(bool, rename);
        QFETCH(QString, note);
        QFETCH(bool, keep);
        QFETCH(bool, late);
        const QRegularExpression says(note);
        const int folders = 20, per_folder = 60;
        for (int f = 0; f < folders; ++f)
            put_photos(dir(QStringLiteral("Big/Part %1").arg(f, 2, 10, QChar('0'))), per_folder);
        auto window = std::make_unique<MainWindow>();
        const Ui ui(*window);
        window->show();
        window->open_folder(path_of(dir("Big")));
        QVERIFY(ui.radio_all->isChecked());
        if (rename)
            ui.radio_place->click();
        if (late) {
            m_boxes->before_answer = [&] {
                QTRY_VERIFY_WITH_TIMEOUT(!window->flow().running(), 120000);
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            };
        }
        // Closed the moment the phase shows, while the job is certainly in it.
        bool closed_in_phase = false;
        bool stayed = false;
        const auto close_in_phase = [&] {
            if (closed_in_phase || ui.progress_label->text() != phase)
                return;
            closed_in_phase = true;
            QVERIFY(window->flow().run_job()->isRunning());
            // The window stays, saying what it is doing and what it leaves, until the job has ended.
            QVERIFY(!window->close());
            QVERIFY(window->isVisible());
            QVERIFY2(says.match(ui.progress_label->text()).hasMatch(), qPrintable(ui.progress_label->text()));
            QCOMPARE(ui.progress_bar->accessibleDescription(), ui.progress_label->text());
            QVERIFY(shown(ui.progress_box));
            QVERIFY(!ui.primary_button->isEnabled());
            // Closed again: asked whether to stop at the next safe point and close.
            m_boxes->answer = keep ? QMessageBox::No : QMessageBox::Yes;
            // "Yes" closes the window at once where the job has ended by then:
            // always when answered after its end, and now and then when its
            // stop came at once (dates not all read, nothing left to finish).
            const bool closed = window->close();
            if (late)
                QCOMPARE(closed, !keep);
            else if (closed)
                QVERIFY(!window->flow().running());
            stayed = window->isVisible();
            QCOMPARE(stayed, !closed);
        };
        connect(&window->flow(), &workflow::Workflow::phase_changed, window.get(), close_in_phase);
        ui.primary_button->click();
        close_in_phase(); // the first phase shows with the click
        QTRY_VERIFY_WITH_TIMEOUT(closed_in_phase, 60000);
        if (m_boxes->seen.isEmpty()) {
            // The job had ended before the second close: nothing was left to ask.
            QVERIFY(!late && !stayed);
            QTRY_VERIFY(!window->isVisible());
            return;
        }
        if (keep)
            QVERIFY(stayed);
        QCOMPARE(m_boxes->seen.size(), 1);
        QCOMPARE(m_boxes->seen[0].icon, QMessageBox::Question);
        const QString asked = m_boxes->seen[0].text;
        QVERIFY2(asked.endsWith("\n\nStop at the next safe point and close the window? No name is lost: the folder "
                                "in hand is finished first."),
                 qPrintable(asked));
        QVERIFY2(says.match(asked.section("\n\n", 0, 0)).hasMatch(), qPrintable(asked));
        if (keep) {
            // The job still stops after its folder; the window shows what it did.
            QTRY_COMPARE_WITH_TIMEOUT(ui.stack->currentIndex(), int(MainWindow::PAGE_DONE), 120000);
            QVERIFY(window->isVisible());
            QCOMPARE(headline_text(ui), QStringLiteral("Done, but not with every photo."));
            QVERIFY(ui.btn_undo->isVisible());
            QVERIFY(window->close());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 120000);
        QVERIFY(!window->flow().run_job()->isRunning());

        // The job ends the folder it is in and stops there; no folder is left half done.
        window->wait_for_worker();
        QVERIFY(!window->flow().run_job()->isRunning());
        window.reset();
        if (!rename) {
            const QString copies = dir("Big (in order)");
            for (const QString& part : QDir(copies).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                QCOMPARE(names_in(copies + '/' + part).size(), per_folder);
        }
        int renamed = 0;
        const QRegularExpression numbered(QStringLiteral("^\\d{4}_"));
        for (int f = 0; f < folders; ++f) {
            const QStringList names = names_in(dir(QStringLiteral("Big/Part %1").arg(f, 2, 10, QChar('0'))))
                                          .filter(QRegularExpression(QStringLiteral("\\.jpg$")));
            QCOMPARE(names.size(), per_folder);
            const int with_number = int(names.filter(numbered).size());
            QVERIFY2(with_number == 0 || with_number == per_folder, qPrintable(QString::number(with_number)));
            renamed += with_number ? 1 : 0;
        }
        // Closed while dates were read, a rename has changed no name.
        if (rename && phase != QStringLiteral("Reading the date on each photo…"))
            QVERIFY2(renamed > 0 && renamed < folders, qPrintable(QString::number(renamed)));
        else
            QCOMPARE(renamed, 0);
    }

    // ------------------------------------------------------------ a run that was cut off

    // A folder whose renaming was cut off mid-way (its journal on disk, files
    // under temporary and new names) says so on the loaded page and blocks a
    // run until its one button has put every name back. A folder whose every
    // photo sits under a temporary name is offered the same, not "no photos".
    void interrupted_run_is_recovered()
    {
        const auto cut_off = [this](const QString& name, bool one_finished) {
            make_dirs(dir(name));
            cut_off_rename(path_of(dir(name)), {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, one_finished,
                           [](const Path& photo) { put_file(paths::to_qstring(photo)); });
        };
        cut_off(QStringLiteral("Trip"), true);
        cut_off(QStringLiteral("All"), false);

        MainWindow window;

        const Ui ui(window);
        window.show();
        auto* preview = part<QPushButton>(window, "previewButton");
        for (const QString& name : {QStringLiteral("Trip"), QStringLiteral("All")}) {
            QSignalSpy surveyed(window.findChild<survey::Survey*>(), &survey::Survey::ready);
            window.open_folder(path_of(dir(name)));
            // Once the folder has been read, the survey's result changes none of this.
            QTRY_VERIFY_WITH_TIMEOUT(!surveyed.isEmpty(), LONG_WAIT);
            QVERIFY(m_boxes->seen.isEmpty());
            QVERIFY(shown(ui.loaded_view));
            QVERIFY(shown(ui.recover_box));
            QVERIFY(ui.recover_text->text().contains("“" + name + "”"));
            // Both files of the cut-off run count, the one under a temporary name too.
            QVERIFY(ui.recover_text->text().contains(QStringLiteral("The last renaming of the 2 photos and videos")));
            // So does the count under the folder's name above the notice.
            QCOMPARE(ui.folder_count->text(), QStringLiteral("2 photos and videos"));
            QVERIFY(!shown(ui.summary_box));
            // Nothing to choose for a run until the names are back, nor to preview.
            QVERIFY(!shown(ui.destination_box));
            QVERIFY(!preview->isEnabled());
            QVERIFY(!ui.primary_button->isEnabled());
            QCOMPARE(ui.primary_button->accessibleDescription(), QStringLiteral("First put every name back."));
            // The focus is on the way out, whose description reads the warning.
            QCOMPARE(window.focusWidget(), ui.btn_recover);
            QCOMPARE(ui.btn_recover->accessibleDescription(), ui.recover_text->text());

            ui.btn_recover->click();
            QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 1, LONG_WAIT);
            QCOMPARE(m_boxes->seen[0].text, QStringLiteral("Every name is back: 2 photos have the names they had before."));
            m_boxes->seen.clear();
            QCOMPARE(names_in(dir(name)), QStringList({"a.jpg", "b.jpg"}));
            QVERIFY(!shown(ui.recover_box));
            QVERIFY(shown(ui.summary_box));
            QVERIFY(shown(ui.destination_box));
            QVERIFY(ui.primary_button->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled(), LONG_WAIT);
        }
    }

    // A file recovery cannot place stays where it is: the window names it and
    // offers recovery again, which finishes once the stranger has gone.
    void interrupted_run_with_a_file_left()
    {
        make_dirs(dir("Left"));
        const Path folder = path_of(dir("Left"));
        cut_off_rename(folder, {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}, false,
                       [](const Path& photo) { put_file(paths::to_qstring(photo)); });
        // someone else's file under the first one's temporary name; the photo itself is gone
        fs::remove(folder / "__sorvane_0123abcd_0001.jpg");
        std::ofstream(folder / "__sorvane_0123abcd_0001.jpg") << "someone else's";

        MainWindow window;

        const Ui ui(window);
        window.show();
        window.open_folder(folder);
        ui.btn_recover->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 1, LONG_WAIT);
        m_boxes->seen.clear();
        QCOMPARE(names_in(dir("Left")), QStringList({".sorvane-journal.json", "__sorvane_0123abcd_0001.jpg", "b.jpg"}));
        QVERIFY(shown(ui.recover_box));
        QVERIFY2(ui.recover_text->text().contains("__sorvane_0123abcd_0001.jpg"),
                 qPrintable(ui.recover_text->text()));
        QVERIFY(ui.btn_recover->isVisible());

        fs::remove(folder / "__sorvane_0123abcd_0001.jpg");
        ui.btn_recover->click();
        QTRY_COMPARE_WITH_TIMEOUT(m_boxes->seen.size(), 1, LONG_WAIT);
        m_boxes->seen.clear();
        QVERIFY(!shown(ui.recover_box));
        QCOMPARE(names_in(dir("Left")), QStringList({"b.jpg"}));
    }
};

QTEST_MAIN(TestUiMain)
#include "tst_ui_main.moc"
