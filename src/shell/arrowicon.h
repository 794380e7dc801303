#pragma once

#include <QColor>
#include <QIcon>

namespace Quillet {

// An upward or downward arrow drawn as an icon, so the move buttons read the same whatever fonts
// the desktop has (the symbol font that once drew these arrows is missing on most systems).
QIcon arrowIcon(Qt::ArrowType direction, const QColor &color);

} // namespace Quillet
