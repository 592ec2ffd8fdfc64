// SPDX-License-Identifier: MIT
// The random marks and whole numbers that programs share: every value within
// its bounds, every bound reached, every element filled.
#include "notas.h"

#include <QtTest>

class NotasTest : public QObject {
    Q_OBJECT

private slots:
    void wholeNumbersStayWithinTheirBoundsAndReachThem_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("a die") << 1 << 6;
        QTest::newRow("below zero") << -3 << 2;
        QTest::newRow("lottery") << 1 << 49;
        QTest::newRow("one number") << 7 << 7;
    }

    void wholeNumbersStayWithinTheirBoundsAndReachThem()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QSet<int> seen;
        for (int draw = 0; draw < 2000; ++draw) {
            const int n = Aleatorio(min, max).value();
            QVERIFY2(n >= min && n <= max, qPrintable(QString::number(n)));
            seen << n;
        }
        QCOMPARE(seen.size(), max - min + 1);
    }

    // Every element of the array's own index range, the lowest and highest
    // included.
    void everyElementGetsAMark_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("1 to 10") << 1 << 10;
        QTest::newRow("from 0") << 0 << 4;
        QTest::newRow("one element") << 3 << 3;
    }

    // An element left out would keep its 0; a drawn mark of exactly 0 is all
    // but impossible.
    void everyElementGetsAMark()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        for (int round = 0; round < 200; ++round) {
            Array<double> notas(low, high);
            IniVectorNotas(notas);
            for (int k = low; k <= high; ++k)
                QVERIFY2(notas[k] > 0 && notas[k] < 10, qPrintable(QString::number(notas[k])));
        }
    }
};

QTEST_MAIN(NotasTest)
#include "notas_test.moc"
