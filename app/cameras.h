// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which camera took a file, as a name people recognise: "Canon EOS R5",
// "Google Pixel 8", and "Canon EOS R5 (…4821)" where two bodies of one model
// shot the same folder.

#include <QString>
#include <vector>

namespace cameras {

// The name of files whose camera is not known.
inline const QString OTHER_FILES = QStringLiteral("Other files");

// What a file's metadata says about the camera, as written (trimmed).
struct Body {
    QString make;
    QString model;
    QString serial;
    bool operator==(const Body&) const = default;
};

// Make and model as one name: the model alone when it already begins with
// the make (case ignored); empty when neither is known.
QString model_name(const Body& body);

// One name per body, in the same order: the serial's last four characters
// are added only where one model appears with more than one serial.
std::vector<QString> names(const std::vector<Body>& bodies);

} // namespace cameras
