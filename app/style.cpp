// SPDX-License-Identifier: GPL-3.0-or-later
#include "style.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QPair>

#include <system_error>

namespace style {

namespace {

// The sheet is written with {NAME} for each palette colour, so that a colour
// changes in one place only.
const char* const SHEET_TEMPLATE = R"css(
QWidget {
    background: {GROUND};
    color: {INK};
    font-family: "Segoe UI", "Inter", sans-serif;
    font-size: 14px;
}

/* ---------- the drag and drop box ---------- */
#dropArea {
    background: {SURFACE_2};
    border: 2px dashed {LINE};
    border-radius: 8px;
}
#dropArea[state="hover"] {
    background: {ACCENT_WASH};
    border: 2px dashed {ACCENT};
}
#dropArea[state="filled"] {
    background: {SURFACE_2};
    border: 2px solid {LINE_SOFT};
}
#dropArea QWidget {
    background: transparent;
}
#dropHeadline {
    font-size: 19px;
    font-weight: 600;
    color: {INK};
}
#dropOr {
    color: {MUTED};
    font-size: 13px;
}
#folderName {
    font-size: 15px;
    font-weight: 600;
    color: {INK};
}
#folderCount {
    font-size: 13px;
    color: {MUTED};
}

/* ---------- the question about folders inside folders ---------- */
#nestedPanel {
    border-top: 1px dashed {LINE};
}
#nestedQuestion {
    font-size: 13px;
    color: {INK_SOFT};
}
#nestedNote {
    font-size: 12px;
    color: {MUTED};
}
QRadioButton {
    font-size: 14px;
    color: {INK_SOFT};
    spacing: 9px;
    border: 1px solid transparent;
    border-radius: 4px;
    padding: 0px 2px;
}
QRadioButton:focus {
    border-color: {ACCENT};
}
QRadioButton::indicator {
    width: 14px;
    height: 14px;
}
QRadioButton::indicator:unchecked {
    border: 1px solid {LINE};
    border-radius: 8px;
    background: {SURFACE};
}
QRadioButton::indicator:checked {
    border: 4px solid {ACCENT};
    border-radius: 8px;
    background: {SURFACE};
    width: 8px;
    height: 8px;
}
QRadioButton::indicator:disabled {
    border: 1px solid {LINE_SOFT};
    border-radius: 8px;
    background: {SURFACE_2};
}
QRadioButton::indicator:checked:disabled {
    border: 4px solid {LINE};
    width: 8px;
    height: 8px;
}
QRadioButton:disabled {
    color: {MUTED};
}

/* ---------- settings ---------- */
QCheckBox {
    font-size: 14px;
    color: {INK_SOFT};
    spacing: 10px;
}
QCheckBox:disabled {
    color: {MUTED};
}
QCheckBox::indicator {
    width: 16px;
    height: 16px;
}
QCheckBox::indicator:unchecked {
    border: 1px solid {LINE};
    border-radius: 4px;
    background: {SURFACE};
}
QCheckBox::indicator:checked {
    border: 1px solid {ACCENT};
    border-radius: 4px;
    background: {ACCENT};
    image: url("__TICK__");
}
QCheckBox::indicator:disabled {
    border: 1px solid {LINE_SOFT};
    background: {SURFACE_2};
}
#optionLabel {
    font-size: 14px;
    color: {INK_SOFT};
}
#optionWarning {
    font-size: 12px;
    color: {LOCK};
    padding-left: 2px;
}

/* ---------- the plain-English "here is what will happen" panel ---------- */
#summaryBox {
    background: {ACCENT_WASH};
    border: 1px solid #F0CDB8;
    border-radius: 8px;
}
#summaryText {
    font-size: 14px;
    color: {INK};
    background: transparent;
}
QPushButton#optionsToggle {
    background: transparent;
    border: 1px solid transparent;
    border-radius: 4px;
    color: {MUTED};
    font-size: 13px;
    padding: 2px;
    text-align: left;
}
QPushButton#optionsToggle:hover {
    color: {INK_SOFT};
}
QPushButton#optionsToggle:focus {
    border-color: {ACCENT};
}
QPushButton#optionsToggle:disabled {
    color: {LINE};
}
#optionsPanel, #destinationBox {
    background: {SURFACE_2};
    border: 1px solid {LINE_SOFT};
    border-radius: 8px;
}
#destinationBox QWidget {
    background: transparent;
}
#optionsPanel QWidget {
    background: transparent;
}
QPushButton#optionsToggle {
    font-weight: 600;
}
#optionHint {
    font-size: 12px;
    color: {MUTED};
}
QComboBox {
    border: 1px solid {LINE};
    border-radius: 6px;
    background: {SURFACE};
    padding: 6px 10px;
    font-family: "Consolas", "Courier New", monospace;
    font-size: 13px;
    min-width: 190px;
}
QComboBox:hover {
    border-color: {MUTED};
}
QComboBox::drop-down {
    border: none;
    width: 22px;
}
QComboBox QAbstractItemView {
    border: 1px solid {LINE};
    background: {SURFACE};
    selection-background-color: {ACCENT_WASH};
    selection-color: {INK};
    outline: none;
    padding: 4px;
}
QComboBox::down-arrow {
    image: url(":/sorvane/arrow.svg");
    width: 10px;
    height: 6px;
}
QComboBox:focus {
    border-color: {ACCENT};
}
QComboBox:disabled {
    color: {MUTED};
    background: {SURFACE_2};
}
QComboBox QAbstractItemView::item {
    padding: 4px 6px;
}
QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:hover {
    background: {ACCENT_WASH};
    color: {INK};
    padding: 4px 6px;
}
#optionsPanel QComboBox {
    background: {SURFACE};
}
#optionsPanel QComboBox:disabled {
    background: {SURFACE_2};
}
#optionsPanel QComboBox QAbstractItemView {
    background: {SURFACE};
}

/* ---------- the one big button ---------- */
#primaryButton {
    background: {ACCENT};
    color: white;
    border: none;
    border-radius: 7px;
    font-size: 17px;
    font-weight: 600;
    padding: 15px;
}
#primaryButton:hover:enabled {
    background: {ACCENT_DARK};
}
#primaryButton:pressed:enabled {
    background: #9C4218;
}
#primaryButton:disabled {
    background: {LINE};
    color: {MUTED};
}
#primaryButton:focus {
    border: 2px solid {INK};
    padding: 13px;
}
QPushButton#ghostButton {
    background: {SURFACE};
    border: 1px solid {LINE};
    border-radius: 6px;
    color: {INK_SOFT};
    padding: 9px 16px;
    font-size: 14px;
}
QPushButton#ghostButton:hover {
    border-color: {MUTED};
}
QPushButton#ghostButton:focus {
    border: 2px solid {ACCENT};
    padding: 8px 15px;
}
QPushButton#darkButton {
    background: {INK};
    border: none;
    border-radius: 6px;
    color: {SURFACE};
    padding: 10px 17px;
    font-size: 14px;
    font-weight: 600;
}
QPushButton#darkButton:hover {
    background: #26364B;
}
QPushButton#darkButton:focus {
    border: 2px solid {ACCENT};
    padding: 8px 15px;
}
QPushButton#linkButton {
    background: transparent;
    border: 1px solid transparent;
    border-radius: 4px;
    color: {ACCENT};
    font-size: 13px;
    text-decoration: underline;
    padding: 2px;
}
QPushButton#linkButton:focus {
    border-color: {ACCENT};
}
QPushButton#linkButton:disabled {
    color: {MUTED};
    text-decoration: none;
}

/* ---------- progress ---------- */
QProgressBar {
    background: {LINE_SOFT};
    border: none;
    border-radius: 4px;
    height: 7px;
    text-align: center;
    color: transparent;
}
QProgressBar::chunk {
    background: {ACCENT};
    border-radius: 4px;
}
#progressLabel {
    font-size: 13px;
    color: {MUTED};
}
#progressCount {
    font-size: 13px;
    color: {INK};
    font-weight: 600;
}

/* ---------- success ---------- */
#successTick {
    background: {GOOD_WASH};
    color: {GOOD};
    border-radius: 26px;
    font-size: 26px;
    font-weight: 700;
}
#successHeadline {
    font-size: 20px;
    font-weight: 600;
    color: {INK};
}
#successTick[outcome="partial"], #successTick[outcome="nothing"] {
    background: {ACCENT_WASH};
    color: {LOCK};
}
#successBody {
    font-size: 14px;
    color: {MUTED};
}
#problemList {
    background: {SURFACE};
    border: 1px solid {LINE};
    border-radius: 6px;
    color: {INK_SOFT};
    font-size: 12px;
    padding: 4px;
    selection-background-color: {ACCENT_WASH};
    selection-color: {INK};
}
#problemList:focus {
    border-color: {ACCENT};
}
#donePage {
    border: 2px dashed transparent;
    border-radius: 8px;
}
#donePage[state="hover"] {
    background: {ACCENT_WASH};
    border: 2px dashed {ACCENT};
}
#successHeadline, #successBody {
    background: transparent;
}

/* ---------- status strip along the bottom ---------- */
#statusStrip {
    color: {MUTED};
    font-size: 12px;
}

/* ---------- scroll bars, seen only when the window is smaller than its pages ---------- */
QScrollBar:vertical {
    background: transparent;
    width: 10px;
    margin: 0px;
}
QScrollBar:horizontal {
    background: transparent;
    height: 10px;
    margin: 0px;
}
QScrollBar::handle {
    background: {LINE};
    border-radius: 3px;
    margin: 2px;
}
QScrollBar::handle:vertical {
    min-height: 32px;
}
QScrollBar::handle:horizontal {
    min-width: 32px;
}
QScrollBar::handle:hover {
    background: {MUTED};
}
QScrollBar::add-line, QScrollBar::sub-line {
    width: 0px;
    height: 0px;
    border: none;
    background: none;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}

QMessageBox {
    background: {SURFACE};
}
QMessageBox QLabel {
    background: {SURFACE};
}
)css";

QString _with_palette(QString sheet)
{
    const QList<QPair<const char*, const QString*>> palette = {
        {"INK", &INK},           {"INK_SOFT", &INK_SOFT},       {"MUTED", &MUTED},
        {"LINE", &LINE},         {"LINE_SOFT", &LINE_SOFT},     {"SURFACE", &SURFACE},
        {"SURFACE_2", &SURFACE_2}, {"GROUND", &GROUND},         {"ACCENT", &ACCENT},
        {"ACCENT_DARK", &ACCENT_DARK}, {"ACCENT_WASH", &ACCENT_WASH}, {"GOOD", &GOOD},
        {"GOOD_WASH", &GOOD_WASH}, {"LOCK", &LOCK},
    };
    for (const auto& [name, value] : palette)
        sheet.replace(QLatin1Char('{') + QLatin1String(name) + QLatin1Char('}'), *value);
    return sheet;
}

const QString TICK_PLACEHOLDER = QStringLiteral("__TICK__");
const QString TICK_DECLARATION = QStringLiteral("image: url(\"__TICK__\");");

QString _without_tick()
{
    return QString(STYLESHEET).remove(TICK_DECLARATION);
}

// The text as it may stand between the double quotes of url("..."): an
// unescaped quote in a folder name would end the string early and cost every
// rule after it, and a lone backslash would be read as an escape.
QString _css_string(QString text)
{
    return text.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""));
}

// Writes the tick image as a new file; a file that appeared meanwhile is kept.
// A half-written file is removed, since an existing tick file is never rewritten.
bool _write_tick(const QString& file_name)
{
    QFile file(file_name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return file.exists();
    const bool written = file.write(detail::TICK_SVG) == detail::TICK_SVG.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        file.remove();
        return false;
    }
    return true;
}

} // namespace

const QString STYLESHEET = _with_palette(QString::fromUtf8(SHEET_TEMPLATE));

const QByteArray detail::TICK_SVG = QByteArrayLiteral(
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 8">)"
    R"(<path d="M1 4l2.6 2.6L9 1.2" fill="none" stroke="white" stroke-width="1.8")"
    R"( stroke-linecap="round" stroke-linejoin="round"/></svg>)");

QString stylesheet(const Path& asset_folder)
{
    // An empty folder means the per-user folder could not be made: no tick then.
    if (asset_folder.empty())
        return _without_tick();
    const Path tick = asset_folder / "tick.svg";
    // Qt opens the file by its text name; a name that does not survive the
    // round trip (bytes that are not UTF-8) could not be found by it.
    const QString tick_name = paths::to_qstring(tick);
    if (paths::from_qstring(tick_name) != tick)
        return _without_tick();

    std::error_code error;
    const bool exists = std::filesystem::exists(tick, error);
    if (error || (!exists && !_write_tick(tick_name)))
        return _without_tick();
    return QString(STYLESHEET).replace(TICK_PLACEHOLDER, _css_string(QDir::fromNativeSeparators(tick_name)));
}

} // namespace style
