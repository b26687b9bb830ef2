// SPDX-License-Identifier: GPL-3.0-or-later
#include "companions.h"

#include "config.h"
#include "paths.h"

#include <QHash>

namespace companions {

namespace {

bool _is_raw(const QString& name)
{
    return config::RAW_EXTENSIONS.contains(paths::extension(name).toLower());
}

} // namespace

std::vector<int> owners(const std::vector<QString>& media, const std::vector<QString>& others)
{
    QHash<QString, int> by_name;
    QHash<QString, int> by_stem;
    by_name.reserve(qsizetype(media.size()));
    by_stem.reserve(qsizetype(media.size()));
    for (int i = 0; i < int(media.size()); ++i) {
        by_name.insert(media[size_t(i)], i);
        const QString stem = paths::stem(media[size_t(i)]);
        const auto claimed = by_stem.constFind(stem);
        // The first file of a stem claims it, and only a raw one may take it from one that is not
        // raw. With IMG.jpg at 0, IMG.CR2 at 1 and IMG.DNG at 2, the stem goes to 0, then to 1,
        // and stays there.
        if (claimed == by_stem.cend())
            by_stem.insert(stem, i);
        else if (!_is_raw(media[size_t(*claimed)]) && _is_raw(media[size_t(i)]))
            by_stem.insert(stem, i);
    }
    std::vector<int> found;
    found.reserve(others.size());
    for (const QString& other : others) {
        const QString ext = paths::extension(other);
        const QString stem = paths::stem(other);
        int owner = -1;
        if (!ext.isEmpty()) {
            // For IMG.CR2.xmp the stem is IMG.CR2, a media file's whole name, so any extension
            // will do here; COMPANION_EXTENSIONS limits only the stem match below.
            owner = by_name.value(stem, -1);
            if (owner < 0 && config::COMPANION_EXTENSIONS.contains(ext.toLower()))
                owner = by_stem.value(stem, -1);
        }
        found.push_back(owner);
    }
    return found;
}

QString tail(const QString& media_name, const QString& companion_name)
{
    return companion_name.mid(paths::stem(media_name).size());
}

QString new_name(const QString& media_name, const QString& companion_name, const QString& new_media_name)
{
    // The cut is as long as the old extension, so the new name must end in one of equal length:
    // 0001_IMG.CR2 loses 4 characters, then gains .xmp or .CR2.xmp.
    return new_media_name.chopped(paths::extension(media_name).size()) + tail(media_name, companion_name);
}

} // namespace companions
