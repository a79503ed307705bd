#pragma once

#include <QCoreApplication>
#include <QString>

class QFileDevice;

// Why a file could not be written, and how the user is told. Every text
// about a failed write is made here, in the interface language. The
// system's own error texts are not used: they follow the C library's locale.
class WriteFailure
{
    Q_DECLARE_TR_FUNCTIONS(WriteFailure)

public:
    enum class Cause {
        NoSpace,           // the disk is full
        QuotaUsedUp,       // the user's share of the disk is used up
        TooLarge,          // the file outgrew what the disk or the system allows
        DiskFault,         // the disk reported an input or output error
        FolderMissing,     // place: the folder
        NotAFolder,        // place: what stands where the folder should be
        FolderNotWritable, // place: the folder
        FileNotWritable,   // place: the file, which refuses writes
        NameIsAFolder,     // place: the file's name
        Refused,           // anything else; detail: the system's error number or words
    };

    explicit WriteFailure(Cause cause, const QString &place = {}, const QString &detail = {});

    // What a failed write or flush on device means. Call it at once after
    // the failure: errno, which says what the system refused, is read first.
    static WriteFailure ofWrite(const QFileDevice &device);
    // Why the file at path could not be made, after device failed to open
    // it: the folder first (a folder that can't be written to is the cause
    // even when the file in it is read-only too), then the file, then what
    // the system said. Call it at once after the failure, as ofWrite.
    static WriteFailure ofCreate(const QString &path, const QFileDevice &device);

    Cause cause() const { return m_cause; }
    // The reason as a sentence without its full stop, "No space left on the disk".
    QString reason() const;

    // The error box after a failed "Save draw as".
    QString drawNotSaved(const QString &path) const;
    // The error box after a failed "Export as PDF".
    QString pdfNotSaved(const QString &path) const;
    // vorlan-feed's message when the CSV can't be written to its output
    // (English: vorlan-feed installs no translation).
    QString outputNotWritten() const;

private:
    Cause m_cause;
    QString m_place;  // a path in the platform's form
    QString m_detail;
};
