// SPDX-License-Identifier: GPL-3.0-or-later
// For tests that compare English texts: the English plural forms ("1 photo", not
// "1 photos") and American numbers ("10,000"), whatever the machine's locale.

#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace english {

// Call once the application object exists (initTestCase). False if the
// plural forms are not in the program.
inline bool install()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    static QTranslator* plurals = nullptr;
    if (plurals)
        return true;
    plurals = new QTranslator(QCoreApplication::instance());
    if (!plurals->load(QStringLiteral(":/i18n/sorvane_en.qm"))
        || !QCoreApplication::installTranslator(plurals)) {
        delete plurals;
        plurals = nullptr;
        return false;
    }
    return true;
}

} // namespace english
