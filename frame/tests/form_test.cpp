#include <QtTest>
class FormTest : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(FormTest)
#include "form_test.moc"
