#include "formats/jsonformat.h"
#include "table/stringtable.h"
#include "testbytes.h"

#include <QBuffer>
#include <QTest>

class TestJsonFormat : public QObject
{
    Q_OBJECT

private slots:
    void placeholder() {}
};

QTEST_GUILESS_MAIN(TestJsonFormat)
#include "tst_jsonformat.moc"
