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

// "de-DE" → "de_DE", "zh-Hans-CN" → "zh_CN", "pt" → "pt_BR" (Qt's likely territory).
QString full_name(const QString& ui_language) { return QLocale(ui_language).name(); }

bool english(const QString& ui_language)
{
    return QLocale(ui_language).language() == QLocale::English;
}

bool install_translator(QTranslator* translator, const QString& file, const QString& dir)
{
    if (!translator->load(file, dir)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

// Qt's own texts in `language`: beside Qt on a Linux system, beside the program on Windows.
void install_qt_translation(const QString& language)
{
    const QString file = QStringLiteral("qtbase_") + language;
    const QStringList dirs{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                           QCoreApplication::applicationDirPath() + QStringLiteral("/translations")};
    for (const QString& dir : dirs) {
        if (install_translator(new QTranslator(qApp), file, dir))
            return;
    }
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
    install_translator(new QTranslator(qApp), PREFIX + QStringLiteral("en"), RESOURCES);
    const QString language = choose(QLocale::system().uiLanguages(), shipped());
    if (language.isEmpty())
        return {};
    if (install_translator(new QTranslator(qApp), PREFIX + language, RESOURCES))
        install_qt_translation(language);
    return language;
}

} // namespace languages
