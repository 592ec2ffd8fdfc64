#include <QtTest>
class ValuesTest : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(ValuesTest)
#include "values_test.moc"
