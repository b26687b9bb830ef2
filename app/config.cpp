// SPDX-License-Identifier: GPL-3.0-or-later
#include "config.h"

namespace config {

// Look-ups are exact, so an entry with a capital or without its dot would never match a
// lower-cased extension. A raw format is entered both here and in RAW_EXTENSIONS, since neither
// set is built from the other.
const QSet<QString> PHOTO_EXTENSIONS{
    QStringLiteral(".arw"),  QStringLiteral(".bmp"),  QStringLiteral(".cr2"), QStringLiteral(".dng"),
    QStringLiteral(".gif"),  QStringLiteral(".heic"), QStringLiteral(".heif"), QStringLiteral(".jpe"),
    QStringLiteral(".jpeg"), QStringLiteral(".jpg"),  QStringLiteral(".nef"), QStringLiteral(".orf"),
    QStringLiteral(".png"),  QStringLiteral(".raf"),  QStringLiteral(".tif"), QStringLiteral(".tiff"),
    QStringLiteral(".webp"),
    // raws beyond the common ones, AVIF and JPEG XL
    QStringLiteral(".cr3"),  QStringLiteral(".crw"),  QStringLiteral(".rw2"), QStringLiteral(".pef"),
    QStringLiteral(".srw"),  QStringLiteral(".nrw"),  QStringLiteral(".3fr"), QStringLiteral(".iiq"),
    QStringLiteral(".mrw"),  QStringLiteral(".erf"),  QStringLiteral(".rwl"), QStringLiteral(".sr2"),
    QStringLiteral(".srf"),  QStringLiteral(".dcr"),  QStringLiteral(".kdc"), QStringLiteral(".mef"),
    QStringLiteral(".mos"),  QStringLiteral(".x3f"),  QStringLiteral(".avif"), QStringLiteral(".jxl"),
};

const QSet<QString> VIDEO_EXTENSIONS{
    QStringLiteral(".3gp"), QStringLiteral(".avi"), QStringLiteral(".hevc"), QStringLiteral(".m4v"),
    QStringLiteral(".mkv"), QStringLiteral(".mov"), QStringLiteral(".mp4"),
    // camcorders (AVCHD), MPEG, Windows Media, WebM, 3GPP2
    QStringLiteral(".mts"), QStringLiteral(".m2ts"), QStringLiteral(".mpg"), QStringLiteral(".mpeg"),
    QStringLiteral(".wmv"), QStringLiteral(".asf"), QStringLiteral(".webm"), QStringLiteral(".3g2"),
};

// Built from the two sets above, so it must stay below them: objects in one source file are
// initialised in the order of their definitions. A format added to either set is included without
// a change here.
const QSet<QString> ALL_EXTENSIONS = PHOTO_EXTENSIONS + VIDEO_EXTENSIONS;

// In companions::owners a file with one of these extensions takes a shared stem from one without.
const QSet<QString> RAW_EXTENSIONS{
    QStringLiteral(".arw"), QStringLiteral(".cr2"), QStringLiteral(".dng"),
    QStringLiteral(".nef"), QStringLiteral(".orf"), QStringLiteral(".raf"),
    QStringLiteral(".cr3"), QStringLiteral(".crw"), QStringLiteral(".rw2"), QStringLiteral(".pef"),
    QStringLiteral(".srw"), QStringLiteral(".nrw"), QStringLiteral(".3fr"), QStringLiteral(".iiq"),
    QStringLiteral(".mrw"), QStringLiteral(".erf"), QStringLiteral(".rwl"), QStringLiteral(".sr2"),
    QStringLiteral(".srf"), QStringLiteral(".dcr"), QStringLiteral(".kdc"), QStringLiteral(".mef"),
    QStringLiteral(".mos"), QStringLiteral(".x3f"),
};

// Consulted only when a companion shares just the stem: IMG.xmp needs its entry here, while
// IMG.jpg.json goes with IMG.jpg by whole name, whatever its last extension.
const QSet<QString> COMPANION_EXTENSIONS{
    QStringLiteral(".xmp"), QStringLiteral(".aae"), QStringLiteral(".thm"),
    QStringLiteral(".json"), QStringLiteral(".srt"), QStringLiteral(".lrv"),
};

} // namespace config
