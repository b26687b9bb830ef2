// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File-system paths and the name rules that every module shares.
// Paths are std::filesystem::path so that a file is always reached under its
// exact name, also when its bytes are not valid UTF-8 (possible on Linux).

#include <QString>
#include <filesystem>

using Path = std::filesystem::path;

namespace paths {

// Text for showing and for name rules. On Linux the bytes are read as UTF-8;
// invalid bytes become U+FFFD, so this is for display, not for reaching the file.
QString to_qstring(const Path& path);
// A path from text (UTF-8 on Linux, UTF-16 on Windows).
Path from_qstring(const QString& text);

// The last component of the path, as text.
QString name(const Path& path);

// A name as text that turns back into exactly the same bytes: on Linux each
// byte that is not part of valid UTF-8 becomes the lone surrogate U+DC80 +
// (byte - 0x80), the convention that records from other tools use too
// (written in JSON as \udcXY). On Windows names are UTF-16 already.
QString exact_text(const Path::string_type& name);
QString exact_name(const Path& path);
// The reverse of exact_text.
Path::string_type from_exact_text(const QString& text);
// The extension of a name: from the last dot to the end, provided that dot is
// neither the first nor the last character (".jpg" and "photo." have none).
QString extension(const QString& name);
// The name without its extension.
QString stem(const QString& name);
// extension(name(path)).toLower()
QString lower_extension(const Path& path);

// The alphabetical order of names: lower-cased, compared code point by code point.
bool name_less(const QString& a, const QString& b);
// The key that name_less compares (lower-cased name as UCS-4), for sorting many names.
std::u32string name_key(const QString& name);

} // namespace paths
