/*
 * Classifies a failed write or file creation into a Cause, with a place or a detail, and turns it
 * into a translated sentence. ofWrite and ofCreate copy errno before any other call can change it.
 * ofCreate then checks the folder and the file on disk before using errno, so a missing or
 * unwritable folder outranks what the system reported. reason() gives the cause's sentence, and
 * the three message methods wrap it for the save, PDF and standard-output errors.
 */
#include "grid/writefailure.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Cause = WriteFailure::Cause;

// The causes a write can fail for that errno names; nothing for the rest.
std::optional<Cause> causeOfWriteError(int systemError)
{
    // Only errors that say the disk or the system ran out or failed are named; any other errno
    // leaves the caller to choose Refused.
    switch (systemError) {
    case ENOSPC:
        return Cause::NoSpace;
#ifdef EDQUOT
    case EDQUOT:
        return Cause::QuotaUsedUp;
#endif
    case EFBIG:
        return Cause::TooLarge;
    case EIO:
        return Cause::DiskFault;
    default:
        return std::nullopt;
    }
}

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The system's error number where there is one, else its words (on Windows,
// in the user's language).
QString detailOf(int systemError, const QFileDevice &device)
{
    // Zero means errno names nothing, so the device's error string supplies the words.
    return systemError != 0 ? WriteFailure::tr("error %1").arg(systemError) : device.errorString();
}

} // namespace

// The place is stored with the platform's separators, so every message shows the path in that
// form.
WriteFailure::WriteFailure(Cause cause, const QString &place, const QString &detail)
    : m_cause(cause)
    , m_place(native(place))
    , m_detail(detail)
{
}

WriteFailure WriteFailure::ofWrite(const QFileDevice &device)
{
    const int systemError = errno;
    if (const auto cause = causeOfWriteError(systemError))
        return WriteFailure(*cause);
    // Qt says so for ENOSPC where errno is gone (Windows' "disk full").
    if (device.error() == QFileDevice::ResourceError)
        return WriteFailure(Cause::NoSpace);
    // Any other failure keeps the raw error number, or the device's words, as its detail.
    return WriteFailure(Cause::Refused, {}, detailOf(systemError, device));
}

WriteFailure WriteFailure::ofCreate(const QString &path, const QFileDevice &device)
{
    const int systemError = errno;
    const QFileInfo file(path);
    // The folder is the file's absolute parent, so a relative path is checked against the working
    // folder.
    const QFileInfo folder(file.absolutePath());
    if (!folder.exists())
        return WriteFailure(Cause::FolderMissing, folder.filePath());
    if (!folder.isDir())
        return WriteFailure(Cause::NotAFolder, folder.filePath());
    if (file.isDir())
        return WriteFailure(Cause::NameIsAFolder, file.filePath());
    if (!folder.isWritable())
        return WriteFailure(Cause::FolderNotWritable, folder.filePath());
    if (file.exists() && !file.isWritable())
        return WriteFailure(Cause::FileNotWritable, file.filePath());
    // With the folder and the file passing the checks above, an access or read-only-filesystem
    // error is still blamed on the folder.
    switch (systemError) {
    case EACCES:
    case EPERM:
    case EROFS:
        return WriteFailure(Cause::FolderNotWritable, folder.filePath());
    default:
        break;
    }
    if (const auto cause = causeOfWriteError(systemError))
        return WriteFailure(*cause);
    return WriteFailure(Cause::Refused, {}, detailOf(systemError, device));
}

QString WriteFailure::reason() const
{
    switch (m_cause) {
    case Cause::NoSpace:
        return tr("No space left on the disk");
    case Cause::QuotaUsedUp:
        return tr("Your share of the disk is used up");
    case Cause::TooLarge:
        return tr("The file is larger than the disk or the system allows");
    case Cause::DiskFault:
        return tr("The disk reported a fault");
    case Cause::FolderMissing:
        return tr("The folder %1 does not exist").arg(m_place);
    case Cause::NotAFolder:
        return tr("%1 is not a folder").arg(m_place);
    case Cause::FolderNotWritable:
        return tr("The folder %1 can't be written to").arg(m_place);
    case Cause::FileNotWritable:
        return tr("The file %1 is read-only").arg(m_place);
    case Cause::NameIsAFolder:
        return tr("%1 is a folder").arg(m_place);
    case Cause::Refused:
        break;
    }
    // The detail appears in parentheses only when there is one.
    return m_detail.isEmpty() ? tr("The system refused the write")
                              : tr("The system refused the write (%1)").arg(m_detail);
}

QString WriteFailure::drawNotSaved(const QString &path) const
{
    return tr("The draw was not saved to %1: %2.").arg(native(path), reason());
}

QString WriteFailure::pdfNotSaved(const QString &path) const
{
    return tr("The PDF was not saved to %1: %2.").arg(native(path), reason());
}

QString WriteFailure::outputNotWritten() const
{
    // The literal is not passed through tr, though reason() still is.
    return u"the CSV was not written to standard output: %1"_s.arg(reason());
}
