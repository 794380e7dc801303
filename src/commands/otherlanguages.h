#pragma once

#include "otherlanguagerow.h"
#include "requesters.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

namespace Quillet {

class DocumentWatcher;
class EntryFields;
class KeyIndex;
class StringTable;
class TranslationReference;
struct EditorState;

// The reference's tables in other languages: the tables of its language set (the tables beside it
// named like it with a language tag) but the reference itself. Each is read once when the
// reference is set, indexed by key, and read again when another program changes its file, so that
// showing what they hold for the selected entry's key costs a hash lookup in each and no read. A
// table that cannot be read is kept in the set with the reason, which takes its value's place.
// The document, itself a table of the set once the user works in the set, is never shown beside
// itself.
class OtherLanguages
{
public:
    OtherLanguages(const EditorState &state, EntryFields &fields);
    ~OtherLanguages();

    // Reads the set of the reference at `referencePath`, which `reference` holds, and follows its
    // tables' files; the panel shows them, with nothing selected.
    void follow(const QString &referencePath, const TranslationReference &reference);
    // Forgets the set and hides the panel.
    void drop();

    // Shows what each table but the document holds for `key`; nothing selected for nullopt.
    void showKey(std::optional<QString> key);
    // The path of the table in row `row` as last shown; empty for no such row.
    QString pathOfRow(int row) const;

    // The tables of the set, in its order: how many there are, and the path of one.
    int tableCount() const { return int(tables.size()); }
    QString tablePath(int table) const;
    // True when `path` names the document's own file.
    bool isDocument(const QString &path) const;
    // One row for each table of the set, as the Languages dialog shows them: how far each has come
    // with the reference. The document's row counts `document`, unsaved changes and all, instead
    // of its file.
    RowChoice statistics(const StringTable &document) const;

    // Another program changed or removed the file of table `table`: reads it again and shows what
    // it now holds. A notification that changed nothing is passed over.
    void tableChangedOutside(int table);

private:
    struct Table;

    QString text(QStringView key) const;
    // Reads `table` from its file, replacing what it held.
    void read(Table &table);
    // The document's own file; empty while untitled.
    QString documentFile() const;
    OtherLanguageRow rowOf(const Table &table, const std::optional<QString> &key) const;

    const EditorState &state;
    EntryFields &fields;
    const TranslationReference *reference = nullptr;
    std::vector<std::unique_ptr<Table>> tables;
    std::optional<QString> shownKey;
    QList<int> shownTables; // for each row shown, its table
};

} // namespace Quillet
