/*
 * Builds GridError values for text that failed to parse as a floating point or integer value,
 * quoting at most kQuotedValueLength characters of it.
 */
#include "grid/griderror.h"

using namespace Qt::StringLiterals;

namespace {

QString quoted(QStringView text)
{
    if (text.size() <= GridError::kQuotedValueLength)
        return text.toString();
    return text.first(GridError::kQuotedValueLength).toString() + u'\u2026';
}

} // namespace

GridError GridError::notAFloatingPointValue(QStringView text)
{
    // The cut text goes into both the message and the error's own value, so the two show the same
    // thing.
    const QString value = quoted(text);
    return GridError(u"'%1' is not a valid floating point value"_s.arg(value), value);
}

GridError GridError::notAnInteger(QStringView text)
{
    const QString value = quoted(text);
    return GridError(u"'%1' is not a valid integer value"_s.arg(value), value);
}
