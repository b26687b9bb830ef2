// SPDX-License-Identifier: GPL-3.0-or-later
#include "problems.h"

namespace problems {

// Builds Problem values in layers: whole sets the kind, code and fault, then file and folder add a
// subject, or operation adds the paths.
Problem whole(Kind kind, int code)
{
    Problem p;
    p.kind = kind;
    p.code = code;
    // Code 0 is no system error, so there is nothing to classify.
    p.fault = code ? platform_fs::fault_of(code) : Fault::other;
    return p;
}

static Problem _about(Problem::About about, const QString& name, Problem problem)
{
    // Paths, code and fault stay as they were; only what the problem is said of changes.
    problem.about = about;
    problem.subject = name;
    return problem;
}

Problem file(const QString& name, Problem problem)
{
    return _about(Problem::About::file, name, std::move(problem));
}

Problem folder(const QString& name, Problem problem)
{
    return _about(Problem::About::folder, name, std::move(problem));
}

Problem file(const QString& name, Kind kind, int code)
{
    return file(name, whole(kind, code));
}

Problem folder(const QString& name, Kind kind, int code)
{
    return folder(name, whole(kind, code));
}

Problem operation(Kind kind, const QString& path, const QString& to, int code)
{
    // `about` stays whole, so the text names both paths unless file or folder wraps the result.
    Problem p = whole(kind, code);
    p.path = path;
    p.to = to;
    return p;
}

} // namespace problems
