// SPDX-License-Identifier: GPL-3.0-or-later
#include "cameras.h"

#include <QHash>
#include <QSet>

namespace cameras {

QString model_name(const Body& body)
{
    const QString make = body.make.simplified();
    const QString model = body.model.simplified();
    if (model.isEmpty())
        return make;
    // "Canon" with "Canon EOS R5" stays "Canon EOS R5", while "Google" with "Pixel 8" becomes
    // "Google Pixel 8".
    if (make.isEmpty() || model.startsWith(make, Qt::CaseInsensitive))
        return model;
    return make + QLatin1Char(' ') + model;
}

std::vector<QString> names(const std::vector<Body>& bodies)
{
    // All serials are gathered first, as a name depends on bodies that may come later in the list.
    // A blank serial counts as one too: a model seen with a blank and with 0124821 has two, so the
    // second body gets (…4821) and the blank one keeps the plain name.
    QHash<QString, QSet<QString>> serials; // model name → its serials seen
    for (const Body& body : bodies) {
        const QString model = model_name(body);
        if (!model.isEmpty())
            serials[model].insert(body.serial.trimmed());
    }
    std::vector<QString> out;
    out.reserve(bodies.size());
    for (const Body& body : bodies) {
        const QString model = model_name(body);
        const QString serial = body.serial.trimmed();
        if (model.isEmpty())
            out.push_back(OTHER_FILES);
        else if (serials.value(model).size() > 1 && !serial.isEmpty())
            out.push_back(model + QStringLiteral(" (…") + serial.right(4) + QLatin1Char(')'));
        else
            out.push_back(model);
    }
    return out;
}

} // namespace cameras
