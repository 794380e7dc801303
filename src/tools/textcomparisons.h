#pragma once

#include "translationchecks.h"

#include <QStringView>

namespace Quillet {

// The comparisons of a translated value with the reference's that look at what the text says
// rather than at its placeholders and signs: Numbers, Urls, Markup, DoubleSpace, RepeatedWord,
// Brackets and Length (this one only with settings.maxRatio above 0). Each fires only where the
// reference does not show the same trouble. The reference's language is unknown, so its quotes
// are read as any language's and its repeats by every language's grammar. One quick pass over
// each text finds the signs they start from; a text without digits, "<", "&", ":", "@", "www.",
// brackets, quotes or two spaces in a row costs little more than that pass and the look for a
// repeated word.
TranslationChecks compareTexts(QStringView value, QStringView reference,
                               const CheckSettings &settings);

} // namespace Quillet
