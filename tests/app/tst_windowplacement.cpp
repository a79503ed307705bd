#include "app/windowplacement.h"

#include <QTest>

using Areas = QList<QRect>;

namespace {

// The window's frame as the tests place it: 689 x 537, as the skinned window.
QRect frameAt(int x, int y)
{
    return {x, y, 689, 537};
}

const QRect kLaptop(0, 0, 1440, 900);
// A second screen to the laptop's right, taller.
const QRect kRight(1440, 0, 1920, 1080);

} // namespace

// Where the window opens: wholly on one screen's available area.
class WindowPlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placed_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<Areas>("areas");
        QTest::addColumn<QPoint>("expected");

        QTest::newRow("fits") << frameAt(100, 200) << Areas{kLaptop} << QPoint(100, 200);
        QTest::newRow("fits in the bottom right corner")
            << frameAt(751, 363) << Areas{kLaptop} << QPoint(751, 363);
        // y=880 on a 900-pixel screen: only the caption's top would show.
        QTest::newRow("bottom edge") << frameAt(100, 880) << Areas{kLaptop} << QPoint(100, 363);
        QTest::newRow("one pixel past the bottom") << frameAt(100, 364) << Areas{kLaptop} << QPoint(100, 363);
        QTest::newRow("right edge") << frameAt(1300, 100) << Areas{kLaptop} << QPoint(751, 100);
        QTest::newRow("bottom right corner") << frameAt(1400, 880) << Areas{kLaptop} << QPoint(751, 363);
        QTest::newRow("above the top") << frameAt(100, -20) << Areas{kLaptop} << QPoint(100, 0);
        QTest::newRow("left of the area") << frameAt(-300, 100) << Areas{kLaptop} << QPoint(0, 100);
        QTest::newRow("under a top panel")
            << frameAt(100, 10) << Areas{QRect(0, 30, 1440, 870)} << QPoint(100, 30);
        // Nothing of it on any screen: as on a first run.
        QTest::newRow("off every screen") << frameAt(-5000, -5000) << Areas{kLaptop} << QPoint(375, 181);
        QTest::newRow("off every screen, centred on the first")
            << frameAt(9000, 100) << Areas{kLaptop, kRight} << QPoint(375, 181);
        QTest::newRow("no screens") << frameAt(-5000, 7) << Areas{} << QPoint(-5000, 7);

        QTest::newRow("two screens: wholly on the second")
            << frameAt(2000, 300) << Areas{kLaptop, kRight} << QPoint(2000, 300);
        QTest::newRow("two screens: most on the second")
            << frameAt(1300, 300) << Areas{kLaptop, kRight} << QPoint(1440, 300);
        QTest::newRow("two screens: most on the first")
            << frameAt(1000, 100) << Areas{kLaptop, kRight} << QPoint(751, 100);
        // More of it on the taller screen, which then holds all of it.
        QTest::newRow("two screens: below the shorter one")
            << frameAt(1000, 700) << Areas{kLaptop, kRight} << QPoint(1440, 543);
        QTest::newRow("two screens: past the second's right edge")
            << frameAt(3000, 900) << Areas{kLaptop, kRight} << QPoint(2671, 543);
        // A screen left of and above the primary has negative coordinates.
        QTest::newRow("screen above left of the primary")
            << frameAt(-1000, -100) << Areas{kLaptop, QRect(-1920, -200, 1920, 1080)} << QPoint(-1000, -100);
        QTest::newRow("equal shares go to the first")
            << QRect(1040, 100, 800, 537) << Areas{kLaptop, kRight} << QPoint(640, 100);

        // Larger than the area: the caption and its close button stay in reach.
        QTest::newRow("larger than the screen")
            << frameAt(100, 100) << Areas{QRect(0, 0, 640, 480)} << QPoint(0, 0);
        QTest::newRow("larger than the screen, above left of it")
            << frameAt(-100, -100) << Areas{QRect(0, 0, 640, 480)} << QPoint(0, 0);
        QTest::newRow("larger than the screen, off it")
            << frameAt(-5000, -5000) << Areas{QRect(0, 0, 640, 480)} << QPoint(0, 0);
        QTest::newRow("taller than the screen, wide enough")
            << frameAt(200, 100) << Areas{QRect(0, 0, 1024, 500)} << QPoint(200, 0);
        QTest::newRow("larger than the second screen")
            << frameAt(1700, 100) << Areas{kLaptop, QRect(1440, 0, 600, 400)} << QPoint(1440, 0);
    }

    void placed()
    {
        QFETCH(QRect, frame);
        QFETCH(Areas, areas);
        QFETCH(QPoint, expected);
        QCOMPARE(windowplacement::placed(frame, areas), expected);
    }

    void centred_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<Areas>("areas");
        QTest::addColumn<QPoint>("expected");

        QTest::newRow("fits") << frameAt(0, 0) << Areas{kLaptop} << QPoint(375, 181);
        QTest::newRow("on the first of two") << frameAt(0, 0) << Areas{kLaptop, kRight} << QPoint(375, 181);
        QTest::newRow("primary right of the origin")
            << frameAt(0, 0) << Areas{kRight} << QPoint(2055, 271);
        QTest::newRow("under a top panel")
            << frameAt(0, 0) << Areas{QRect(0, 30, 1440, 870)} << QPoint(375, 196);
        // Centring would put its top-left above and left of the screen.
        QTest::newRow("larger than the screen")
            << frameAt(0, 0) << Areas{QRect(0, 0, 640, 480)} << QPoint(0, 0);
        QTest::newRow("larger than a screen right of the origin")
            << frameAt(0, 0) << Areas{QRect(1440, 20, 640, 480)} << QPoint(1440, 20);
        QTest::newRow("taller than the screen only")
            << frameAt(0, 0) << Areas{QRect(0, 0, 1024, 500)} << QPoint(167, 0);
        QTest::newRow("no screens") << frameAt(12, 34) << Areas{} << QPoint(12, 34);
    }

    void centred()
    {
        QFETCH(QRect, frame);
        QFETCH(Areas, areas);
        QFETCH(QPoint, expected);
        QCOMPARE(windowplacement::centred(frame, areas), expected);
    }
};

QTEST_APPLESS_MAIN(WindowPlacementTest)
#include "tst_windowplacement.moc"
