// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up language for layout tests: every text 40 % longer, its letters
// accented, its placeholders, markup and entities left as they are. What fits
// in it fits in German and French, and an accent above or below a letter
// shows whether a label is tall enough for it.

#pragma once

#include <QHash>
#include <QString>
#include <QTranslator>

#include <cmath>

namespace pseudo {

inline QChar accented(QChar c)
{
    static const QHash<QChar, QChar> map = [] {
        const QString plain = QStringLiteral("aceinouyAEINOUCY");
        const QString marked = QStringLiteral("àçéîñöüýÅÉÎÑÖÜÇÝ");
        QHash<QChar, QChar> m;
        for (int i = 0; i < plain.size(); ++i)
            m.insert(plain[i], marked[i]);
        return m;
    }();
    return map.value(c, c);
}

// A word of `n` letters gains `extra` more, its own accented letters again.
inline QString longer_word(const QString& word, int extra)
{
    QString out;
    for (QChar c : word)
        out += accented(c);
    const QString marked = out;
    for (int i = 0; i < extra; ++i)
        out += marked[i % marked.size()];
    return out;
}

// How far a placeholder, a tag or an entity at `i` reaches; `i` when there is none there.
inline qsizetype kept_until(const QString& text, qsizetype i)
{
    const QChar c = text[i];
    if (c == QLatin1Char('%')) {
        qsizetype j = i + 1;
        if (j < text.size() && text[j] == QLatin1Char('L'))
            ++j;
        if (j < text.size() && text[j] == QLatin1Char('n'))
            return j + 1;
        const qsizetype digits = j;
        while (j < text.size() && text[j].isDigit())
            ++j;
        return j > digits ? j : i;
    }
    const QChar close = c == QLatin1Char('<') ? QLatin1Char('>') : c == QLatin1Char('&') ? QLatin1Char(';') : QChar();
    if (close.isNull())
        return i;
    const qsizetype end = text.indexOf(close, i);
    // "&" in plain words ("A & B") is a letter of the text, not an entity.
    if (end < 0 || (c == QLatin1Char('&') && (end - i > 8 || text.mid(i + 1, end - i - 1).contains(QLatin1Char(' ')))))
        return i;
    return end + 1;
}

// `source` in the made-up language.
inline QString translated(const QString& source)
{
    int letters = 0;
    for (QChar c : source)
        letters += c.isLetter() ? 1 : 0;
    // 40 % of the whole text, spaces and signs included, spread over its words.
    const int wanted = int(std::ceil(source.size() * 0.4));
    QString out;
    QString word;
    int given = 0;
    int seen = 0;
    auto flush = [&] {
        if (word.isEmpty())
            return;
        seen += int(word.size());
        const int share = letters ? int(std::ceil(double(wanted) * seen / letters)) - given : 0;
        out += longer_word(word, share);
        given += share;
        word.clear();
    };
    for (qsizetype i = 0; i < source.size();) {
        const qsizetype kept = kept_until(source, i);
        if (kept > i) {
            flush();
            out += source.mid(i, kept - i);
            i = kept;
        } else if (source[i].isLetter()) {
            word += source[i++];
        } else {
            flush();
            out += source[i++];
        }
    }
    flush();
    return out;
}

class Translator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return translated(QString::fromUtf8(source));
    }
    bool isEmpty() const override { return false; }
};

} // namespace pseudo
