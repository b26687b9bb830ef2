// SPDX-License-Identifier: GPL-3.0-or-later
// Every page of the window at its designed size, in every language it ships
// and in a made-up one 40 % longer: no text is cut, none runs past its box,
// nothing is pushed off the page, no page scrolls sideways, and a page scrolls
// only where a panel was opened on it, which is then in view.

#include "camera_photo.h"
#include "choices_panel.h"
#include "cut_off_rename.h"
#include "done_page.h"
#include "elided_label.h"
#include "english.h"
#include "languages.h"
#include "preview_dialog.h"
#include "progress_panel.h"
#include "pseudo_translator.h"
#include "scanner.h"
#include "ui_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Walks the main window through its states once per language, lets queued layout work finish, then
// measures the visible widgets and puts each misfit into words. The free functions judge a single
// widget or a whole tree and build the outcomes for the done page; the test class owns the
// folders, the pseudo translator and the growing fault list. A row sets the language before it
// builds a window, and look() settles before it measures. Faults are collected rather than ending
// the run at the first, so one row reports on many states.
const QString CAMERA = QStringLiteral(SORVANE_TESTDATA "/camera");
// Long, real names: the longest make and model of the test files among them.
const QStringList JPEGS{"Apple.jpg", "Canon.jpg", "Kodak.jpg"};

Path path_of(const QString& text)
{
    return paths::from_qstring(text);
}

void copy_photos(const QString& folder, const QStringList& names)
{
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : names)
        QVERIFY(QFile::copy(CAMERA + '/' + name, folder + '/' + name));
}

// Searches the whole tree below `top` by object name and type, so a widget of that name but
// another class counts as missing. qFatal ends the program, which is why callers use the result
// without a null check.
template <class T>
T* part(QWidget& top, const char* name)
{
    T* found = top.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no widget named %s", name);
    return found;
}

// Runs every pending polish and layout pass.
void settle()
{
    // One round is not enough: a polish can change a size hint, which posts a layout request to
    // the parent, which can resize children in turn. The fixed count also ends the loop when
    // widgets keep posting events.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

bool inside_a_list(const QWidget* w)
{
    // The walk starts at the parent, so a combo box or list is itself still judged and its inner
    // parts are passed over.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QPlainTextEdit*>(p) || qobject_cast<const QListView*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

// The text of a label laid out at its own width, as its paint does.
void lay_out(const QLabel* label, QTextDocument& document)
{
    document.setDefaultFont(label->font());
    // A document has a margin of its own by default, which would be counted into the text's width.
    document.setDocumentMargin(0);
    // AutoText is resolved the way the label resolves it; markup measured as plain text would come
    // out too wide.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (rich)
        document.setHtml(label->text());
    else
        document.setPlainText(label->text());
    QTextOption option = document.defaultTextOption();
    // Breaks fall between words, so a word too long for the line stays whole and shows up in
    // idealWidth(). A mode that may break anywhere would hide it.
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    // contentsRect() leaves out the frame but not the label's margin, which is taken off on both
    // sides: 300 px of contents with a margin of 4 leave 292 for text.
    document.setTextWidth(label->contentsRect().width() - 2 * label->margin());
}

// Returns an empty string for a label that fits. Without word wrap the size hint is the text's
// full size, so width and height are compared with it directly; with word wrap the height needed
// depends on the width given, and an overlong word needs a check of its own.
QString label_fault(const QLabel* label)
{
    if (label->text().isEmpty() || !label->pixmap().isNull())
        return {};
    const QSize hint = label->sizeHint();
    if (!label->wordWrap()) {
        // A folder's name is cut in the middle on purpose, and says so with "…".
        if (!qobject_cast<const ElidedLabel*>(label) && label->width() < hint.width())
            return QStringLiteral("cut: %1 of %2 px wide").arg(label->width()).arg(hint.width());
        if (label->height() < hint.height())
            return QStringLiteral("cut: %1 of %2 px high").arg(label->height()).arg(hint.height());
        return {};
    }
    // Asks for the height at the width the label really got. This misses a single word wider than
    // the box, since that word adds no line; the document below catches it.
    if (label->height() < label->heightForWidth(label->width()))
        return QStringLiteral("wraps past its box: %1 of %2 px high")
            .arg(label->height())
            .arg(label->heightForWidth(label->width()));
    // A word, or a run of characters with no break in it, wider than the box.
    QTextDocument document;
    lay_out(label, document);
    const qreal room = document.textWidth();
    // Text widths are fractional, so half a pixel is allowed: in a room of 292, a line of 292.4
    // passes and one of 292.6 is reported.
    if (document.idealWidth() > room + 0.5)
        return QStringLiteral("a line %1 px wide in %2").arg(document.idealWidth()).arg(room);
    return {};
}

QString button_fault(const QAbstractButton* button)
{
    if (button->text().isEmpty())
        return {};
    // The hint covers the text together with the icon and the style's frame, so a button smaller
    // than it has no full room for its text. Buttons without text were passed over above.
    const QSize hint = button->sizeHint();
    if (button->width() < hint.width() || button->height() < hint.height())
        return QStringLiteral("cut: %1×%2 for %3×%4")
            .arg(button->width())
            .arg(button->height())
            .arg(hint.width())
            .arg(hint.height());
    return {};
}

// What is wrong with the visible widgets under `top`, one line each. Where
// `may_scroll`, a page may be taller than the window: a panel the user opened
// takes the room it needs, and the page scrolls to show it.
QStringList faults(const QWidget* top, bool may_scroll)
{
    QStringList out;
    // The search is recursive and leaves out `top` itself. Widgets on a hidden page of a stack are
    // not visible, so the page being shown is the one judged.
    for (const QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || inside_a_list(w) || qobject_cast<const QScrollBar*>(w))
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        QString fault;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            fault = label_fault(label);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            fault = button_fault(button);
        else if (const auto* combo = qobject_cast<const QComboBox*>(w); combo && combo->width() < combo->minimumSizeHint().width())
            fault = QStringLiteral("cut: %1 of %2 px wide").arg(combo->width()).arg(combo->minimumSizeHint().width());
        // Out of its parent's bounds; a scroll area's page is judged by its scroll bars.
        const QWidget* parent = w->parentWidget();
        // The page inside a scroll area is a child of the viewport and may rightly be larger than
        // it or lie at a negative offset, so the bounds check below must skip it.
        const bool scrolled = parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())
            && parent == static_cast<const QAbstractScrollArea*>(parent->parentWidget())->viewport();
        // geometry() is in the parent's coordinates, as is rect(), so the two compare directly. At
        // most one fault is kept per widget: this check runs when the text itself fitted.
        if (fault.isEmpty() && parent && !scrolled && !parent->rect().contains(w->geometry()))
            fault = QStringLiteral("outside its parent: %1,%2 %3×%4 in %5×%6")
                        .arg(w->x())
                        .arg(w->y())
                        .arg(w->width())
                        .arg(w->height())
                        .arg(parent->width())
                        .arg(parent->height());
        // Sideways scrolling is a fault even where `may_scroll` is set; that flag excuses the
        // vertical bar alone.
        if (const auto* area = qobject_cast<const QScrollArea*>(w); area && fault.isEmpty()) {
            if (area->horizontalScrollBar()->isVisible())
                fault = QStringLiteral("scrolls sideways: the page is %1 px wide in %2")
                            .arg(area->widget()->minimumSizeHint().width())
                            .arg(area->viewport()->width());
            else if (area->verticalScrollBar()->isVisible() && !may_scroll)
                fault = QStringLiteral("scrolls: the page is %1 px high in %2")
                            .arg(area->widget()->height())
                            .arg(area->viewport()->height());
        }
        // The first 60 characters of a label's or button's text help to find the widget, since
        // many have no object name and are listed by class.
        if (!fault.isEmpty())
            out << name + QStringLiteral(": ") + fault + QStringLiteral(" — “") + (qobject_cast<const QLabel*>(w) ? qobject_cast<const QLabel*>(w)->text().left(60) : qobject_cast<const QAbstractButton*>(w) ? qobject_cast<const QAbstractButton*>(w)->text().left(60) : QString()) + QStringLiteral("”");
    }
    return out;
}

problems::Problem problem(const QString& name, problems::Fault fault, int error)
{
    problems::Problem p = problems::file(name, problems::Kind::copy_failed, error);
    // Set after the call, so the fault asked for holds whatever file() chose for this error
    // number.
    p.fault = fault;
    return p;
}

// The done page's endings, with their longest sentences.
std::vector<std::pair<QString, worker::Outcome>> endings(const Path& trip, const Path& copies)
{
    // Each outcome starts as a copy of an earlier one or is built afresh, so a field set early
    // carries on: `partial` still has the companions of `all` and the undo folders of `renamed`. A
    // change to an early one reaches those copied from it.
    std::vector<std::pair<QString, worker::Outcome>> out;
    worker::Outcome all;
    all.processed = all.available = 12345;
    all.companions = 321;
    all.folders_touched = 3;
    all.destination = copies;
    out.emplace_back(QStringLiteral("done, copied"), all);

    worker::Outcome renamed = all;
    renamed.renamed_in_place = true;
    renamed.destination = trip;
    renamed.undo_folders = {trip};
    out.emplace_back(QStringLiteral("done, renamed"), renamed);

    worker::Outcome partial = renamed;
    partial.processed = 12000;
    // The three causes with the longest advice.
    const std::vector<std::pair<problems::Fault, int>> causes{
        {problems::Fault::read_only, 30}, {problems::Fault::locked, 1}, {problems::Fault::in_use, 16}};
    // Runs on across the causes, so two files for each of three causes give six different names,
    // IMG_1 to IMG_6.
    int i = 0;
    for (const auto& [fault, error] : causes)
        for (int k = 0; k < 2; ++k)
            partial.problems << problem(QStringLiteral("IMG_%1 with a rather long name from a phone.jpg").arg(++i),
                                        fault, error);
    out.emplace_back(QStringLiteral("done with problems, renamed"), partial);

    worker::Outcome partial_copy = partial;
    partial_copy.renamed_in_place = false;
    partial_copy.destination = copies;
    // Inherited from the renamed outcome; here the destination is the copy folder, and no folder
    // is listed for undo.
    partial_copy.undo_folders.clear();
    out.emplace_back(QStringLiteral("done with problems, copied"), partial_copy);

    worker::Outcome nothing;
    nothing.available = 20;
    nothing.problems = {problem(QStringLiteral("IMG_0001.jpg"), problems::Fault::disk_full, 28)};
    out.emplace_back(QStringLiteral("nothing copied"), nothing);

    worker::Outcome nothing_renamed = nothing;
    nothing_renamed.renamed_in_place = true;
    nothing_renamed.destination = trip;
    out.emplace_back(QStringLiteral("nothing renamed"), nothing_renamed);
    return out;
}

// A fault unless `widget` is wholly in view on the page that scrolls it.
QString out_of_view(const QWidget* widget)
{
    // Climbs to the nearest scroll area and compares in its viewport's coordinates, which move
    // with the scroll position. With a viewport 400 px high, a widget 40 px high at y 380 ends at
    // 420 and is reported. A widget that no scroll area holds gives an empty string.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget())
        if (const auto* area = qobject_cast<const QScrollArea*>(up)) {
            const QRect shown(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
            if (!area->viewport()->rect().contains(shown))
                return widget->objectName() + QStringLiteral(": out of view");
            return {};
        }
    return {};
}

} // namespace

// Holds what outlives a single row: the two temporary folders, filled once, and the installed
// translator. The fault list and language name are set anew by each row of pages() and read by
// look().
class TestLayout : public QObject {
    Q_OBJECT

private:
    // XDG_CONFIG_HOME points here, so it must last as long as the tests; the folder is deleted
    // with the object.
    QTemporaryDir m_config;
    QTemporaryDir m_dir;
    // Owned here because installing a translator does not hand over ownership; it has to live
    // while it is installed.
    std::unique_ptr<QTranslator> m_pseudo;
    QStringList m_faults;
    QString m_language;

    QString dir(const QString& relative) const { return m_dir.filePath(relative); }

    void look(QWidget& top, const QString& state, bool may_scroll = false)
    {
        // Must come before the measuring: right after a click or a change of text, widgets still
        // have their old geometry.
        settle();
        for (const QString& fault : faults(&top, may_scroll))
            m_faults << state + QStringLiteral(" · ") + fault;
        // However long the page, the way on is always in view.
        if (auto* primary = top.findChild<QPushButton*>(QStringLiteral("primaryButton")); primary && primary->isVisible())
            if (const QString fault = out_of_view(primary); !fault.isEmpty())
                m_faults << state + QStringLiteral(" · ") + fault;
        // Set to a folder's path, the variable saves a picture of each state there, such as
        // "en-naming_options.png" for the state "naming options". The folder must exist already,
        // as save() does not create it.
        if (qEnvironmentVariableIsSet("SORVANE_LAYOUT_SHOW"))
            top.grab().save(QStringLiteral("%1/%2-%3.png").arg(qEnvironmentVariable("SORVANE_LAYOUT_SHOW"), m_language, QString(state).replace(' ', '_')));
    }

    void speak(const QString& language)
    {
        // Qt asks the translator installed last first, so a pseudo translator left in place would
        // go on answering ahead of the next language.
        if (m_pseudo) {
            QCoreApplication::removeTranslator(m_pseudo.get());
            m_pseudo.reset();
        }
        if (language == QStringLiteral("pseudo")) {
            QVERIFY(languages::speak({}));
            // The default locale decides how numbers formatted through QLocale look, separately
            // from the translator; German writes 12.345 for 12345. Both branches set it, so none
            // is carried over from the row before.
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
            m_pseudo = std::make_unique<pseudo::Translator>();
            QCoreApplication::installTranslator(m_pseudo.get());
            return;
        }
        QVERIFY(languages::speak(language == QStringLiteral("en") ? QString() : language));
        QLocale::setDefault(QLocale(language));
        // Measured in boxes for missing letters, the page would prove nothing.
        const QHash<QString, QFontDatabase::WritingSystem> scripts{{QStringLiteral("ja"), QFontDatabase::Japanese},
                                                                    {QStringLiteral("ko"), QFontDatabase::Korean},
                                                                    {QStringLiteral("zh_CN"), QFontDatabase::SimplifiedChinese}};
        if (scripts.contains(language))
            QVERIFY2(!QFontDatabase::families(scripts.value(language)).isEmpty(),
                     qPrintable(QStringLiteral("no font for %1 (./run-tests installs one)").arg(language)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(english::install());
        QVERIFY(m_config.isValid() && m_dir.isValid());
        // Set before the first window is made, so that settings looked up through this variable
        // come from the empty temporary folder and not from the user's own.
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
        // Two cameras and more, in a folder with folders inside it.
        const QString trip = dir(QStringLiteral("Sommerferien"));
        copy_photos(trip, JPEGS);
        copy_photos(trip + QStringLiteral("/Tag 1"), {QStringLiteral("Apple.jpg")});
        copy_photos(trip + QStringLiteral("/Tag 2"), {QStringLiteral("Kodak.jpg")});
        copy_photos(dir(QStringLiteral("Weiter")), {QStringLiteral("Sony.jpg")});
        // This is the destination that pages() gives to the outcomes of a copy, so the done page
        // is shown with a folder that exists.
        QVERIFY(QDir().mkpath(dir(QStringLiteral("Sommerferien (in order)"))));
        // A rename cut off after its journal was written: the recovery notice shows.
        const QString cut = dir(QStringLiteral("Abgebrochen"));
        QVERIFY(QDir().mkpath(cut));
        // The callback is called with a photo's path and puts a real picture there, so the
        // interrupted folder holds photos that can be read.
        cut_off_rename(path_of(cut), {QStringLiteral("IMG_0001.jpg"), QStringLiteral("IMG_0002.jpg")}, false,
                       [](const Path& photo) { QVERIFY(QFile::copy(CAMERA + QStringLiteral("/Canon.jpg"), paths::to_qstring(photo))); });
    }

    void cleanupTestCase()
    {
        // Translator and default locale belong to the whole process and stay as the last row left
        // them; this also removes a pseudo translator still installed.
        speak(QStringLiteral("en"));
    }

    void pages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("pseudo") << QStringLiteral("pseudo");
        QTest::newRow("en") << QStringLiteral("en");
        for (const QString& language : languages::shipped())
            QTest::newRow(qPrintable(language)) << language;
    }

    void pages()
    {
        QFETCH(QString, language);
        // Comes before the window is built, so its widgets are created with their texts in this
        // language.
        speak(language);
        m_language = language;
        // The same test object serves every row, so the faults of the previous language have to
        // go.
        m_faults.clear();
        const QString trip = dir(QStringLiteral("Sommerferien"));
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The fit of every text below depends on this size; at another one the results would
            // mean something else.
            QCOMPARE(window.size(), QSize(760, 660));
            look(window, QStringLiteral("empty"));

            window.open_folder(path_of(trip));
            // Once every file has been read, the cameras' line and its panel's toggle show.
            auto* cameras_toggle = part<QPushButton>(window, "camerasToggle");
            auto* preview = part<QPushButton>(window, "previewButton"); // ready once every file is read
            // The files are read in the background, so the test waits up to 60 seconds for both
            // signs. Measuring earlier would judge a half-filled page.
            QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled() && cameras_toggle->isVisible(), 60000);
            look(window, QStringLiteral("loaded"));

            part<QRadioButton>(window, "placeChoice")->click();
            look(window, QStringLiteral("rename"));
            part<QRadioButton>(window, "includeThisOnly")->click();
            QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled(), 60000); // the new answer's survey
            look(window, QStringLiteral("rename, this folder only"));
            // Back to the first answers, so the panels below are judged on the copy page; the
            // preview button has to be ready again first.
            part<QRadioButton>(window, "includeAll")->click();
            part<QRadioButton>(window, "copyChoice")->click();
            QTRY_VERIFY_WITH_TIMEOUT(preview->isEnabled(), 60000);

            // The naming style that replaces the names, with its warning.
            part<QComboBox>(window, "nameStyle")->setCurrentIndex(3);
            part<QPushButton>(window, "optionsToggle")->click();
            settle();
            // Checked before look() so that the panel is in view through opening it alone. An
            // empty string is added when it is, and removed at the end.
            m_faults << out_of_view(part<QWidget>(window, "optionsPanel"));
            look(window, QStringLiteral("naming options"), true);
            // Closed again so that the next panel is measured without this one taking up room.
            part<QPushButton>(window, "optionsToggle")->click();

            cameras_toggle->click();
            settle();
            m_faults << out_of_view(part<QWidget>(window, "camerasPanel"));
            // One field holds a shift written as a time and the other a plain word, so the panel
            // is measured with both kinds of input.
            part<QLineEdit>(window, "camerasShift0")->setText(QStringLiteral("+1:00"));
            part<QLineEdit>(window, "camerasShift1")->setText(QStringLiteral("bald"));
            look(window, QStringLiteral("cameras and clocks"), true);
            cameras_toggle->click();

            // click() does nothing on a disabled button, and the dialog looked up next would then
            // be missing.
            QTRY_VERIFY(preview->isEnabled());
            preview->click();
            auto* dialog = window.findChild<PreviewDialog*>();
            QVERIFY(dialog);
            QTRY_VERIFY(dialog->isVisible());
            look(*dialog, QStringLiteral("preview"));
            part<QPushButton>(*dialog, "previewCamerasToggle")->click();
            look(*dialog, QStringLiteral("preview, cameras"));
            // Closes the dialog, so its widgets are no longer visible when the window is judged
            // again.
            dialog->reject();

            // A job's progress in the summary's place, with the folder held behind it.
            auto* progress = window.findChild<ProgressPanel*>();
            // The panel is given a pointer to this report, so it must stay in scope through the
            // looks that follow.
            const scanner::FolderReport next = scanner::inspect(path_of(dir(QStringLiteral("Weiter"))));
            // No job runs: the panel is driven by hand through its states, which keeps the numbers
            // fixed and the order certain.
            progress->restart();
            progress->show();
            window.findChild<ChoicesPanel*>()->hide_summary();
            progress->show_next(&next);
            progress->set_phase(workflow::Phase::reading_and_copying);
            progress->set_progress(12345, 67890);
            look(window, QStringLiteral("progress"));
            for (const auto what : {texts::Stopping::reading, texts::Stopping::copying, texts::Stopping::renaming,
                                    texts::Stopping::putting_back}) {
                progress->set_stopping(what);
                // The state carries the enum's number, which keeps the four apart in the fault
                // list and in the picture names.
                look(window, QStringLiteral("stopping %1").arg(int(what)));
            }
        }
        {
            // A fresh window, since the first was left with its progress panel showing and its
            // summary hidden.
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            window.open_folder(path_of(dir(QStringLiteral("Abgebrochen"))));
            QVERIFY(part<QFrame>(window, "recoverBox")->isVisible());
            look(window, QStringLiteral("recovery"));

            window.open_folder(path_of(trip));
            for (const auto& [ending, outcome] :
                 endings(path_of(trip), path_of(trip + QStringLiteral(" (in order)")))) {
                // The signal a finished job would send is emitted by hand, so each ending is shown
                // without copying or renaming a file.
                emit window.flow().finished(outcome);
                // Compared right after the emit with no wait between, so the window has to change
                // pages while it handles the signal.
                QCOMPARE(part<QStackedWidget>(window, "pages")->currentIndex(), int(MainWindow::PAGE_DONE));
                look(window, ending);
            }
        }
        // out_of_view() results were added unchecked, and the empty ones stand for widgets in
        // view; left in, they would count as faults.
        m_faults.removeAll(QString());
        // One line each: a single message would be cut short.
        for (const QString& fault : std::as_const(m_faults))
            qWarning("%s", qPrintable(fault));
        QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, each above").arg(m_faults.size())));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
