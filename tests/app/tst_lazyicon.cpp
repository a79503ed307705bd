// The application icon read lazily gives the same pictures as QIcon's own
// engine does for the same files, and reads a file only when a pixmap needs it.

#include "app/lazyicon.h"
#include "app/skin.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QImage shown(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QIcon eagerIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 64})
        icon.addFile(u":/pictures/icon%1.png"_s.arg(size), QSize(size, size));
    return icon;
}

} // namespace

class TestLazyIcon final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsQIcon_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("mode");
        QTest::newRow("16") << QSize(16, 16) << 1.0 << int(QIcon::Normal);
        QTest::newRow("16 at 2x") << QSize(16, 16) << 2.0 << int(QIcon::Normal);
        QTest::newRow("20, between sizes") << QSize(20, 20) << 1.0 << int(QIcon::Normal);
        QTest::newRow("12, below the smallest") << QSize(12, 12) << 1.0 << int(QIcon::Normal);
        QTest::newRow("100, above the largest") << QSize(100, 100) << 1.0 << int(QIcon::Normal);
        QTest::newRow("48 by 20") << QSize(48, 20) << 1.0 << int(QIcon::Normal);
        QTest::newRow("32 disabled") << QSize(32, 32) << 1.0 << int(QIcon::Disabled);
        QTest::newRow("24 selected") << QSize(24, 24) << 1.0 << int(QIcon::Selected);
    }

    void sameAsQIcon()
    {
        QFETCH(QSize, size);
        QFETCH(qreal, ratio);
        QFETCH(int, mode);
        const QIcon lazy = applicationIcon();
        const QIcon eager = eagerIcon();
        QVERIFY(!lazy.isNull());
        QCOMPARE(lazy.availableSizes(), eager.availableSizes());
        QCOMPARE(lazy.actualSize(size, QIcon::Mode(mode)), eager.actualSize(size, QIcon::Mode(mode)));
        const QPixmap a = lazy.pixmap(size, ratio, QIcon::Mode(mode));
        const QPixmap b = eager.pixmap(size, ratio, QIcon::Mode(mode));
        QCOMPARE(a.devicePixelRatio(), b.devicePixelRatio());
        QCOMPARE(shown(a), shown(b));

        // Painted into a rectangle, as a label or a button draws it.
        QImage paintedA(size * 2, QImage::Format_ARGB32_Premultiplied);
        QImage paintedB = paintedA;
        paintedA.fill(Qt::transparent);
        paintedB.fill(Qt::transparent);
        QPainter pb(&paintedB);
        eager.paint(&pb, QRect(QPoint(), size), Qt::AlignCenter, QIcon::Mode(mode));
        pb.end();
        QPainter pa(&paintedA);
        lazy.paint(&pa, QRect(QPoint(), size), Qt::AlignCenter, QIcon::Mode(mode));
        pa.end();
        QCOMPARE(paintedA, paintedB);
    }

    // A file is read when a pixmap of its size is first asked for: one made
    // after the icon still shows, and a size never asked for is never read.
    void readsOnFirstUse()
    {
        QTemporaryDir dir;
        const QString small = dir.filePath(u"small.png"_s);
        const QString large = dir.filePath(u"large.png"_s);
        const QIcon icon = lazyIcon({{QSize(16, 16), small}, {QSize(32, 32), large}});
        QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(32, 32)}));

        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(small));
        QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 8), QColor(Qt::red));

        // Once read, a file is not read again.
        QImage blue = red;
        blue.fill(Qt::blue);
        QVERIFY(blue.save(small));
        QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).toImage().pixelColor(8, 8), QColor(Qt::red));
        QVERIFY(icon.pixmap(QSize(32, 32), 1.0).isNull()); // no such file yet
    }
};

QTEST_MAIN(TestLazyIcon)
#include "tst_lazyicon.moc"
