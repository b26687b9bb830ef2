// SPDX-License-Identifier: GPL-3.0-or-later
// The style sheet and the tick image, both resources, and nothing written at start.

#include "style.h"
#include "ui_main.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Every rule of the sheet, in order.
const QStringList SELECTORS = {
    "QWidget", "#dropArea", "#dropArea[state=\"hover\"]", "#dropArea[state=\"filled\"]", "#dropArea QWidget",
    "#dropHeadline", "#dropOr", "#folderName", "QLabel[kind=\"count\"]", "#nestedPanel", "#nestedQuestion", "#nestedNote",
    "QRadioButton", "QRadioButton:focus", "QRadioButton::indicator", "QRadioButton::indicator:unchecked",
    "QRadioButton::indicator:checked", "QRadioButton::indicator:disabled",
    "QRadioButton::indicator:checked:disabled", "QRadioButton:disabled", "QCheckBox", "QCheckBox:disabled",
    "QCheckBox::indicator", "QCheckBox::indicator:unchecked", "QCheckBox::indicator:checked",
    "QCheckBox::indicator:disabled", "QLabel[kind=\"option\"]", "#optionWarning", "#recoverBox", "#recoverText",
    "#recoverBox QPushButton[kind=\"ghost\"]", "#summaryBox", "#summaryText",
    "QPushButton#optionsToggle", "QPushButton#optionsToggle:hover", "QPushButton#optionsToggle:focus",
    "QPushButton#optionsToggle:disabled", "#optionsPanel, #destinationBox", "#destinationBox QWidget",
    "#optionsPanel QWidget", "QPushButton#optionsToggle", "#optionHint", "QComboBox",
    "QComboBox#nameStyle", "QComboBox:hover",
    "QComboBox::drop-down", "QComboBox QAbstractItemView", "QComboBox::down-arrow", "QComboBox:focus",
    "QComboBox:disabled", "QComboBox QAbstractItemView::item",
    "QComboBox QAbstractItemView::item:hover", "QComboBox QAbstractItemView::item:selected",
    "#optionsPanel QComboBox", "#optionsPanel QComboBox:disabled", "#optionsPanel QComboBox QAbstractItemView",
    "QPushButton, QRadioButton, QComboBox, QProgressBar, QPlainTextEdit",
    "#primaryButton", "#primaryButton:hover:enabled", "#primaryButton:pressed:enabled",
    "#primaryButton:disabled", "#primaryButton:focus", "QPushButton[kind=\"ghost\"]",
    "#dropArea QPushButton[kind=\"ghost\"]", "QPushButton[kind=\"ghost\"]:hover", "QPushButton[kind=\"ghost\"]:focus",
    "QPushButton#openButton", "QPushButton#openButton:hover", "QPushButton#openButton:focus",
    "QPushButton#changeButton", "QPushButton#changeButton:focus", "QPushButton#changeButton:disabled", "QProgressBar", "QProgressBar:focus", "QProgressBar::chunk",
    "QLabel[kind=\"progress\"]", "#progressCount", "#successTick", "#successHeadline",
    "#successTick[outcome=\"partial\"], #successTick[outcome=\"nothing\"]", "#successBody", "#problemList",
    "#problemList:focus", "#donePage", "#donePage[state=\"hover\"]", "#successHeadline, #successBody",
    "#camerasLine", "QPushButton#previewButton", "QPushButton#previewButton:focus", "QPushButton#previewButton:disabled", "QPushButton[kind=\"toggle\"]", "QPushButton[kind=\"toggle\"]:hover", "QPushButton[kind=\"toggle\"]:focus", "QPushButton[kind=\"toggle\"]:disabled", "QFrame[kind=\"cameras\"]", "QFrame[kind=\"cameras\"] QLabel", "QFrame[kind=\"cameras\"] QLabel[part=\"span\"]", "QFrame[kind=\"cameras\"] QLabel[part=\"problem\"]", "QLineEdit", "QLineEdit:focus", "QLineEdit[invalid=\"true\"]", "#previewHeading", "#previewList", "#previewList:focus", "#previewStart", "#previewStart:hover", "#previewStart:focus",
    "#statusStrip", "QScrollBar:vertical", "QScrollBar:horizontal", "QScrollBar::handle",
    "QScrollBar::handle:vertical", "QScrollBar::handle:horizontal", "QScrollBar::handle:hover",
    "QScrollBar::add-line, QScrollBar::sub-line", "QScrollBar::add-page, QScrollBar::sub-page", "QMessageBox",
    "QMessageBox QLabel",
};

// Titles of the banner comments in the sheet, top to bottom. sheetText compares this list in order
// and also counts comment openings against its size, so a new group, a renamed group or an extra
// plain comment in the sheet needs a matching change here or in the test.
const QStringList GROUPS = {
    "the drag and drop box",
    "the question about folders inside folders",
    "settings",
    "the notice over a cut-off renaming",
    "the plain-English \"here is what will happen\" panel",
    "the one big button",
    "progress",
    "success",
    "cameras, clock shifts and the preview",
    "status strip along the bottom",
    "scroll bars, seen only when the window is smaller than its pages",
};

// Takes its argument by value because remove() edits in place. The match is lazy, so it ends at
// the nearest closing mark and leaves the rules between two comments alone, and the dot also
// matches line breaks so that a comment over several lines goes too. Without this step, a comment
// before a rule would be captured as part of that rule's selector.
QString without_comments(QString sheet)
{
    return sheet.remove(QRegularExpression(R"(/\*.*?\*/)", QRegularExpression::DotMatchesEverythingOption));
}

// Gives the text before each brace pair, in sheet order. A comma list stays one entry, as in
// "#optionsPanel, #destinationBox", and a selector used for two rules appears twice, as
// QPushButton#optionsToggle does in SELECTORS. simplified() turns line breaks and indents into
// single spaces, so wrapping a long selector in the sheet does not change the result.
QStringList selectors(const QString& sheet)
{
    QStringList found;
    QRegularExpression rule(R"(([^{}]+)\{[^{}]*\})");
    for (const auto& match : rule.globalMatch(without_comments(sheet)))
        found << match.captured(1).simplified();
    return found;
}

// Gives a pixel in the form "#C4531E". The capitals matter, because results are compared as
// strings with palette values written that way. Alpha is dropped, so a see-through pixel cannot be
// told from an opaque one here.
QString colour_at(const QImage& image, int x, int y)
{
    return QColor(image.pixel(x, y)).name(QColor::HexRgb).toUpper();
}

// Bright pixels inside a checked check box's indicator: the white tick on the
// accent fill, drawn only when the sheet names a tick file that Qt can open.
int tick_pixels(const QString& sheet)
{
    QWidget host;
    host.setStyleSheet(sheet);
    QCheckBox box("check", &host);
    box.setChecked(true);
    host.show();
    const QImage image = box.grab().toImage();
    QStyleOptionButton option;
    option.initFrom(&box);
    // The style is asked where the indicator lies, since the sheet decides its size and place. The
    // option has to be filled from the box first.
    const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
    int bright = 0;
    // Three pixels are left out on each side to keep the border and its smoothing out of the
    // count. Blue is the channel that separates the two colours: the accent #C4531E has a blue of
    // 30 and white has 255, while the accent's red of 196 would lie close to the limit of 200.
    for (int y = indicator.top() + 3; y <= indicator.bottom() - 3; ++y)
        for (int x = indicator.left() + 3; x <= indicator.right() - 3; ++x)
            bright += QColor(image.pixel(x, y)).blue() > 200;
    return bright;
}

// The background of a frame named "summaryBox": a rule late in the sheet,
// lost when the sheet breaks before it.
QString summary_colour(const QString& sheet)
{
    QWidget host;
    host.setStyleSheet(sheet);
    QFrame frame(&host);
    frame.setObjectName("summaryBox");
    frame.resize(100, 60);
    // The frame is never shown; grab() polishes it and paints it into a pixmap. The point read
    // next, (50, 30), is the middle of the 100 by 60 frame, clear of its border.
    const QImage image = frame.grab().toImage();
    return colour_at(image, 50, 30);
}

// The colour a rule of the sheet gives one property ("color", "border"...):
// its last word that names a colour. Empty when the rule or property is missing.
QString declared_colour(const QString& sheet, const QString& selector, const QString& property)
{
    // Unlike the pattern in selectors(), this one captures the body as well, so the declarations
    // can be searched.
    QRegularExpression rule(R"(([^{}]+)\{([^{}]*)\})");
    for (const auto& match : rule.globalMatch(without_comments(sheet))) {
        // The whole selector text must match. A rule written for a comma list is found by giving
        // the full list, not one of its members. When a selector has several rules, the search
        // goes on until one of them sets the property, and that first hit is returned.
        if (match.captured(1).simplified() != selector)
            continue;
        for (const QString& declaration : match.captured(2).split(QLatin1Char(';'))) {
            // Names are compared whole, so "border" finds neither "border-left" nor
            // "border-color"; callers must name the property as the sheet writes it. The blank
            // piece after the last semicolon has an empty name and is passed over.
            const QString name = declaration.section(QLatin1Char(':'), 0, 0).trimmed();
            if (name != property)
                continue;
            // Everything after the first colon is the value. For "border: 2px dashed #C4531E" the
            // words are "2px", "dashed" and "#C4531E", and the last one is the colour. A value
            // that ends in something else, such as a width, gives an invalid QColor and so an
            // empty string.
            const QStringList words = declaration.section(QLatin1Char(':'), 1).simplified().split(QLatin1Char(' '));
            const QColor colour(words.last());
            return colour.isValid() ? colour.name(QColor::HexRgb).toUpper() : QString();
        }
    }
    return {};
}

// The contrast ratio of two colours as the accessibility guidelines reckon it.
double contrast(const QColor& a, const QColor& b)
{
    // Each channel is first turned from its stored value into linear light, then the three are
    // weighted. The weights add up to 1, so white comes out as 1 and black as 0.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // The lighter colour goes on top whichever argument it was, so the order of the arguments does
    // not matter and the result is at least 1. Black and white give 1.05 / 0.05 = 21; two equal
    // colours give 1.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Qt Test calls the private slots one after another in the order declared. A slot whose name ends
// in _data is not a test itself: it fills the table for the slot of the same name, which then runs
// once for each row. The class has no fields, so a test builds the widgets it needs and leaves
// nothing for the next one.
class TestStyle : public QObject {
    Q_OBJECT

private slots:
    void tickImage();
    void sheetText();
    void sheetParses();
    void tickIsDrawn();
    void nothingWrittenAtStart();
    void looks_data();
    void looks();
    void summaryTextSitsOnTheBox();
    void radioIndicatorKeepsItsSize_data();
    void radioIndicatorKeepsItsSize();
    void comboBoxInTheOptionsPanel();
    void messageBoxIsWhite();
    void namesAreUnique();
    void ghostButtons_data();
    void ghostButtons();
    void contrast_data();
    void contrast();
};

void TestStyle::tickImage()
{
    QFile file(":/sorvane/tick.svg");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    // The exact length pins the file, so any edit that adds or removes a byte has to be made here
    // as well.
    QCOMPARE(svg.size(), 188);
    for (char c : svg)
        QVERIFY(uchar(c) >= 0x20 && uchar(c) < 0x7f); // ASCII on one line, no line break at the end
    QVERIFY(svg.startsWith("<svg "));
    QVERIFY(svg.endsWith("/></svg>")); // the path closes itself

    // The reader goes down two levels, from the svg element to its path, and the checks below
    // depend on its position at that moment.
    QXmlStreamReader xml(svg);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), u"svg");
    QCOMPARE(xml.namespaceUri(), u"http://www.w3.org/2000/svg");
    QCOMPARE(xml.attributes().value("viewBox"), u"0 0 10 8");
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), u"path");
    // Name and value pairs are gathered as they come, so the comparison covers the order of the
    // attributes and would also show an added one.
    QStringList attributes;
    for (const QXmlStreamAttribute& a : xml.attributes())
        attributes << a.name().toString() + "=" + a.value().toString();
    QCOMPARE(attributes, QStringList({"d=M1 4l2.6 2.6L9 1.2", "fill=none", "stroke=white", "stroke-width=1.8",
                                      "stroke-linecap=round", "stroke-linejoin=round"}));
    // Moves past the end of the path. The next call then meets the closing svg tag and returns
    // false. It would return false for broken XML too, which is why hasError() is asked
    // afterwards.
    xml.skipCurrentElement();
    QVERIFY(!xml.readNextStartElement()); // nothing but the one path
    QVERIFY(!xml.hasError());

    // White marks on a transparent ground.
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    // The view box of 10 by 8 is drawn at ten pixels to the unit, so pixel (30, 66) stands for the
    // point (3, 6.6). A new QImage has undefined contents and must be filled before painting.
    QImage image(100, 80, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    // The first stroke runs from (1, 4) to (3.6, 6.6). The point (3, 6.6) lies about 0.42 units
    // from that line, well within the half width of 0.9, so the pixel is fully covered and not
    // smoothed.
    QCOMPARE(image.pixelColor(30, 66).alpha(), 255); // on the stroke at (3, 6.6)
    QCOMPARE(image.pixelColor(30, 66).name(), QString("#ffffff"));
    // The point (8, 7) is more than three units away from both strokes, so nothing may be painted
    // there.
    QCOMPARE(image.pixelColor(80, 70).alpha(), 0);
}

void TestStyle::sheetText()
{
    const QString sheet = style::stylesheet();
    // The full list is compared, order and repeats included. Order counts because, between rules
    // of equal weight, the later one wins; moving a rule can change the look without changing any
    // text in it.
    QCOMPARE(selectors(sheet), SELECTORS);
    QCOMPARE(sheet.count(R"(image: url(":/sorvane/tick.svg");)"), 1);
    // A name left unfilled would look like {ACCENT_WASH}. Ordinary rule bodies do not match, since
    // they hold spaces, colons and small letters.
    QVERIFY(!sheet.contains(QRegularExpression(R"(\{[A-Z_0-9]+\})"))); // every palette name filled in

    QStringList titles;
    // Captures the title between two runs of ten dashes. A comment written in another form would
    // be missing from the titles but still be counted by the check on comment openings below.
    QRegularExpression comment(R"(/\* ---------- (.*?) ---------- \*/)");
    for (const auto& match : comment.globalMatch(sheet))
        titles << match.captured(1);
    QCOMPARE(titles, GROUPS);
    QCOMPARE(sheet.count("/*"), GROUPS.size());
    QVERIFY(sheet.indexOf("/*") > sheet.indexOf("QWidget {")); // the opening rule has no title

    // A few declarations that carry the palette and the colours outside it.
    QVERIFY(sheet.contains(QRegularExpression(
        R"(#dropArea\[state="hover"\]\s*\{\s*background: #FBEDE5;\s*border: 2px dashed #C4531E;\s*\})")));
    // Spacing may vary, but the closing brace in the pattern means that these declarations, in
    // this order, are the whole rule. Adding one to the sheet's QWidget rule makes this fail.
    QVERIFY(sheet.contains(QRegularExpression(
        R"(QWidget\s*\{\s*background: #EDF1F6;\s*color: #16202E;\s*)"
        R"(font-family: "Segoe UI", "Inter", sans-serif;\s*font-size: 14px;\s*\})")));
    QVERIFY(sheet.contains(QRegularExpression(R"(#primaryButton:pressed:enabled\s*\{\s*background: #8E3B16;\s*\})")));
    QVERIFY(sheet.contains(QRegularExpression(R"(QPushButton#openButton:hover\s*\{\s*background: #26364B;\s*\})")));
}

void TestStyle::sheetParses()
{
    // Has to come before the sheet is set, because it acts on messages that arrive after it. The
    // pattern matches any text, so a warning of any kind fails the test.
    QTest::failOnWarning(QRegularExpression(".*"));
    QWidget host;
    host.setStyleSheet(style::stylesheet());
    QCheckBox box("check", &host);
    // Checked, so that the rule with the tick image is put to use along with the rest.
    box.setChecked(true);
    host.grab(); // polishes and paints; a sheet that does not parse warns here
}

void TestStyle::tickIsDrawn()
{
    const QString sheet = style::stylesheet();
    // A lower bound and not an exact count, since edge smoothing decides how many pixels pass the
    // brightness limit.
    QVERIFY(tick_pixels(sheet) > 10);
    // The counter-check: the same sheet without its image line must give no bright pixels at all,
    // which shows that the pixels counted above come from the tick and not from the fill or the
    // border. The removed text is the one sheetText requires exactly once; if it were worded
    // differently here, nothing would be removed.
    QCOMPARE(tick_pixels(QString(sheet).remove(R"(image: url(":/sorvane/tick.svg");)")), 0);
    // Shows that the rules after the tick image are still read.
    QCOMPARE(summary_colour(sheet), style::ACCENT_WASH);
}

// The window's look comes whole from its resources: starting it writes no
// file into the user's folders.
void TestStyle::nothingWrittenAtStart()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The variables must point at the empty folder before the window is built, since that is when
    // paths under the user's home could be looked up.
    const QByteArray names[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"};
    QList<QByteArray> before;
    for (const QByteArray& name : names) {
        before << qgetenv(name.constData());
        qputenv(name.constData(), home.path().toUtf8());
    }
    // A failing QVERIFY returns from the function at once, so the old values are put back by a
    // guard and not by lines at the end. The guard is declared after the folder and therefore runs
    // first: the variables stop pointing at the folder before it is deleted.
    const auto restore = qScopeGuard([&] {
        for (qsizetype i = 0; i < before.size(); ++i)
            qputenv(names[i].constData(), before[i]);
    });
    {
        // The inner block destroys the window before the folder is listed, so a file written while
        // closing would be found too.
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.styleSheet().contains(":/sorvane/tick.svg"));
    }
    // Hidden entries are included because settings and caches often go into names that begin with
    // a dot. The entries "." and ".." are left out, as they exist even in an empty folder.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The summary sentence is a label inside the wash-coloured box; the general
// QWidget rule must not paint a strip of window background behind it.
void TestStyle::summaryTextSitsOnTheBox()
{
    QWidget host;
    host.resize(400, 120);
    host.setStyleSheet(style::stylesheet());
    QFrame box(&host);
    box.setObjectName("summaryBox");
    box.setGeometry(10, 10, 380, 80);
    QLabel text("All <b>29</b> photos", &box);
    text.setObjectName("summaryText");
    text.setGeometry(18, 14, 344, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The picture has the box's coordinates, so the label's own offset of (18, 14) is added to the
    // point. Pixel (348, 34) falls inside the label, which spans x from 18 to 361 and y from 14 to
    // 53.
    const QImage image = box.grab().toImage();
    // Right of the short sentence, inside the label: no glyphs there, only background.
    QCOMPARE(colour_at(image, 18 + 330, 14 + 20), style::ACCENT_WASH);
}

// Sum of the differences in red, green and blue, from 0 for equal colours to 765 for black against
// white. Alpha plays no part.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The painted extent of a radio button's indicator: the box around every
// pixel that is not the background, within the indicator's column.
QRect indicator_extent(QRadioButton& radio)
{
    // Taken from the box it sits in: a transparent widget grabbed alone has no background.
    const QImage image = radio.parentWidget()->grab(radio.geometry()).toImage();
    // The top right corner serves as the background sample, so the radio must be wide enough for
    // its text to end well before that corner.
    const QRgb ground = image.pixel(image.width() - 1, 0);
    QStyleOptionButton option;
    option.initFrom(&radio);
    // The left edge of the text marks the end of the indicator's column. The loop below stops a
    // pixel before it, which keeps the smoothed edge of the first letter out of the extent.
    const int text_left = radio.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &radio).left();
    // Starts as a null rectangle, so the first pixel found becomes the extent and later ones widen
    // it. A pixel that differs by 10 in each channel sums to 30 and is still taken as background.
    // Coordinates are relative to the radio button, which lets callers compare buttons placed at
    // different heights.
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < text_left - 1; ++x)
            if (distance(image.pixel(x, y), ground) > 30) // faint edge smoothing aside
                extent |= QRect(x, y, 1, 1);
    return extent;
}

void TestStyle::radioIndicatorKeepsItsSize_data()
{
    // The sheet has a rule for the children of destinationBox but none for those of nestedPanel,
    // so the rows cover a radio button with and without such a rule.
    QTest::addColumn<QString>("panel"); // the object name of the box it sits in
    QTest::newRow("destination box") << "destinationBox";
    QTest::newRow("nested-folder panel") << "nestedPanel";
}

// Checking a radio button must not grow its ring, move its label or cut the ring flat.
void TestStyle::radioIndicatorKeepsItsSize()
{
    QFETCH(QString, panel);
    QWidget host;
    host.setStyleSheet(style::stylesheet());
    QFrame box(&host);
    box.setObjectName(panel);
    box.setGeometry(0, 0, 400, 120);
    QRadioButton unchecked("Put fixed copies in a new folder", &box);
    QRadioButton checked("Rename the photos where they are", &box);
    QRadioButton disabled("Just this folder", &box);
    // The three have the same left edge and size, so a difference between their extents can come
    // from their state alone.
    unchecked.setGeometry(10, 10, 380, 24);
    checked.setGeometry(10, 40, 380, 24);
    disabled.setGeometry(10, 70, 380, 24);
    checked.setChecked(true);
    for (QRadioButton* radio : {&unchecked, &checked, &disabled})
        radio->setFocusPolicy(Qt::NoFocus); // a focus frame is not the indicator
    // a separate group, so that both can be checked
    QButtonGroup group;
    // Radio buttons with the same parent exclude one another by default. Without the group,
    // checking this one would uncheck the button above, and the checked state would go unmeasured.
    group.addButton(&disabled);
    disabled.setChecked(true);
    disabled.setEnabled(false);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QRect off = indicator_extent(unchecked);
    QVERIFY2(off.width() <= 18 && off.height() <= 18, qPrintable(QStringLiteral("%1x%2").arg(off.width()).arg(off.height())));
    // Compares position as well as size, so a ring that keeps its width but shifts by a pixel
    // fails too.
    QCOMPARE(indicator_extent(checked), off);
    QCOMPARE(indicator_extent(disabled), off);
    // The ring of the checked one is round: its corners show the background.
    const QImage image = box.grab(checked.geometry()).toImage();
    // The top left corner of the extent must match the background, which it would not if the ring
    // were squared off. The next check reads the middle of the ring one pixel below its top edge,
    // where the accent has to appear.
    QCOMPARE(image.pixel(off.topLeft()), image.pixel(image.width() - 1, 0));
    QCOMPARE(colour_at(image, off.center().x(), off.top() + 1), style::ACCENT);
    QStyleOptionButton option;
    option.initFrom(&checked);
    // Asks the style where the text begins in both states; equal left edges mean that the label
    // does not jump when the button is checked.
    QCOMPARE(checked.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &checked).left(),
             unchecked.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &unchecked).left());
}

// The naming style's combo box is white with an arrow, also inside the options
// panel whose children are otherwise transparent.
void TestStyle::comboBoxInTheOptionsPanel()
{
    QWidget host;
    host.setStyleSheet(style::stylesheet());
    QFrame panel(&host);
    panel.setObjectName("optionsPanel");
    panel.setGeometry(0, 0, 400, 80);
    QComboBox combo(&panel);
    combo.addItems({"0001_IMG_4823.jpg", "0001_Photo.jpg"});
    combo.setGeometry(10, 10, 300, 34);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QImage image = combo.grab().toImage();
    QCOMPARE(colour_at(image, 250, 17), style::SURFACE); // right of the text, left of the arrow
    // Counts dark pixels in the right-hand 24 pixels of the box, with margins that leave out the
    // border. value() is the largest of the three channels, 255 for white, so below 200 means
    // clearly darker than the surface.
    int arrow = 0;                                          // the arrow's stroke, in MUTED
    for (int y = 8; y < 26; ++y)
        for (int x = 300 - 24; x < 300 - 2; ++x)
            arrow += QColor(image.pixel(x, y)).value() < 200;
    QVERIFY2(arrow >= 6, qPrintable(QString::number(arrow)));

}

void TestStyle::looks_data()
{
    // An empty state leaves the property unset, and an empty border means that looks() does not
    // check one.
    QTest::addColumn<QString>("object_name");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");

    // The sheet has no rule for the state "empty", so this row shows what the plain #dropArea rule
    // gives.
    QTest::newRow("drop area, empty") << "dropArea" << "empty" << true << style::SURFACE_2 << style::LINE;
    QTest::newRow("drop area, drag hovers") << "dropArea" << "hover" << true << style::ACCENT_WASH << style::ACCENT;
    QTest::newRow("drop area, filled") << "dropArea" << "filled" << true << style::SURFACE_2 << style::LINE_SOFT;
    QTest::newRow("summary box") << "summaryBox" << "" << true << style::ACCENT_WASH << "#F0CDB8";
    QTest::newRow("options panel") << "optionsPanel" << "" << true << style::SURFACE_2 << style::LINE_SOFT;
    QTest::newRow("primary button") << "primaryButton" << "" << true << style::ACCENT << "";
    QTest::newRow("primary button, disabled") << "primaryButton" << "" << false << style::LINE << "";
    // No rule names this object, so it must fall back to the background of the general QWidget
    // rule. This catches a panel rule that reaches too far.
    QTest::newRow("any other frame") << "plainFrame" << "" << true << style::GROUND << "";
}

void TestStyle::looks()
{
    QFETCH(QString, object_name);
    QFETCH(QString, state);
    QFETCH(bool, enabled);
    QFETCH(QString, background);
    QFETCH(QString, border);

    QWidget host;
    host.resize(300, 200);
    host.setStyleSheet(style::stylesheet());
    // The rows need a real push button for primaryButton and a frame for the rest. The cast gives
    // both branches one type, and the host owns the result as its parent and deletes it.
    QWidget* widget = object_name == "primaryButton" ? static_cast<QWidget*>(new QPushButton(&host))
                                                      : new QFrame(&host);
    widget->setObjectName(object_name);
    // Set before the widget is shown, because attribute selectors are evaluated when the sheet is
    // applied; a property changed later does not restyle the widget by itself.
    if (!state.isEmpty())
        widget->setProperty("state", state);
    widget->setEnabled(enabled);
    widget->setGeometry(10, 10, 200, 120);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    const QImage image = widget->grab().toImage();
    // Neither widget has text, so the middle pixel is pure background.
    QCOMPARE(colour_at(image, image.width() / 2, image.height() / 2), background);
    if (!border.isEmpty()) {
        // Along the middle of the top edge; a dashed border leaves gaps, so any pixel will do.
        QStringList top;
        for (int x = 30; x < 170; ++x)
            top << colour_at(image, x, 0);
        QVERIFY2(top.contains(border), qPrintable(top.join(' ')));
    }
}

void TestStyle::messageBoxIsWhite()
{
    QWidget host;
    host.setStyleSheet(style::stylesheet());
    // The host is the parent so that the box takes on its sheet. It is opened with show() further
    // down, because exec() would wait for a click that never comes.
    QMessageBox box(QMessageBox::Information, "Sorvane", "There are no photos or videos in this folder.",
                    QMessageBox::Ok, &host);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage image = box.grab().toImage();
    QCOMPARE(colour_at(image, 1, 1), style::SURFACE);
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (QLabel* label : labels) {
        if (!label->isVisible())
            continue;
        // A label may sit deeper than one level, so its corner is mapped into the box's
        // coordinates before the pixel is read from the box's picture. A label painted with the
        // window background would show there.
        const QPoint corner = label->mapTo(&box, QPoint(0, 0));
        QCOMPARE(colour_at(image, corner.x(), corner.y()), style::SURFACE);
    }
    box.close();
}

// Every widget of the window has a name of its own; every name and kind the
// sheet addresses is there.
void TestStyle::namesAreUnique()
{
    MainWindow window;
    // Counts how often a name is used. The same map serves twice: first to find repeats, then to
    // look up the names the sheet refers to.
    QMap<QString, int> names;
    QSet<QString> kinds;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) // Qt's own parts share theirs
            ++names[name];
        if (widget->property("kind").isValid())
            kinds << widget->property("kind").toString();
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    const QString sheet = without_comments(style::stylesheet());
    // The first letter must be small, which keeps colours such as #FBEDE5 from being read as
    // names. The sheet therefore has to write its hex colours in capitals: "#fbede5" would be
    // taken for a widget called "fbede" and fail. Object names styled by the sheet need to begin
    // with a small letter to be covered.
    for (const auto& match : QRegularExpression(R"(#([a-z][A-Za-z]*))").globalMatch(sheet))
        QVERIFY2(names.contains(match.captured(1)), qPrintable(match.captured(1)));
    // The raw string has its own delimiter because the pattern contains a closing bracket followed
    // by a quote, which would end a plain raw string early.
    for (const auto& match : QRegularExpression(R"re(\[kind="([a-z]+)"\])re").globalMatch(sheet))
        QVERIFY2(kinds.contains(match.captured(1)), qPrintable(match.captured(1)));
}

void TestStyle::ghostButtons_data()
{
    QTest::addColumn<QString>("container"); // the object name of the frame it sits in
    QTest::addColumn<bool>("focus");
    // Says which of the two buttons gets the focus; the expected border follows from it, EDGE
    // without focus and ACCENT with it.
    QTest::addColumn<QString>("border");
    // Inside the drop area, whose children are otherwise transparent.
    QTest::newRow("in the drop area") << "dropArea" << false << style::EDGE;
    QTest::newRow("in the drop area, focused") << "dropArea" << true << style::ACCENT;
    QTest::newRow("on the done page") << "donePage" << false << style::EDGE;
    QTest::newRow("on the done page, focused") << "donePage" << true << style::ACCENT;
    QTest::newRow("in the recovery box") << "recoverBox" << false << style::EDGE;
}

// A ghost button is white with a thin line wherever it sits, and the focus
// ring still wins over its plain border.
void TestStyle::ghostButtons()
{
    QFETCH(QString, container);
    QFETCH(bool, focus);
    QFETCH(QString, border);
    QWidget host;
    host.resize(300, 120);
    host.setStyleSheet(style::stylesheet());
    QFrame frame(&host);
    frame.setObjectName(container);
    frame.setGeometry(0, 0, 300, 120);
    // Gives the focus somewhere else to go. With a single button in the window, the rows without
    // focus could not be set up reliably.
    QPushButton other("Other", &frame);
    other.setGeometry(200, 80, 90, 30);
    QPushButton button("Undo this", &frame);
    button.setProperty("kind", QStringLiteral("ghost"));
    button.setGeometry(20, 20, 160, 40);
    host.show();
    // A widget has the focus only while its window is active, so the window is activated and
    // waited for before the focus is set.
    QApplication::setActiveWindow(&host);
    QVERIFY(QTest::qWaitForWindowActive(&host));
    (focus ? &button : &other)->setFocus(Qt::TabFocusReason);
    // Confirms the set-up, so that a focus problem is not mistaken for a wrong border colour.
    QCOMPARE(button.hasFocus(), focus);

    const QImage image = button.grab().toImage();
    // Eight pixels in from the left is past the border and still left of the centred text.
    QCOMPARE(colour_at(image, 8, image.height() / 2), style::SURFACE);
    QCOMPARE(colour_at(image, image.width() / 2, 0), border);
    QCOMPARE(colour_at(image, image.width() / 2, 1), focus ? border : style::SURFACE); // the ring is 2 px
}

void TestStyle::contrast_data()
{
    // A row pairs a colour looked up in the sheet with a background stated here by hand. The
    // background is not measured, so a control moved to another panel needs its row changed too.
    QTest::addColumn<QString>("selector"); // a rule of the sheet
    QTest::addColumn<QString>("property"); // the colour it gives
    QTest::addColumn<QString>("behind");   // what that colour is seen against
    QTest::addColumn<double>("least");
    const double text = 4.5, large = 3.0, edge = 3.0;
    // Text: 4.5:1; text of 24 px, or 19 px and bold, 3:1.
    QTest::newRow("window text") << "QWidget" << "color" << style::GROUND << text;
    QTest::newRow("counts") << "QLabel[kind=\"count\"]" << "color" << style::SURFACE_2 << text;
    QTest::newRow("progress text") << "QLabel[kind=\"progress\"]" << "color" << style::GROUND << text;
    QTest::newRow("outcome text") << "#successBody" << "color" << style::GROUND << text;
    QTest::newRow("destination hint") << "#optionHint" << "color" << style::SURFACE_2 << text;
    QTest::newRow("nested-folder note") << "#nestedNote" << "color" << style::GROUND << text;
    QTest::newRow("option warning") << "#optionWarning" << "color" << style::SURFACE_2 << text;
    QTest::newRow("radio, disabled") << "QRadioButton:disabled" << "color" << style::SURFACE_2 << text;
    QTest::newRow("main button") << "#primaryButton" << "color" << style::ACCENT << text;
    // Uses the text colour of the plain rule against the darker face, as the button keeps its text
    // colour while its background changes.
    QTest::newRow("main button, hover") << "#primaryButton" << "color" << style::ACCENT_DARK << text;
    QTest::newRow("main button, disabled") << "#primaryButton:disabled" << "color" << style::LINE << text;
    QTest::newRow("naming options") << "QPushButton#optionsToggle" << "color" << style::GROUND << text;
    QTest::newRow("naming options, disabled") << "QPushButton#optionsToggle:disabled" << "color" << style::GROUND
                                              << text;
    QTest::newRow("Change") << "QPushButton#changeButton" << "color" << style::SURFACE_2 << text;
    QTest::newRow("Open the folder") << "QPushButton#openButton" << "color" << style::INK << text;
    QTest::newRow("problem list") << "#problemList" << "color" << style::SURFACE << text;
    QTest::newRow("status strip") << "#statusStrip" << "color" << style::GROUND << text;
    // The whole comma list is given because declared_colour() compares the complete selector text.
    QTest::newRow("tick, partial") << "#successTick[outcome=\"partial\"], #successTick[outcome=\"nothing\"]"
                                   << "color" << style::ACCENT_WASH << large;
    QTest::newRow("tick, done") << "#successTick" << "color" << style::GOOD_WASH << large;
    QTest::newRow("recovery warning") << "#recoverText" << "color" << style::ACCENT_WASH << text;
    QTest::newRow("See the order first") << "QPushButton#previewButton" << "color" << style::GROUND << text;
    QTest::newRow("cameras toggle") << "QPushButton[kind=\"toggle\"]" << "color" << style::GROUND << text;
    QTest::newRow("camera's span") << "QFrame[kind=\"cameras\"] QLabel[part=\"span\"]" << "color"
                                   << style::SURFACE_2 << text;
    QTest::newRow("shift that is not one") << "QFrame[kind=\"cameras\"] QLabel[part=\"problem\"]" << "color"
                                           << style::SURFACE_2 << text;
    QTest::newRow("preview's main button") << "#previewStart" << "color" << style::ACCENT << text;
    // Control outlines against the backgrounds the controls sit on: 3:1.
    QTest::newRow("radio ring, on the page") << "QRadioButton::indicator:unchecked" << "border" << style::GROUND
                                             << edge;
    QTest::newRow("radio ring, in a box") << "QRadioButton::indicator:unchecked" << "border" << style::SURFACE_2
                                          << edge;
    QTest::newRow("radio, checked") << "QRadioButton::indicator:checked" << "border" << style::SURFACE_2 << edge;
    QTest::newRow("check box") << "QCheckBox::indicator:unchecked" << "border" << style::SURFACE_2 << edge;
    QTest::newRow("naming list") << "QComboBox" << "border" << style::SURFACE_2 << edge;
    QTest::newRow("ghost button, on the page") << "QPushButton[kind=\"ghost\"]" << "border" << style::GROUND << edge;
    QTest::newRow("ghost button, in the recovery box") << "QPushButton[kind=\"ghost\"]" << "border"
                                                       << style::ACCENT_WASH << edge;
    // The property is spelled "border-left" to match the sheet, as "border" alone would not find
    // it.
    QTest::newRow("recovery box's edge") << "#recoverBox" << "border-left" << style::GROUND << edge;
    QTest::newRow("ghost button, in the drop area") << "QPushButton[kind=\"ghost\"]" << "border" << style::SURFACE_2
                                                    << edge;
    QTest::newRow("problem list outline") << "#problemList" << "border" << style::GROUND << edge;
    // Here the tested colour is a face and not an outline: the button's fill must stand out from
    // the page around it.
    QTest::newRow("main button's face") << "#primaryButton" << "background" << style::GROUND << edge;
    QTest::newRow("progress, done part") << "QProgressBar::chunk" << "background" << style::LINE_SOFT << edge;
    QTest::newRow("focus mark, ghost button") << "QPushButton[kind=\"ghost\"]:focus" << "border" << style::GROUND
                                              << edge;
    QTest::newRow("focus mark, radio") << "QRadioButton:focus" << "border-color" << style::SURFACE_2 << edge;
    QTest::newRow("focus mark, progress") << "QProgressBar:focus" << "border" << style::GROUND << edge;
    QTest::newRow("shift entry") << "QLineEdit" << "border" << style::SURFACE_2 << edge;
    QTest::newRow("shift entry, not a shift") << "QLineEdit[invalid=\"true\"]" << "border" << style::SURFACE_2 << edge;
    QTest::newRow("focus mark, shift entry") << "QLineEdit:focus" << "border-color" << style::SURFACE_2 << edge;
    QTest::newRow("focus mark, naming list") << "QComboBox:focus" << "border-color" << style::SURFACE_2 << edge;
}

// Every text and every control's outline reads against what it sits on, as
// the sheet in use colours them.
void TestStyle::contrast()
{
    QFETCH(QString, selector);
    QFETCH(QString, property);
    QFETCH(QString, behind);
    QFETCH(double, least);
    // Works on the text of the sheet and paints nothing, so smoothing and fonts have no influence
    // on the result.
    const QString colour = declared_colour(style::stylesheet(), selector, property);
    // Stops when the rule or property is missing and names it. A renamed selector thus fails here
    // with a clear message, before a ratio is worked out from an invalid colour.
    QVERIFY2(!colour.isEmpty(), qPrintable(selector + " " + property));
    // The leading colons are needed: inside the class, the plain name means this slot, which takes
    // no arguments. For the window text, #16202E against #EDF1F6, the ratio is about 14.5, well
    // over the 4.5 asked for.
    const double ratio = ::contrast(QColor(colour), QColor(behind));
    QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(colour, behind).arg(ratio, 0, 'f', 2)));
}

// Supplies main() with an application object, which must exist before any widget is created. The
// include after it brings in the generated meta-object code, needed because a class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_MAIN(TestStyle)
#include "tst_style.moc"
