// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped translation is whole: each entry translated, none left over
// from texts that went, every plural with its language's forms, and the same
// placeholders as the English it translates. Also the choice of language from
// the system's languages.

#include "languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QString TRANSLATIONS = QStringLiteral(SORVANE_SOURCE_DIR "/translations");

// How many plural forms Qt's rules give each language; a new language adds its count here.
const QHash<QString, int> PLURAL_FORMS{
    {QStringLiteral("en"), 2}, {QStringLiteral("de"), 2}, {QStringLiteral("fr"), 2},
    {QStringLiteral("es"), 2}, {QStringLiteral("it"), 2}, {QStringLiteral("nl"), 2},
    {QStringLiteral("pt_BR"), 2}, {QStringLiteral("pl"), 3}, {QStringLiteral("ja"), 1},
    {QStringLiteral("zh_CN"), 1}, {QStringLiteral("ko"), 1}};

// Returns a set, so a translation may reorder or repeat markers: "%1 of %2" and "%2: %1" give the
// same result.
QSet<QString> placeholders(const QString& text)
{
    // Matches %1 to %99, %n and their localised %L forms. The whole match is kept, so %L1 and %1
    // count as different markers.
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// One message of a .ts file, filled piece by piece in read_ts as its child elements come by.
struct Entry {
    QString context;
    QString source;
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    // finished() wants exactly one element for an ordinary message and the language's plural count
    // for a numerus one.
    QStringList forms; // the translation, or each plural form
    // Where the message starts in the file; used only to point to it in failure texts.
    qint64 line = 0;
};

// The entries of a .ts file, or a parse error.
QList<Entry> read_ts(const QString& path, QString* language, QString* error)
{
    // On success *error is left untouched, so the caller must pass in an empty string to tell the
    // two outcomes apart.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    Entry entry;
    // atEnd() also turns true after a parse error, so malformed XML ends the loop; hasError()
    // below tells the two apart.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            *language = xml.attributes().value(QStringLiteral("language")).toString();
        } else if (name == u"name") {
            // The context is named once and stays in force for the messages after it, until the
            // next name element.
            context = xml.readElementText();
        } else if (name == u"message") {
            // Replacing the whole entry clears type and forms, so nothing carries over from the
            // message before.
            entry = Entry{context, {}, xml.attributes().value(QStringLiteral("numerus")) == u"yes", {}, {}, xml.lineNumber()};
        } else if (name == u"source") {
            // readElementText() raises a parse error on a nested element, which then reaches the
            // caller through *error.
            entry.source = xml.readElementText();
        } else if (name == u"translation") {
            // The attribute has to be read before the text: reading on moves the reader past the
            // start tag that carries it.
            entry.type = xml.attributes().value(QStringLiteral("type")).toString();
            if (!entry.numerus)
                entry.forms << xml.readElementText();
            else
                while (xml.readNextStartElement())
                    entry.forms << xml.readElementText(); // each <numerusform>
            // The entry is complete only here, so source must come before translation within a
            // message.
            entries << entry;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void finished_data();
    void finished();
    void choice_data();
    void choice();
    void speaking_another_language();
};

void TestTranslations::finished_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("plurals_only");
    const QStringList files = QDir(TRANSLATIONS).entryList({QStringLiteral("sorvane_*.ts")}, QDir::Files);
    // A wrong directory gives an empty list, and without this check there would be no rows to show
    // it.
    QVERIFY2(files.contains(QStringLiteral("sorvane_en.ts")), qPrintable(TRANSLATIONS));
    for (const QString& file : files)
        QTest::newRow(qPrintable(file)) << TRANSLATIONS + u'/' + file << (file == u"sorvane_en.ts");
}

void TestTranslations::finished()
{
    QFETCH(QString, path);
    QFETCH(bool, plurals_only);
    QString language;
    QString error;
    const QList<Entry> entries = read_ts(path, &language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // "sorvane_pt_BR.ts" has the base name "sorvane_pt_BR"; dropping the 8 characters of the
    // prefix leaves "pt_BR".
    const QString expected = QFileInfo(path).completeBaseName().mid(int(qstrlen("sorvane_")));
    // Both sides go through QLocale, so a header of "de_DE" matches a file named for "de".
    QCOMPARE(QLocale(language).name(), QLocale(expected).name());
    // Checked before value() below, which would give 0 forms for an unlisted language.
    QVERIFY2(PLURAL_FORMS.contains(expected), qPrintable(QStringLiteral("no plural count known for ") + expected));
    QVERIFY(!entries.isEmpty());
    const int forms = PLURAL_FORMS.value(expected);
    for (const Entry& e : entries) {
        // The text holds the source's own markers, such as %1, so the messages below are joined
        // with + and not with another arg(), which would fill them in.
        const QString where = QStringLiteral("%1:%2 [%3] %4").arg(path).arg(e.line).arg(e.context, e.source);
        QVERIFY2(e.type.isEmpty(), qPrintable(e.type + QStringLiteral(": ") + where));
        if (plurals_only)
            QVERIFY2(e.numerus, qPrintable(QStringLiteral("not a plural: ") + where));
        // A numerus entry needs 3 forms in Polish and 1 in Japanese.
        QCOMPARE(e.forms.size(), e.numerus ? forms : 1);
        for (qsizetype i = 0; i < e.forms.size(); ++i) {
            const QString& form = e.forms[i];
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(QStringLiteral("empty: ") + where));
            // Built anew for each form, so the marker removed for the first form is expected again
            // in the second. With the source "%Ln file(s)", the forms "one file" and "%Ln files"
            // both pass.
            QSet<QString> expected_markers = placeholders(e.source);
            // English says "its companion file" for exactly one: its first form may leave the count out.
            if (plurals_only && i == 0 && !placeholders(form).contains(QStringLiteral("%Ln")))
                expected_markers.remove(QStringLiteral("%Ln"));
            QVERIFY2(placeholders(form) == expected_markers,
                     qPrintable(QStringLiteral("placeholders differ: ") + where + QStringLiteral(" → ") + form));
        }
    }
}

void TestTranslations::choice_data()
{
    QTest::addColumn<QStringList>("ui_languages");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German, then English") << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("English, then German") << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("British English") << QStringList{"en-GB"} << "";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    // A territory mismatch skips to the next wish: pt-PT does not take pt_BR, so fr-FR decides.
    QTest::newRow("Portuguese of Portugal, then French") << QStringList{"pt-PT", "fr-FR"} << "fr";
    QTest::newRow("Portuguese of Portugal alone") << QStringList{"pt-PT"} << "";
    QTest::newRow("Chinese with its script") << QStringList{"zh-Hans-CN"} << "zh_CN";
    QTest::newRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("Traditional Chinese is not Simplified") << QStringList{"zh-TW", "ja-JP"} << "ja";
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("a bare language") << QStringList{"de"} << "de";
    QTest::newRow("POSIX names") << QStringList{"de_AT"} << "de";
    QTest::newRow("unknown") << QStringList{"xx-YY", "sw-KE"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestTranslations::choice()
{
    QFETCH(QStringList, ui_languages);
    QFETCH(QString, chosen);
    // A fixed list, independent of the translations folder, so adding a language leaves the
    // expected choices as they are.
    const QStringList shipped{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("pt_BR"),
                              QStringLiteral("zh_CN"), QStringLiteral("ja")};
    QCOMPARE(languages::choose(ui_languages, shipped), chosen);
}

// A language spoken later takes the place of the one before, Qt's own texts
// with it; none left underneath answers for it.
void TestTranslations::speaking_another_language()
{
    // Lambdas, so that each call looks the text up again under the language spoken at that moment.
    const auto undo = [] { return QCoreApplication::translate("DonePage", "Undo this"); };
    const auto no = [] { return QCoreApplication::translate("QPlatformTheme", "&No"); };
    QVERIFY(languages::speak(QStringLiteral("de")));
    QCOMPARE(undo(), QStringLiteral("Rückgängig machen"));
    QCOMPARE(no(), QStringLiteral("&Nein"));
    QCOMPARE(languages::spoken().language(), QLocale::German);
    QVERIFY(languages::speak(QStringLiteral("ja")));
    QCOMPARE(undo(), QStringLiteral("元に戻す"));
    QCOMPARE(no(), QStringLiteral("いいえ(&N)"));
    // A failed call still drops the Japanese spoken before: the source texts and an English locale
    // are back.
    QVERIFY(!languages::speak(QStringLiteral("xx")));
    QCOMPARE(undo(), QStringLiteral("Undo this"));
    QCOMPARE(no(), QStringLiteral("&No"));
    QCOMPARE(languages::spoken().language(), QLocale::English);
    // French first, so that the call with an empty name has a translation to remove.
    QVERIFY(languages::speak(QStringLiteral("fr")));
    QVERIFY(languages::speak(QString()));
    QCOMPARE(undo(), QStringLiteral("Undo this"));
}

// Creates a QCoreApplication, enough for installing translators and looking texts up, so the test
// needs no display.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
