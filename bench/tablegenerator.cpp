#include "tablegenerator.h"

#include "table/stringtable.h"

#include <QList>

#include <iterator>
#include <random>

namespace Quillet {

namespace {

class TextMaker
{
public:
    explicit TextMaker(unsigned seed) : random(seed) {}

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    // A key of 8 to 40 code units that ends in `suffix`, which makes it distinct.
    QString key(const QString &suffix)
    {
        QString text;
        const int length = between(8, 40) - int(suffix.size());
        static const QString extra = QStringLiteral("éüçÅ_.");
        while (text.size() < length) {
            const int pick = between(0, 40);
            if (pick < 26)
                text += QChar(u'a' + pick);
            else if (pick < 32)
                text += QChar(u'A' + pick - 26);
            else if (pick < 38)
                text += QChar(u'0' + pick - 32);
            else
                text += extra.at(between(0, int(extra.size()) - 1));
        }
        return text + suffix;
    }

    // A namespaced key: two to four dotted parts drawn from small vocabularies, so keys share
    // prefixes of 10 to 30 code units, then a distinct suffix.
    QString namespacedKey(const QString &suffix)
    {
        static const QString roots[] = {
            QStringLiteral("menu.file."),
            QStringLiteral("menu.edit.selection."),
            QStringLiteral("MAIN_WINDOW.toolbar."),
            QStringLiteral("dialog.preferences.general."),
            QStringLiteral("error.network.connection."),
            QStringLiteral("settings.appearance.theme."),
            QStringLiteral("STATUS_BAR.message."),
            QStringLiteral("wizard.import.page."),
        };
        static const QString words[] = {
            QStringLiteral("open"),    QStringLiteral("close"),   QStringLiteral("label"),
            QStringLiteral("tooltip"), QStringLiteral("title"),   QStringLiteral("description"),
            QStringLiteral("button"),  QStringLiteral("warning"), QStringLiteral("placeholder"),
        };
        QString text = roots[between(0, int(std::size(roots)) - 1)];
        for (int parts = between(1, 2); parts > 0; --parts)
            text += words[between(0, int(std::size(words)) - 1)] + QChar(u'.');
        return text + suffix;
    }

    QString value()
    {
        QString text;
        const int length = between(0, 400);
        while (text.size() < length) {
            const int pick = between(0, 99);
            if (pick < 70)
                text += QChar(u'a' + between(0, 25));
            else if (pick < 82)
                text += QChar(u' ');
            else if (pick < 85)
                text += QChar(u'\n');
            else if (pick < 91)
                text += QChar(0x00E0 + between(0, 31)); // accented Latin
            else if (pick < 98)
                text += QChar(0x4E00 + between(0, 0x4FFF)); // CJK
            else
                text += QStringLiteral("\U0001F600"); // a surrogate pair
        }
        text.truncate(400);
        return text;
    }

private:
    std::mt19937 random;
};

} // namespace

void generateTable(StringTable &table, const TableShape &shape)
{
    TextMaker maker(shape.seed);
    QList<QString> keys;
    keys.reserve(shape.distinctKeys);
    for (int i = 0; i < shape.distinctKeys; ++i)
        keys.append(shape.keys == KeyStyle::Random ? maker.key(QString::number(i))
                                                   : maker.namespacedKey(QString::number(i)));
    table.clear();
    for (int i = 0; i < shape.entries; ++i) {
        StringEntry *entry = table.insertAfterCursor();
        entry->key =
            i < shape.distinctKeys ? keys[i] : keys[maker.between(0, shape.distinctKeys - 1)];
        entry->value = maker.value();
    }
}

} // namespace Quillet
