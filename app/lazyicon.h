#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <optional>

// An icon made of one picture file per size, each read from its file only
// when a pixmap of about its size is first asked for. QIcon::addFile reads
// every file as it is added, and a start-up needs one size at most.
class LazyIconEngine final : public QIconEngine
{
public:
    struct File
    {
        QSize size;
        QString path;
    };

    explicit LazyIconEngine(QList<File> files);

    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;
    // The Normal, Off sizes; no others, as for QIcon::addFile.
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    // As QIcon's own engine: the smallest file at least as large as size,
    // else the largest; shrunk to fit size, never enlarged; the other modes
    // made by the style from the Normal picture.
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;

private:
    struct Entry
    {
        File file;
        std::optional<QPixmap> pixmap; // read on first use
    };
    Entry *bestFor(const QSize &size);

    QList<Entry> m_entries;
};

// The icon of these files, each decoded when first shown.
QIcon lazyIcon(QList<LazyIconEngine::File> files);

// A picture of size and, where there is one, its "@2x" twin for a 2x screen
// (as QIcon(path) takes them), each decoded when first shown.
QIcon lazyPicture(const QString &path, QSize size);
