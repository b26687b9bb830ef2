#include "paths.h"

#include <QList>

namespace paths {

QString to_qstring(const Path& path)
{
#ifdef _WIN32
    return QString::fromStdWString(path.native());
#else
    return QString::fromUtf8(path.native().data(), qsizetype(path.native().size()));
#endif
}

Path from_qstring(const QString& text)
{
#ifdef _WIN32
    return Path(text.toStdWString());
#else
    const QByteArray bytes = text.toUtf8();
    return Path(std::string(bytes.constData(), size_t(bytes.size())));
#endif
}

QString name(const Path& path)
{
    return to_qstring(path.filename());
}

static qsizetype extension_dot(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == name.size() - 1)
        return -1;
    return dot;
}

QString extension(const QString& name)
{
    const qsizetype dot = extension_dot(name);
    return dot < 0 ? QString() : name.mid(dot);
}

QString stem(const QString& name)
{
    const qsizetype dot = extension_dot(name);
    return dot < 0 ? name : name.left(dot);
}

QString lower_extension(const Path& path)
{
    return extension(name(path)).toLower();
}

std::u32string name_key(const QString& name)
{
    const QList<uint> ucs4 = name.toLower().toUcs4();
    return std::u32string(ucs4.begin(), ucs4.end());
}

bool name_less(const QString& a, const QString& b)
{
    return name_key(a) < name_key(b);
}

} // namespace paths
