#pragma once

#include "tools/translationchecks.h"

#include <QString>

namespace Quillet {

// What a check kind looks for, in one sentence, as reports describe their rules.
QString checkSummary(TranslationCheck check);

// How the tool words one finding of a translation check: what follows "FILE: KEY: check: ".
QString findingDetail(const TranslationFinding &finding);

// How a key held in another Unicode normalization than the reference's is described, naming both
// forms.
QString normalizationDetail(QStringView key, QStringView referenceKey);

// The key a finding is about: the translation's entry's, or the reference's for a missing key.
QStringView findingKey(const TranslationFinding &finding);

} // namespace Quillet
