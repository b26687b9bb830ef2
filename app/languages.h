// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks: the best of the user's languages that has a
// translation, with Qt's own texts (buttons, the folder chooser) beside ours.

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace languages {

// The translation to load for `ui_languages` (most wanted first, as
// QLocale::uiLanguages() gives them: "de-DE", "zh-Hans-CN") among `shipped`
// ("de", "pt_BR"): its name, or an empty string for English. A language the
// user puts before every shipped one, English included, wins: "en-US" first
// means English even where German follows.
QString choose(const QStringList& ui_languages, const QStringList& shipped);

// The languages with a translation in the program ("de", "pt_BR", …), English not among them.
QStringList shipped();

// Installs the English plural forms, then the translation chosen for the
// system's languages and Qt's own translation for it, on the running
// application; keeps the system's locale for numbers and dates. Returns the
// chosen language, empty for English.
QString install();

// Speaks `language` (one of shipped(), or empty for English) from now on: its
// translation and Qt's own over the English plural forms, in place of the
// language spoken before. False, and English, when it is not shipped.
// Numbers and dates keep the locale they have.
bool speak(const QString& language);

// The language the texts are shown in, for what belongs to the language rather
// than to the formats of numbers and dates, such as "A, B and C": English
// until install() chose another.
QLocale spoken();

} // namespace languages
