/*
 * A QIconEngine that holds one file per size and reads a file into a pixmap only the first time
 * that size is chosen, caching the result in its entry. bestFor picks the entry by area;
 * actualSize and pixmap both rely on it, and paint asks pixmap for the rectangle in device pixels.
 * lazyPicture adds the "@2x" file when it exists on disk.
 */
#include "app/lazyicon.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

LazyIconEngine::LazyIconEngine(QList<File> files)
{
    // Every entry starts unread.
    for (File &file : files)
        m_entries.append({std::move(file), std::nullopt});
}

QIconEngine *LazyIconEngine::clone() const
{
    // The copy takes the entries together with any pixmaps already read.
    return new LazyIconEngine(*this);
}

QString LazyIconEngine::key() const
{
    return QStringLiteral("LazyIconEngine");
}

bool LazyIconEngine::isNull()
{
    // Null only with no files; an unreadable file still counts.
    return m_entries.isEmpty();
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    // Other modes and states report no sizes.
    if (mode != QIcon::Normal || state != QIcon::Off)
        return sizes;
    for (const Entry &entry : std::as_const(m_entries))
        sizes.append(entry.file.size);
    return sizes;
}

LazyIconEngine::Entry *LazyIconEngine::bestFor(const QSize &size)
{
    // By area, as QIcon's own engine: of those at least as large the
    // smallest, failing that the largest.
    const auto area = [](const QSize &s) { return qint64(s.width()) * s.height(); };
    const qint64 wanted = area(size);
    Entry *best = nullptr;
    for (Entry &entry : m_entries) {
        if (!best) {
            best = &entry;
            continue;
        }
        const qint64 a = area(entry.file.size);
        const qint64 b = area(best->file.size);
        // For 32x32 (area 1024) with 16, 48 and 64 square files: 48 replaces 16 because 16 is
        // below the wanted area, then 64 does not replace 48 because both are large enough and 48
        // is smaller.
        if (std::min(a, b) >= wanted ? a < b : a > b)
            best = &entry;
    }
    // Null only when there are no entries.
    return best;
}

QSize LazyIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const Entry *best = bestFor(size);
    if (!best)
        return {};
    QSize actual = best->file.size;
    // Shrinks with the aspect ratio kept: a 64x32 file asked for at 32x32 gives 32x16; smaller
    // files keep their own size.
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QPixmap LazyIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    Entry *best = bestFor(size);
    if (!best)
        return {};
    if (!best->pixmap)
        best->pixmap = QPixmap(best->file.path);
    QPixmap pixmap = *best->pixmap;
    if (pixmap.isNull())
        return pixmap;
    const QSize actual = actualSize(size, mode, state);
    if (pixmap.size() != actual)
        pixmap = pixmap.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Disabled, active and selected looks are made by the style from the Normal picture.
    if (mode != QIcon::Normal) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        if (!generated.isNull())
            pixmap = generated;
    }
    return pixmap;
}

void LazyIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    // A 16x16 rectangle at ratio 2 asks for 32x32, which chooses the "@2x" file when there is one.
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QIcon lazyIcon(QList<LazyIconEngine::File> files)
{
    return QIcon(new LazyIconEngine(std::move(files)));
}

QIcon lazyPicture(const QString &path, QSize size)
{
    QList<LazyIconEngine::File> files{{size, path}};
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot > path.lastIndexOf(u'/')) {
        const QString sharp = path.first(dot) + QStringLiteral("@2x") + path.sliced(dot);
        if (QFile::exists(sharp))
            files.append({size * 2, sharp});
    }
    return lazyIcon(std::move(files));
}
