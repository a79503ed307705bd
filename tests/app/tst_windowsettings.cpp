#include "tests/app/windowfixture.h"
#include "views/radiobox.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>

using namespace Qt::StringLiterals;

// The arrangement the window keeps between runs.
class WindowSettingsTest : public QObject
{
    Q_OBJECT

    // From the start: init() and the tests' own writes go to the test's
    // settings, never the user's.
    OwnSettings m_settings;

private Q_SLOTS:
    // Every test starts as a first run.
    void init() { QFile::remove(OwnSettings::file()); }

    // Column widths and order and the window's place last from one run to the
    // next; the pick column shown is still the stored one.
    void arrangementKeptBetweenRuns()
    {
        GridView::Arrangement first;
        QPoint centred;
        {
            Fixture f;
            first = f.form.NX->arrangement();
            centred = f.form.pos();
            QHeaderView *header = f.form.NX->horizontalHeader();
            header->moveSection(header->visualIndex(matchcol::Away), 1);
            f.form.NX->setColumnWidth(matchcol::Home, 160);
            f.click(f.form.pickBoxes[0]);
            f.form.move(centred + QPoint(-30, 20));
            QVERIFY(f.form.close());
        }
        QVERIFY(QFile::exists(OwnSettings::file()));
        Fixture again;
        QCOMPARE(again.form.pos(), centred + QPoint(-30, 20));
        QCOMPARE(again.form.NX->columnWidth(matchcol::Home), 160);
        QCOMPARE(again.form.NX->horizontalHeader()->logicalIndex(1), int(matchcol::Away));
        QCOMPARE(again.visiblePickColumns(), QList<int>{matchcol::DBB});
        QVERIFY(again.form.pickBoxes[TForm1::kDefaultPickBox]->isChecked());

        QAction *reset = again.form.NX->horizontalHeader()->actions().value(0);
        QVERIFY(reset);
        reset->trigger();
        QCOMPARE(again.form.NX->arrangement().widths, first.widths);
        QCOMPARE(again.form.NX->arrangement().order, first.order);
    }

    // A remembered place is kept where the whole window fits on the screen,
    // and otherwise moved just far enough in to show all of it.
    void positionRestoredOnScreen_data()
    {
        // The stored place: a corner of the screen's available area, plus an offset.
        QTest::addColumn<Qt::Corner>("corner");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("keptAsStored");

        QTest::newRow("fits") << Qt::TopLeftCorner << QPoint(10, 10) << true;
        QTest::newRow("bottom edge, 53 pixels shown") << Qt::BottomLeftCorner << QPoint(10, -53) << false;
        QTest::newRow("right edge, 400 pixels shown") << Qt::TopRightCorner << QPoint(-400, 10) << false;
        QTest::newRow("left of the area") << Qt::TopLeftCorner << QPoint(-200, 20) << false;
        QTest::newRow("above the area") << Qt::TopLeftCorner << QPoint(20, -10) << false;
    }

    void positionRestoredOnScreen()
    {
        QFETCH(Qt::Corner, corner);
        QFETCH(QPoint, offset);
        QFETCH(bool, keptAsStored);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
        const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
        const QPoint stored = QPoint(right ? area.x() + area.width() : area.x(),
                                     bottom ? area.y() + area.height() : area.y())
                              + offset;
        windowsettings::store(*windowsettings::open(), {stored, std::nullopt});

        Fixture f;
        const QRect frame = f.form.frameGeometry();
        QVERIFY2(area.contains(frame), qPrintable(u"%1,%2 %3x%4 not inside the area"_s.arg(frame.x())
                                                       .arg(frame.y()).arg(frame.width()).arg(frame.height())));
        QCOMPARE(f.form.pos() == stored, keptAsStored);
    }

    void damagedSettingsGiveTheFirstRun_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not a settings file") << "\x00\xff\xfe garbage [[[ = = \n\x01"_ba;
        QTest::newRow("words for numbers")
            << "[window]\nposition=a, b\n[matchGrid]\ncolumnWidths=x\ncolumnOrder=y\n"_ba;
        QTest::newRow("too few columns")
            << "[window]\nposition=-5000, -5000\n[matchGrid]\ncolumnWidths=50, 50\ncolumnOrder=1, 0\n"_ba;
        QTest::newRow("order not a permutation")
            << ("[matchGrid]\ncolumnWidths=" + QByteArray("50, ").repeated(31) + "50\ncolumnOrder="
                + QByteArray("3, ").repeated(31) + "3\n");
    }

    void damagedSettingsGiveTheFirstRun()
    {
        QFETCH(QByteArray, file);
        GridView::Arrangement first;
        QPoint centred;
        {
            Fixture f;
            first = f.form.NX->arrangement();
            centred = f.form.pos();
        }
        QVERIFY(QDir().mkpath(QFileInfo(OwnSettings::file()).path()));
        QFile damaged(OwnSettings::file());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(file);
        damaged.close();

        Fixture f;
        QCOMPARE(f.form.pos(), centred);
        QCOMPARE(f.form.NX->arrangement().widths, first.widths);
        QCOMPARE(f.form.NX->arrangement().order, first.order);
        QCOMPARE(f.visiblePickColumns(), QList<int>{matchcol::DBB});
        QCOMPARE(f.form.Page->currentIndex(), int(TForm1::kAboutPage));
    }
};

QTEST_MAIN(WindowSettingsTest)
#include "tst_windowsettings.moc"
