#pragma once

#include "tools/worddiff.h"

#include <QList>

class QPlainTextEdit;

namespace Quillet {

// Shows `changes` in the read-only `field`, replacing its text: the words both texts share as
// they are, removed words struck through between "[-" and "-]", added words underlined between
// "{+" and "+}". The signs and the lines tell the change without colour; a red and a green that
// stand out on the field's background help the eye.
void showWordChanges(QPlainTextEdit &field, const QList<WordChange> &changes);

} // namespace Quillet
