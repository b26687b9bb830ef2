// SPDX-License-Identifier: GPL-3.0-or-later
// The language the program speaks.

#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace languages {

namespace {

const QString RESOURCES = QStringLiteral(":/i18n");
const QString PREFIX = QStringLiteral("sorvane_");

QString g_spoken; // the installed translation's language; empty for English
// The translators of the language spoken, ours and Qt's; none for English.
QTranslator* g_ours = nullptr;
QTranslator* g_qts = nullptr;

// "de-DE" → "de_DE", "zh-Hans-CN" → "zh_CN", "pt" → "pt_BR" (Qt's likely territory).
QString full_name(const QString& ui_language) { return QLocale(ui_language).name(); }

bool english(const QString& ui_language)
{
    return QLocale(ui_language).language() == QLocale::English;
}

// A translator for `file` from the first of `dirs` that has it; none if none has.
QTranslator* loaded(const QString& file, const QStringList& dirs)
{
    auto* translator = new QTranslator(qApp);
    for (const QString& dir : dirs)
        if (translator->load(file, dir))
            return translator;
    delete translator;
    return nullptr;
}

void drop(QTranslator*& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

QString choose(const QStringList& ui_languages, const QStringList& shipped)
{
    for (const QString& wanted : ui_languages) {
        if (english(wanted))
            return {};
        // The language of that country first ("pt_BR"), else the language alone ("fr"
        // for "fr-CA"); never another country's variant ("pt-PT" is not "pt_BR").
        const QString name = full_name(wanted);
        if (shipped.contains(name))
            return name;
        const QString bare = name.section(QLatin1Char('_'), 0, 0);
        if (shipped.contains(bare))
            return bare;
    }
    return {};
}

QStringList shipped()
{
    QStringList names;
    const QStringList files = QDir(RESOURCES).entryList({PREFIX + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        const QString name = file.mid(PREFIX.size()).chopped(3);
        if (name != QStringLiteral("en"))
            names << name;
    }
    return names;
}

QString install()
{
    QLocale::setDefault(QLocale::system()); // numbers and dates as the system writes them
    // The last translator installed is asked first: the English plural forms lie underneath.
    static QTranslator* plurals = nullptr;
    if (!plurals && (plurals = loaded(PREFIX + QStringLiteral("en"), {RESOURCES})))
        QCoreApplication::installTranslator(plurals);
    const QString language = choose(QLocale::system().uiLanguages(), shipped());
    return speak(language) ? language : QString();
}

bool speak(const QString& language)
{
    drop(g_qts);
    drop(g_ours);
    g_spoken.clear();
    if (language.isEmpty())
        return true;
    g_ours = loaded(PREFIX + language, {RESOURCES});
    if (!g_ours)
        return false;
    QCoreApplication::installTranslator(g_ours);
    // Qt's own texts: beside Qt on a Linux system, beside the program on Windows.
    g_qts = loaded(QStringLiteral("qtbase_") + language,
                   {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                    QCoreApplication::applicationDirPath() + QStringLiteral("/translations")});
    if (g_qts)
        QCoreApplication::installTranslator(g_qts);
    g_spoken = language;
    return true;
}

QLocale spoken()
{
    return g_spoken.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(g_spoken);
}

} // namespace languages
