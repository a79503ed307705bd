#include "app/wholefile.h"

#include <QIODevice>
#include <QSaveFile>

#include <cerrno>

std::optional<WriteFailure> writeWholeFile(QSaveFile &file, const std::function<bool(QIODevice &)> &write)
{
    // Unbuffered, so that every write reaches the file at once and fails
    // where it is made: QSaveFile::commit() flushes a buffer itself, ignores
    // that flush's failure and renames the cut file over the earlier one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return WriteFailure::ofCreate(file.fileName(), file);
    errno = 0;
    if (!write(file) || !file.flush()) {
        const WriteFailure failure = WriteFailure::ofWrite(file);
        file.cancelWriting();
        file.commit(); // removes the temporary file
        return failure;
    }
    errno = 0;
    if (!file.commit())
        return WriteFailure::ofCreate(file.fileName(), file);
    return std::nullopt;
}
