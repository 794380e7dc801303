#include "importreport.h"

#include "interfacetext.h"

using namespace Qt::StringLiterals;

namespace Quillet {

namespace {

// The catalogue key of why a unit is passed over; empty for a unit that is taken or unchanged.
QStringView passedOverKey(ImportOutcome outcome)
{
    switch (outcome) {
    case ImportOutcome::Empty:
        return u"IMPORT_REASON_EMPTY";
    case ImportOutcome::SourceChanged:
        return u"IMPORT_REASON_SOURCE_CHANGED";
    case ImportOutcome::NotInReference:
        return u"IMPORT_REASON_NOT_IN_REFERENCE";
    case ImportOutcome::NotInTable:
        return u"IMPORT_REASON_NOT_IN_TABLE";
    case ImportOutcome::RepeatedKey:
        return u"IMPORT_REASON_REPEATED_KEY";
    case ImportOutcome::Applied:
    case ImportOutcome::Added:
    case ImportOutcome::Unchanged:
        break;
    }
    return {};
}

// A key on one row of the table: line breaks shown as \n and \r.
QString keyOnOneRow(const QString &key)
{
    return QString(key).replace(u"\n"_s, u"\\n"_s).replace(u"\r"_s, u"\\r"_s);
}

} // namespace

ImportOptions ImportReport::chosenOptions(const QList<bool> &ticked) const
{
    ImportOptions chosen;
    qsizetype option = 0;
    if (offersChangedSources)
        chosen.acceptChangedSource = ticked.value(option++);
    if (offersMissingKeys)
        chosen.addMissing = ticked.value(option);
    return chosen;
}

ImportReport importReportOf(const StringTable &catalogue, const ImportPlan &plan)
{
    const auto text = [&catalogue](QStringView key) {
        return interfaceText(catalogue, key);
    };
    ImportReport report;
    report.skipped.headers = QStringList{text(u"IMPORT_COLUMN_KEY"), text(u"IMPORT_COLUMN_REASON")};
    for (const ImportItem &item : plan.items) {
        const QStringView reason = passedOverKey(item.outcome);
        if (reason.isEmpty())
            continue;
        report.skipped.rows.append({keyOnOneRow(item.key), text(reason)});
        // What changed is shown where the user points, to decide whether to take it anyway.
        // One pass of arg(), so that a "%2" in the first text is not taken for the second.
        report.skipped.rowTips.append(
            item.outcome == ImportOutcome::SourceChanged
                ? text(u"IMPORT_TIP_SOURCE_CHANGED").arg(item.source, item.reference)
                : QString());
    }
    const int taken = plan.count(ImportOutcome::Applied) + plan.count(ImportOutcome::Added);
    report.text =
        text(u"TEXT_IMPORT_REPORT")
            .arg(QString::number(taken), QString::number(plan.count(ImportOutcome::Unchanged)),
                 QString::number(report.skipped.rows.size()));
    if (!plan.sourcesCompared)
        report.text += u'\n' + text(u"TEXT_IMPORT_UNCOMPARED");
    // Accepting changed sources also lets in the keys the reference no longer has.
    report.offersChangedSources = plan.count(ImportOutcome::SourceChanged) > 0 ||
                                  plan.count(ImportOutcome::NotInReference) > 0;
    report.offersMissingKeys = plan.count(ImportOutcome::NotInTable) > 0;
    if (report.offersChangedSources)
        report.options.append(text(u"OPTION_ACCEPT_CHANGED_SOURCE"));
    if (report.offersMissingKeys)
        report.options.append(text(u"OPTION_ADD_MISSING_KEYS"));
    return report;
}

} // namespace Quillet
