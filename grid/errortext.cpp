#include "grid/errortext.h"

#include <QCoreApplication>

#include <limits>

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QLocale messageLocale()
{
    //: The locale whose number format the counts in messages follow: the
    //: translation's own language and country, such as ru_RU or de_DE.
    return QLocale(QCoreApplication::translate("MessageNumbers", "en_US"));
}

QString groupedNumber(qint64 number)
{
    return messageLocale().toString(number);
}

int pluralCount(qint64 count)
{
    constexpr qint64 kept = 1'000'000;
    return count <= std::numeric_limits<int>::max() ? int(count) : int(kept + count % kept);
}
