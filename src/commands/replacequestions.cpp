/*
 * Asks the user before a save writes over a file, each check returning true to go ahead.
 * mayReplace asks only when the target exists and is not the document's own file. mayChangeFile
 * names the ways replacing the file would alter it and, when the user agrees, sets the policy to
 * replace anyway. mayOverwriteChangedFile asks when the watcher saw the followed file change on
 * disk since it was last known.
 */
#include "replacequestions.h"

#include "documentwatcher.h"
#include "interfacetext.h"
#include "requesters.h"

#include <QFileInfo>
#include <QStringList>

#include <utility>

using namespace Qt::StringLiterals;

namespace Quillet {

ReplaceQuestions::ReplaceQuestions(const StringTable &catalogue, Requesters &requesters)
    : catalogue(catalogue), requesters(requesters)
{}

QString ReplaceQuestions::text(QStringView key) const
{
    return interfaceText(catalogue, key);
}

bool ReplaceQuestions::mayReplace(const QString &filePath, const QString &ownFile)
{
    const QFileInfo target(filePath);
    // A dangling symbolic link does not exist by QFileInfo's test but is still a link, so it is
    // asked about.
    if (!target.exists() && !target.isSymLink())
        return true;
    const QFileInfo own(ownFile);
    // A missing file's canonical path is empty, so the own file must exist, or two missing files
    // would seem the same.
    if (!ownFile.isEmpty() && own.exists() && target.canonicalFilePath() == own.canonicalFilePath())
        return true;
    return requesters.askYesNo(text(u"WINDOW_REPLACE"),
                               text(u"TEXT_REPLACE").replace(u"%1"_s, target.fileName())) ==
           PromptAnswer::Yes;
}

bool ReplaceQuestions::mayChangeFile(const QString &filePath, ReplacePolicy &policy)
{
    // Reset first, so that a refusal and a file with no concerns both leave the default policy.
    policy = ReplacePolicy::KeepOrRefuse;
    const ReplacementConcerns concerns = replacementConcerns(filePath);
    if (!concerns)
        return true;
    // Each concern found adds its words, one to a line, in this order.
    const std::pair<ReplacementConcern, QStringView> reasons[] = {
        {ReplacementConcern::OwnerChanges, u"CONCERN_OWNER"},
        {ReplacementConcern::GroupChanges, u"CONCERN_GROUP"},
        {ReplacementConcern::ReadOnly, u"CONCERN_READ_ONLY"},
        {ReplacementConcern::OtherHardLinks, u"CONCERN_HARD_LINKS"}};
    QStringList named;
    for (const auto &[concern, key] : reasons)
        if (concerns & concern)
            named.append(text(key));
    const bool agreed =
        requesters.askYesNo(text(u"WINDOW_REPLACE"),
                            text(u"TEXT_CHANGES_FILE")
                                .replace(u"%1"_s, QFileInfo(filePath).fileName())
                                .replace(u"%2"_s, named.join(u'\n'))) == PromptAnswer::Yes;
    if (agreed)
        policy = ReplacePolicy::ReplaceAnyway;
    return agreed;
}

bool ReplaceQuestions::mayOverwriteChangedFile(const DocumentWatcher &watcher)
{
    // No question when the watcher saw no change, or the file is gone, so there is nothing to
    // overwrite.
    if (!watcher.changedSinceKnown() || !QFileInfo::exists(watcher.followedFile()))
        return true;
    const QString name = QFileInfo(watcher.followedFile()).fileName();
    return requesters.askYesNo(text(u"WINDOW_REPLACE"),
                               text(u"TEXT_REPLACE_CHANGED").replace(u"%1"_s, name)) ==
           PromptAnswer::Yes;
}

} // namespace Quillet
