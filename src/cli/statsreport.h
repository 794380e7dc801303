#pragma once

#include "tools/languagestats.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Quillet {

// The statistics of a language set as stats prints them: one row per language, then the total.

struct StatsRow
{
    QString language;
    QString file;
    LanguageStats stats;
};

struct StatsReport
{
    QString reference;
    QString referenceLanguage; // "" when unknown
    QList<StatsRow> rows;
    bool withOutdated = false; // an earlier reference was given, so outdated was counted
};

enum class StatsFormat { Text, Json, Csv };

// An aligned table for people, file names escaped as singleLineText does it.
QByteArray statsText(const StatsReport &report);
// One JSON object: "reference", "languages" (an object per row) and "total".
QByteArray statsJson(const StatsReport &report);
// RFC 4180: a header row, a row per language and a total row, CR LF after each.
QByteArray statsCsv(const StatsReport &report);

} // namespace Quillet
