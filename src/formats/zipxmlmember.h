#pragma once

#include "formatresult.h"

#include <QString>
#include <QXmlStreamReader>

#include <functional>

namespace Quillet {

class ZipArchive;

// What a reader of a member's XML does with each token; a failure ends the read with it.
using XmlTokenHandler = std::function<ReadResult(QXmlStreamReader &)>;

// Whether the open archive holds a member of that name, letters in any case (as the package
// format of Office files has it).
bool hasZipMember(ZipArchive &archive, const QString &name);

// Inflates the member `name` of the open archive a piece at a time into an XML reader and hands
// each token to `onToken`, so that neither the member nor its XML is ever whole in memory. The
// sizes in the archive's headers are not trusted alone: a member refused as TooLarge is one whose
// header gives more than `bound` bytes, before anything is inflated, or one that inflates to more
// than `bound` or than its header gives, found as the pieces come. A member that is missing,
// encrypted or damaged (its checksum fails), or whose XML is not well-formed or declares a
// document type (so no entity is ever defined, let alone expanded), is refused as NotATable.
ReadResult readZipXmlMember(ZipArchive &archive, const QString &name, qint64 bound,
                            const XmlTokenHandler &onToken);

// The failure for a fault that the reader of member `name` finds at the XML reader's position.
ReadResult xmlMemberFault(const QString &name, const QXmlStreamReader &xml, ReadFailure reason,
                          const QString &what);

} // namespace Quillet
