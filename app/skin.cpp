#include "app/skin.h"

#include "app/lazyicon.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

QString skinStyleSheet()
{
    // Stored zlib-compressed; QFile hands back the plain text.
    QFile file(u":/skin/vorlan.qss"_s);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("skin %s missing: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

QIcon applicationIcon()
{
    // Read as each size is first shown: at start, the caption's 16 pixels.
    QList<LazyIconEngine::File> files;
    for (int size : {16, 24, 32, 64})
        files.append({QSize(size, size), u":/pictures/icon%1.png"_s.arg(size)});
    return lazyIcon(std::move(files));
}

void applySkin(QApplication &app)
{
    if (QStyle *fusion = QStyleFactory::create(u"Fusion"_s))
        app.setStyle(fusion);

    // "MS Sans Serif" 8 pt, 11 pixels high; Arial (or its metric twin
    // Liberation Sans) is the nearest face found everywhere.
    QFont font;
    font.setFamilies({u"Arial"_s, u"Liberation Sans"_s});
    font.setPixelSize(11);
    app.setFont(font);

    app.setWindowIcon(applicationIcon());
    app.setStyleSheet(skinStyleSheet());
}
