// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems.h"

namespace problems {

QString Problem::line() const
{
    return about == About::whole ? reason : subject + QStringLiteral(": ") + reason;
}

static Problem make(Problem::About about, const QString& subject, const QString& reason, int code)
{
    return Problem{about, subject, reason, code, code ? platform_fs::fault_of(code) : Fault::other};
}

Problem file(const QString& name, const QString& reason, int code)
{
    return make(Problem::About::file, name, reason, code);
}

Problem folder(const QString& name, const QString& reason, int code)
{
    return make(Problem::About::folder, name, reason, code);
}

Problem whole(const QString& text, int code)
{
    return make(Problem::About::whole, QString(), text, code);
}

QStringList lines(const List& list)
{
    QStringList out;
    out.reserve(list.size());
    for (const Problem& p : list)
        out << p.line();
    return out;
}

} // namespace problems
