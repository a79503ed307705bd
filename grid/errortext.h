#pragma once

#include <QLocale>
#include <QString>

// An uncaught error's message as the error box shows it: with a full stop
// added when its last character sorts after ".".
QString errorBoxText(const QString &message);

// The locale whose digits and grouping the numbers in messages take: that
// of the interface language, which its translation names; English without
// one, whatever the system's locale. So "10,646 bytes", and in Russian
// "10 646 байт", never one language's words around another's number.
QLocale messageLocale();

// 10646 as "10,646" (in Russian "10 646"): counts in messages.
QString groupedNumber(qint64 number);

// A count (not negative) as tr() takes it to choose a plural form, an int:
// the count itself, or for one beyond an int a stand-in of a million or more
// with the same last six digits, which is all that plural rules look at.
int pluralCount(qint64 count);
