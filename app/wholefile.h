#pragma once

#include "grid/writefailure.h"

#include <functional>
#include <optional>

class QIODevice;
class QSaveFile;

// Writes a file whole or not at all: through a temporary file beside it,
// every write checked, renamed over the file only once all of it is
// written. A failure leaves an earlier file byte for byte and no partial
// new one. write puts the contents into the device and gives false when
// the device refused a write.
std::optional<WriteFailure> writeWholeFile(QSaveFile &file, const std::function<bool(QIODevice &)> &write);
