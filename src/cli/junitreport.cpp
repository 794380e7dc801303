/*
 * Turns a check report into JUnit XML, which CI systems can read as test results. Each checked
 * file becomes a testsuite, and each check kind in translationCheckOrder() becomes a testcase
 * within it. suiteOf() sorts a file's findings by kind into failing and passing lines and counts
 * failures and skips. junitReport() builds every suite before writing, because the totals in the
 * testsuites element come before its children. A kind that was not checked is marked skipped;
 * failing findings go into a failure element and the rest into system-out.
 */
#include "reportformats.h"
#include "terminaltext.h"

#include <QXmlStreamWriter>

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The text as XML 1.0 may carry it: what singleLineText escapes, and besides U+FFFE, U+FFFF and
// a surrogate without its pair, which no XML document may hold.
QString xmlText(QStringView text)
{
    // The escaping done by singleLineText comes first, so the loop below only handles code units
    // it leaves alone.
    const QString line = singleLineText(text);
    QString out;
    out.reserve(line.size());
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char16_t unit = line[i].unicode();
        // A high surrogate counts as paired only when a low surrogate follows it inside the
        // string. A lone low surrogate, or a high one at the end, falls through to the escape
        // branch.
        const bool paired = QChar::isHighSurrogate(unit) && i + 1 < line.size() &&
                            QChar::isLowSurrogate(line[i + 1].unicode());
        // Both units of a valid pair are copied together, and i is advanced past the low one.
        if (paired) {
            out += line[i];
            out += line[++i];
        } else if (QChar::isSurrogate(unit) || unit == 0xFFFE || unit == 0xFFFF) {
            appendUnitEscape(out, unit);
        } else {
            out += line[i];
        }
    }
    return out;
}

QString findingLine(const ReportedFinding &finding)
{
    // Key and message are escaped, while the severity name and "(known)" are fixed text.
    return xmlText(finding.key) + u": "_s + severityName(severityOf(finding.check)) +
           (finding.known ? u" (known)"_s : QString()) + u": "_s + xmlText(finding.message);
}

// What one check kind found in one file: the findings that fail the run, and the others (known,
// or below the level that fails), which show without failing the test case.
struct KindFindings
{
    QStringList failing;
    QStringList passing;
};

KindFindings findingsOfKind(const CheckedFile &file, TranslationCheck check, FailLevel failOn)
{
    KindFindings found;
    for (const ReportedFinding &finding : file.findings) {
        // The findings of one kind are split by failsRun, so one list holds the lines that fail
        // the run and the other holds the rest.
        if (finding.check == check)
            (failsRun(finding, failOn) ? found.failing : found.passing)
                .append(findingLine(finding));
    }
    return found;
}

void writeTestCase(QXmlStreamWriter &xml, const QString &file, TranslationCheck check,
                   const KindFindings &found, bool checked)
{
    xml.writeStartElement(u"testcase"_s);
    xml.writeAttribute(u"classname"_s, file);
    xml.writeAttribute(u"name"_s, translationCheckName(check).toString());
    // An unchecked kind is only marked skipped. Its findings, if any, are neither reported as
    // failures nor written to system-out.
    if (!checked) {
        xml.writeEmptyElement(u"skipped"_s);
        xml.writeAttribute(u"message"_s, u"not checked"_s);
    } else if (!found.failing.isEmpty()) {
        xml.writeStartElement(u"failure"_s);
        xml.writeAttribute(u"message"_s,
                           QString::number(found.failing.size()) +
                               (found.failing.size() == 1 ? u" finding"_s : u" findings"_s));
        xml.writeAttribute(u"type"_s, severityName(severityOf(check)).toString());
        xml.writeCharacters(found.failing.join(u'\n'));
        xml.writeEndElement();
    }
    // Findings that do not fail the run are still shown here, so a known problem stays visible
    // while its test case passes.
    if (checked && !found.passing.isEmpty())
        xml.writeTextElement(u"system-out"_s, found.passing.join(u'\n'));
    xml.writeEndElement();
}

// A file's test cases, counted.
struct Suite
{
    QList<KindFindings> kinds; // in the order of translationCheckOrder()
    int failures = 0;
    int skipped = 0;
};

Suite suiteOf(const CheckedFile &file, const CheckReport &report)
{
    Suite suite;
    for (const TranslationCheck check : translationCheckOrder()) {
        suite.kinds.append(findingsOfKind(file, check, report.failOn));
        // Failures are counted per kind, not per finding: three failing findings of one kind add
        // 1.
        suite.failures += suite.kinds.constLast().failing.isEmpty() ? 0 : 1;
        // Skips depend only on report.checked, so every file gets the same number of skips.
        suite.skipped += report.checked.testFlag(check) ? 0 : 1;
    }
    return suite;
}

void writeCounts(QXmlStreamWriter &xml, qsizetype tests, int failures, int skipped)
{
    xml.writeAttribute(u"tests"_s, QString::number(tests));
    xml.writeAttribute(u"failures"_s, QString::number(failures));
    // No error elements are ever written, so errors is always 0.
    xml.writeAttribute(u"errors"_s, u"0"_s);
    xml.writeAttribute(u"skipped"_s, QString::number(skipped));
}

} // namespace

QByteArray junitReport(const CheckReport &report)
{
    const QList<TranslationCheck> kinds = translationCheckOrder();
    QList<Suite> suites;
    int failures = 0;
    int skipped = 0;
    // The suites are computed before writing because the grand totals must be written as
    // attributes of testsuites, ahead of any suite.
    for (const CheckedFile &file : report.files) {
        suites.append(suiteOf(file, report));
        failures += suites.constLast().failures;
        skipped += suites.constLast().skipped;
    }
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(u"testsuites"_s);
    xml.writeAttribute(u"name"_s, u"quillet-tool check"_s);
    // Every file has one test case per kind: for example, 2 files and 5 kinds give tests="10".
    writeCounts(xml, report.files.size() * kinds.size(), failures, skipped);
    for (qsizetype f = 0; f < report.files.size(); ++f) {
        // The escaped path serves both as the suite's name and as each test case's classname.
        const QString file = xmlText(report.files[f].path);
        const Suite &suite = suites[f];
        xml.writeStartElement(u"testsuite"_s);
        xml.writeAttribute(u"name"_s, file);
        writeCounts(xml, kinds.size(), suite.failures, suite.skipped);
        for (qsizetype k = 0; k < kinds.size(); ++k)
            writeTestCase(xml, file, kinds[k], suite.kinds[k], report.checked.testFlag(kinds[k]));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace Quillet
