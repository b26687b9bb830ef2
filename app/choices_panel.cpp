// SPDX-License-Identifier: GPL-3.0-or-later
#include "choices_panel.h"

#include "camera_panel.h"
#include "organizer.h"
#include "style.h"
#include "texts.h"
#include "ui_bits.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using ui_bits::named_label;
using ui_bits::pointing_button;

namespace {

// Draws the list with the sheet's item rules. The list highlights the item
// under the pointer; the chosen one is set in bold, so the two never look alike.
class ChosenInBold : public QStyledItemDelegate {
public:
    explicit ChosenInBold(QComboBox* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.row() == m_combo->currentIndex())
            option->font.setBold(true);
    }

private:
    QComboBox* m_combo;
};

// The toggle's words with the arrow that says whether the panel is open.
QString toggle_text(bool open)
{
    return (open ? QStringLiteral("▾  ") : QStringLiteral("▸  ")) + ChoicesPanel::tr("Naming options");
}

QString naming_description()
{
    return ChoicesPanel::tr("The new name of each photo, after its number");
}
constexpr int LONGEST_NAME = 300; // pixels; a longer name is cut in the middle

// 12 pixels above and below rather than 14, and 8 between the destination
// choices rather than 10: with every panel open the work page fits the window.
QVBoxLayout* box_layout(QWidget* owner, int spacing)
{
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(18, 12, 18, 12);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

ChoicesPanel::ChoicesPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("choicesPanel"));
    // The work page's own spacing between the three parts, as if they sat on it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(_build_summary());
    _cameras = new CameraPanel(QStringLiteral("cameras"));
    layout->addWidget(_build_destination());
    _options_box = _build_options();
    layout->addWidget(_options_box);
    layout->addWidget(_cameras);
    _cameras->hide();
    _cameras->toggle()->hide();
}

QFrame* ChoicesPanel::_build_summary()
{
    _summary_box = new QFrame;
    _summary_box->setObjectName(QStringLiteral("summaryBox"));
    auto* layout = box_layout(_summary_box, 8);
    _summary_text = named_label(QString(), QStringLiteral("summaryText"));
    _summary_text->setTextFormat(Qt::RichText);
    _summary_text->setWordWrap(true);
    layout->addWidget(_summary_text);
    _cameras_line = named_label(QString(), QStringLiteral("camerasLine"));
    _cameras_line->setTextFormat(Qt::PlainText); // camera names come from the files
    _cameras_line->setWordWrap(true);
    _cameras_line->hide();
    layout->addWidget(_cameras_line);
    _summary_box->hide();
    return _summary_box;
}

QFrame* ChoicesPanel::_build_destination()
{
    _destination_box = new QFrame;
    _destination_box->setObjectName(QStringLiteral("destinationBox"));
    auto* layout = box_layout(_destination_box, 8);
    auto* question = named_label(tr("What should happen to the photos?"), QStringLiteral("destinationQuestion"), "option");
    layout->addWidget(question);
    _destination_box->setAccessibleName(question->text());

    _copy = new QRadioButton(tr("Put fixed copies in a new folder"));
    _copy->setFocusPolicy(Qt::TabFocus); // a click leaves no focus mark
    _copy->setObjectName(QStringLiteral("copyChoice"));
    _copy->setCursor(Qt::PointingHandCursor);
    layout->addWidget(_copy);

    auto* row = new QHBoxLayout;
    row->setSpacing(11);
    _place = new QRadioButton(tr("Rename the photos where they are"));
    _place->setFocusPolicy(Qt::TabFocus); // a click leaves no focus mark
    _place->setObjectName(QStringLiteral("placeChoice"));
    _place->setCursor(Qt::PointingHandCursor);
    row->addWidget(_place);
    row->addStretch();
    layout->addLayout(row);

    _place_hint = named_label(QString(), QStringLiteral("optionHint"));
    _place_hint->setTextFormat(Qt::PlainText); // it quotes a folder's name
    _place_hint->setWordWrap(true);
    layout->addWidget(_place_hint);

    _destinations = new QButtonGroup(this);
    _destinations->setExclusive(true);
    _destinations->addButton(_copy, 0);
    _destinations->addButton(_place, 1);
    _copy->setChecked(true);
    connect(_destinations, &QButtonGroup::buttonToggled, this, [this] { emit choice_changed(); });
    _destination_box->hide();
    return _destination_box;
}

QWidget* ChoicesPanel::_build_options()
{
    auto* options = new QWidget;
    options->setObjectName(QStringLiteral("optionsBox"));
    auto* layout = new QVBoxLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);

    _options_toggle = pointing_button(toggle_text(false), QStringLiteral("optionsToggle"));
    _options_toggle->setAccessibleName(tr("Naming options"));
    _options_toggle->setAccessibleDescription(tr("Shows how the photos will be named"));
    connect(_options_toggle, &QPushButton::clicked, this, &ChoicesPanel::_toggle_options);
    // The preview shares the toggle's line: the page has no height to spare.
    _preview = pointing_button(tr("See the order first"), QStringLiteral("previewButton"));
    _preview->setAccessibleName(_preview->text());
    _preview->setAccessibleDescription(tr("Shows every file with its new name before anything changes"));
    _preview->setEnabled(false);
    connect(_preview, &QPushButton::clicked, this, &ChoicesPanel::preview_requested);
    auto* toggles = new QHBoxLayout;
    toggles->addWidget(_options_toggle);
    toggles->addWidget(_cameras->toggle()); // moved here from the cameras panel's own layout
    connect(_cameras->toggle(), &QPushButton::clicked, this, [this] {
        _cameras->setVisible(_cameras->is_open());
        ui_bits::bring_into_view(_cameras); // on a page that scrolls, what was opened is seen
    });
    toggles->addStretch();
    toggles->addWidget(_preview);
    layout->addLayout(toggles);

    _options_panel = new QFrame;
    _options_panel->setObjectName(QStringLiteral("optionsPanel"));
    auto* panel_layout = box_layout(_options_panel, 12);
    auto* row = new QHBoxLayout;
    row->setSpacing(11);
    auto* name_label = named_label(tr("Name the photos like:"), QStringLiteral("nameStyleLabel"), "option");
    row->addWidget(name_label);
    _name_style = new QComboBox;
    _name_style->setObjectName(QStringLiteral("nameStyle"));
    _name_style->setCursor(Qt::PointingHandCursor);
    for (const QString& key : organizer::NAME_STYLE_ORDER)
        _name_style->addItem(organizer::NAME_STYLE_LABELS.value(key), key);
    _name_style->setCurrentIndex(0);
    name_label->setBuddy(_name_style);
    _name_style->setAccessibleName(tr("Name the photos like"));
    _name_style->setAccessibleDescription(naming_description());
    // The default delegate draws the list like a menu and ignores the style
    // sheet's item rules, so nothing showed as highlighted.
    _name_style->setItemDelegate(new ChosenInBold(_name_style));
    row->addWidget(_name_style);
    row->addStretch();
    panel_layout->addLayout(row);

    _naming_warning = named_label(
        tr("This replaces the name each photo has now. Pick one of the first two to keep it."),
        QStringLiteral("optionWarning"));
    _naming_warning->setWordWrap(true);
    _naming_warning->hide();
    panel_layout->addWidget(_naming_warning);
    _options_panel->hide();
    layout->addWidget(_options_panel);

    connect(_name_style, &QComboBox::currentIndexChanged, this, &ChoicesPanel::_naming_changed);
    return options;
}

void ChoicesPanel::clear()
{
    _root.reset();
    _summary_box->hide();
    _destination_box->hide();
    show_cameras({}, {});
    _cameras->clear(); // a shift belongs to one folder's run
    set_preview_ready(false);
}

void ChoicesPanel::show_folder(const Path& root, int media, int companions, bool top_level_only, bool summary_shown)
{
    _root = root;
    _destination_box->show();
    QString summary = texts::summary(media, companions, rename_in_place(), top_level_only);
    if (!_shift_note.isEmpty())
        summary += QLatin1Char(' ') + _shift_note.toHtmlEscaped();
    // The cameras' line is a quieter second line of the same label: the page
    // has no height to spare for a label of its own.
    if (!_cameras_line->text().isEmpty())
        summary += QStringLiteral("<br><span style=\"font-size:13px; color:%1\">%2</span>")
                       .arg(style::INK_SOFT, _cameras_line->text().toHtmlEscaped());
    _summary_text->setText(summary);
    // The second line takes the room of the box's inner margins, so that the
    // page with every panel open still fits the window.
    const int inner = _cameras_line->text().isEmpty() ? 12 : 4;
    _summary_box->layout()->setContentsMargins(18, inner, 18, inner);
    _summary_text->setAccessibleName(ui_bits::plain(_summary_text->text()));
    _summary_box->setVisible(summary_shown);
    _refresh_place_hint();
}

void ChoicesPanel::hide_summary()
{
    _summary_box->hide();
}

void ChoicesPanel::hide_destination()
{
    _destination_box->hide();
}

QString ChoicesPanel::summary_plain() const
{
    return _summary_text->accessibleName();
}

void ChoicesPanel::set_choices_enabled(bool enabled)
{
    _destination_box->setEnabled(enabled);
    _options_box->setEnabled(enabled);
    _cameras->setEnabled(enabled);
}

void ChoicesPanel::show_cameras(const QString& line, const QString& shift_note)
{
    _cameras_line->setText(line);
    _cameras_line->hide(); // its text shows in the summary
    // Open or not, the panel takes no room on the page until its list shows.
    _cameras->setVisible(!line.isEmpty() && _cameras->is_open());
    _cameras->toggle()->setVisible(!line.isEmpty());
    _shift_note = shift_note;
}

void ChoicesPanel::set_preview_ready(bool ready)
{
    _preview->setEnabled(ready);
}

void ChoicesPanel::close_options()
{
    _options_panel->hide();
    _options_toggle->setText(toggle_text(false));
}

bool ChoicesPanel::rename_in_place() const
{
    return _place->isChecked();
}

QString ChoicesPanel::name_style() const
{
    return _name_style->currentData().toString();
}

void ChoicesPanel::_refresh_place_hint()
{
    if (!_root)
        return;
    // Asked afresh each time: the free name moves on once a folder takes it.
    const QString copy_name = paths::name(organizer::copy_folder_for(*_root));
    const QString copy_text = texts::copy_hint(ui_bits::fitted_name(copy_name, _place_hint, LONGEST_NAME));
    const QString place_text = texts::place_hint(ui_bits::fitted_name(paths::name(*_root), _place_hint, LONGEST_NAME));
    const bool copy = _copy->isChecked();
    _place_hint->setText(copy ? copy_text : place_text);
    _place_hint->setToolTip(paths::to_qstring(copy ? _root->parent_path() / paths::from_qstring(copy_name) : *_root));
    // A screen reader hears what each choice does before choosing it.
    _copy->setAccessibleDescription(copy_text);
    _place->setAccessibleDescription(place_text);
}

void ChoicesPanel::_toggle_options()
{
    const bool open = _options_panel->isHidden();
    _options_panel->setVisible(open);
    _options_toggle->setText(toggle_text(open));
    _options_toggle->setAccessibleDescription(open ? tr("Hides the naming style") : tr("Shows how the photos will be named"));
    if (open)
        ui_bits::bring_into_view(_options_panel); // on a page that scrolls, what was opened is seen
}

void ChoicesPanel::_naming_changed()
{
    const bool warns = organizer::NAME_STYLES_THAT_REPLACE.contains(name_style());
    _naming_warning->setVisible(warns);
    _name_style->setAccessibleDescription(warns ? _naming_warning->text() : naming_description());
}
