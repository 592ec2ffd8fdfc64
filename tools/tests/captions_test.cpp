/*
 * Registers an empty QtTest object and runs it without a GUI.
 */
#include <QtTest>
class CaptionsTest : public QObject { Q_OBJECT };
QTEST_GUILESS_MAIN(CaptionsTest)
#include "captions_test.moc"
