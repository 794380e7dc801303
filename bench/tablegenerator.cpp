#include "tablegenerator.h"

#include "table/stringtable.h"

#include <QList>

#include <iterator>
#include <random>

using namespace Qt::StringLiterals;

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
        // Cut at 400 code units, but never between the halves of a pair: a real text has none
        // alone, and UTF-8, which the exchange formats are written in, cannot carry one.
        text.truncate(text.size() > 400 && text[399].isHighSurrogate() ? 399 : 400);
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

void generateTranslation(StringTable &translation, const StringTable &reference)
{
    int index = 0;
    for (const StringEntry &entry : reference.entries()) {
        translation.rewind(); // each entry goes to the front: the opposite order
        StringEntry *copy = translation.insertAfterCursor();
        copy->key = entry.key;
        if (index % 10 == 0)
            copy->value = entry.value;
        else if (index % 3 == 0)
            copy->value = u"&%1 "_s + entry.value + u":"_s;
        else
            copy->value = entry.value + u" (fr)"_s;
        ++index;
    }
}

} // namespace Quillet
