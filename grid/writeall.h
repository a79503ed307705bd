#pragma once

#include <QByteArrayView>

class QIODevice;

// Writes all of bytes; a short write is followed by one for the rest, so
// that a refusal sets the device's error (a full disk takes what fits and
// says nothing, and only the next write fails with the reason). False when
// the device refused.
bool writeAll(QIODevice &out, QByteArrayView bytes);
