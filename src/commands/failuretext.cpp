/*
 * Turns a failed read or write into a reason in the catalogue's language. A system cause, where
 * one is known, wins over the format's own failure code; otherwise the code is mapped to a
 * catalogue key. The text's %1 is then filled with the file's apparent encoding for a table that
 * is not UTF-16LE, or else with the binary format's entry limit. Codes with no text of their own
 * fall to a general cannot-read or cannot-write key.
 */
#include "failuretext.h"

#include "formats/binaryformat.h"
#include "interfacetext.h"

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The catalogue key of a system cause; empty for none, so the failure's own reason is given.
QStringView causeKey(SystemCause cause)
{
    switch (cause) {
    case SystemCause::Missing:
        return u"REASON_MISSING";
    case SystemCause::PermissionDenied:
        return u"REASON_PERMISSION";
    case SystemCause::ReadOnly:
        return u"REASON_READ_ONLY";
    case SystemCause::IsFolder:
        return u"REASON_FOLDER";
    case SystemCause::NotRegularFile:
        return u"REASON_SPECIAL_FILE";
    case SystemCause::DiskFull:
        return u"REASON_DISK_FULL";
    // None and Other give no key, so the failure code decides the reason.
    case SystemCause::None:
    case SystemCause::Other:
        break;
    }
    return {};
}

QStringView encodingKey(TextEncodingGuess encoding)
{
    switch (encoding) {
    case TextEncodingGuess::Utf32Le:
        return u"ENCODING_UTF32_LE";
    case TextEncodingGuess::Utf32Be:
        return u"ENCODING_UTF32_BE";
    case TextEncodingGuess::Utf16Be:
        return u"ENCODING_UTF16_BE";
    case TextEncodingGuess::Utf8WithMark:
        return u"ENCODING_UTF8_MARK";
    case TextEncodingGuess::Utf16LeWithoutMark:
        return u"ENCODING_UTF16_LE_NO_MARK";
    case TextEncodingGuess::Utf16BeWithoutMark:
        return u"ENCODING_UTF16_BE_NO_MARK";
    case TextEncodingGuess::Empty:
        return u"ENCODING_EMPTY";
    case TextEncodingGuess::EightBit:
        // EightBit leaves the switch and gets the 8-bit text below.
        break;
    }
    return u"ENCODING_8BIT";
}

QStringView readFailureKey(ReadFailure reason)
{
    switch (reason) {
    case ReadFailure::NegativeCount:
        return u"REASON_NEGATIVE_COUNT";
    case ReadFailure::NotATable:
    case ReadFailure::TooLarge: // larger than any table of its format can be
        return u"REASON_NOT_A_TABLE";
    case ReadFailure::NotUtf16Le:
        return u"REASON_NOT_UTF16LE";
    case ReadFailure::TooManyEntries:
        return u"REASON_TOO_MANY_ENTRIES";
    case ReadFailure::TextTooLong:
        return u"REASON_TEXT_TOO_LONG";
    case ReadFailure::NotRegularFile:
        return u"REASON_SPECIAL_FILE";
    case ReadFailure::None:
    // None and CannotOpen share the general cannot-read text.
    case ReadFailure::CannotOpen:
        break;
    }
    return u"REASON_CANNOT_READ";
}

QStringView writeFailureKey(WriteFailure reason)
{
    switch (reason) {
    case WriteFailure::TooManyEntries:
        return u"REASON_TOO_MANY_ENTRIES";
    case WriteFailure::TextTooLong:
        return u"REASON_TEXT_TOO_LONG";
    case WriteFailure::CannotCreate:
        return u"REASON_CANNOT_CREATE";
    case WriteFailure::CannotComplete:
        return u"REASON_CANNOT_COMPLETE";
    case WriteFailure::NotAFile:
        return u"TEXT_NOT_A_FILE";
    case WriteFailure::UnsafeLink:
        return u"REASON_UNSAFE_LINK";
    case WriteFailure::WouldChangeFile: // asked before the write; another program changed it since
        return u"REASON_WOULD_CHANGE_FILE";
    case WriteFailure::None:
    case WriteFailure::CannotWrite:
    // None, CannotWrite and WouldLose share the general cannot-write text.
    case WriteFailure::WouldLose: // the editor asks before it writes what a format cannot carry
        break;
    }
    return u"REASON_CANNOT_WRITE";
}

// The format's limits fill the texts' %1 (as 32767), so no catalogue repeats a number the code
// owns.
QString withLimit(const QString &text)
{
    // The copy is needed because replace changes its string in place and text is const.
    return QString(text).replace(u"%1"_s, QString::number(binaryFormatMaxCount));
}

} // namespace

QString readFailureText(const StringTable &catalogue, const ReadResult &result,
                        TextEncodingGuess encoding)
{
    // A known cause such as a full disk replaces the code's reason entirely.
    if (const QStringView key = causeKey(result.cause); !key.isEmpty())
        return interfaceText(catalogue, key);
    const QString text = interfaceText(catalogue, readFailureKey(result.reason));
    // Only this reason takes the encoding: its %1 becomes the catalogue's name of the guess, such
    // as the ENCODING_UTF8_MARK text for a UTF-8 file with a mark.
    if (result.reason == ReadFailure::NotUtf16Le)
        return QString(text).replace(u"%1"_s, interfaceText(catalogue, encodingKey(encoding)));
    // Every other reason gets the limit in its %1; a text without %1 comes back unchanged.
    return withLimit(text);
}

QString writeFailureText(const StringTable &catalogue, const WriteResult &result)
{
    if (const QStringView key = causeKey(result.cause); !key.isEmpty())
        return interfaceText(catalogue, key);
    // Write reasons follow the same order: cause first, then the code with the limit filled in.
    return withLimit(interfaceText(catalogue, writeFailureKey(result.reason)));
}

} // namespace Quillet
