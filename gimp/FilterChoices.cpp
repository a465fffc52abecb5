/*
 * Merges a filter request into the choices for a drawing. A settings file replaces the request's
 * settings, the merged values are checked against each field's range, and the caller's choices are
 * written only if all of them pass.
 */
#include "gimp/FilterChoices.h"

#include <QCoreApplication>

#include "controller/document/DrawingSettingsFile.h"

namespace strakel {

namespace {

// Gives the free function below a tr() with the FilterChoices context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(FilterChoices)
};

} // namespace

Status filterChoices(const FilterRequest& request, ImageDrawingChoices& choices)
{
    ImageDrawingChoices made;
    made.settings = request.settings;
    if (request.seed != 0)
        made.seed = request.seed;
    Status outcome;
    if (!request.settingsFile.isEmpty()) {
        const ParsedSettings parsed = readDrawingSettingsFile(request.settingsFile);
        if (!parsed.status)
            return parsed.status;
        outcome = parsed.status; // a note about keys this version ignores
        made.settings = parsed.settings;
        // The request's seed wins: 7 with 5 in the file gives 7, while 0 gives 5.
        if (!made.seed)
            made.seed = parsed.choices.seed;
        made.randomFrame = parsed.choices.randomFrame;
    }
    for (const DrawingSettings::Field& field : DrawingSettings::fields()) {
        const double value = field.get(made.settings);
        if (value < field.minimum || value > field.maximum)
            return Status::failure(Text::tr("The %1 must be %2 to %3, not %4.")
                                       .arg(QString::fromLatin1(field.key))
                                       .arg(field.minimum)
                                       .arg(field.maximum)
                                       .arg(value));
    }
    // Earlier returns leave the caller's choices untouched.
    choices = made;
    return outcome;
}

} // namespace strakel
