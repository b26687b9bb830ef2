// SPDX-License-Identifier: GPL-3.0-or-later
#include "config.h"

namespace config {

const QSet<QString> PHOTO_EXTENSIONS{
    QStringLiteral(".arw"),  QStringLiteral(".bmp"),  QStringLiteral(".cr2"), QStringLiteral(".dng"),
    QStringLiteral(".gif"),  QStringLiteral(".heic"), QStringLiteral(".heif"), QStringLiteral(".jpe"),
    QStringLiteral(".jpeg"), QStringLiteral(".jpg"),  QStringLiteral(".nef"), QStringLiteral(".orf"),
    QStringLiteral(".png"),  QStringLiteral(".raf"),  QStringLiteral(".tif"), QStringLiteral(".tiff"),
    QStringLiteral(".webp"),
};

const QSet<QString> VIDEO_EXTENSIONS{
    QStringLiteral(".3gp"), QStringLiteral(".avi"), QStringLiteral(".hevc"), QStringLiteral(".m4v"),
    QStringLiteral(".mkv"), QStringLiteral(".mov"), QStringLiteral(".mp4"),
};

const QSet<QString> ALL_EXTENSIONS = PHOTO_EXTENSIONS + VIDEO_EXTENSIONS;

const QSet<QString> RAW_EXTENSIONS{
    QStringLiteral(".arw"), QStringLiteral(".cr2"), QStringLiteral(".dng"),
    QStringLiteral(".nef"), QStringLiteral(".orf"), QStringLiteral(".raf"),
};

const QSet<QString> COMPANION_EXTENSIONS{
    QStringLiteral(".xmp"), QStringLiteral(".aae"), QStringLiteral(".thm"),
    QStringLiteral(".json"), QStringLiteral(".srt"), QStringLiteral(".lrv"),
};

} // namespace config
