/*
 * Turns a status probe of a version-marker URL into a verdict. checkVersion() builds the URL
 * through versionCheckUrl(), asks HttpClient for the status only, and folds any thrown
 * std::exception into an unanswered probe. versionCheckOf() then maps the status to Current,
 * Retired or Unreachable, and CheckVersionUrl() and unreachableMessage() build on that verdict.
 */
#include "feeds/versioncheck.h"

#include "feeds/httpclient.h"
#include "feeds/vendor.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

QString withHttpPrefix(const QString &url)
{
    // The search ignores case and looks anywhere in the text, not only at the start.
    if (url.toLower().contains(u"http://"_s))
        return url;
    return u"http://"_s + url;
}

QUrl versionCheckUrl(const QString &url)
{
    return QUrl(withHttpPrefix(url));
}

VersionCheck versionCheckOf(const QUrl &url, const StatusProbe &probe)
{
    VersionCheck check;
    check.url = url;
    check.status = probe.status;
    // Status 0 stands for no answer; the probe's error text becomes the reason, or a generic one
    // when that text is empty.
    if (check.status == 0) {
        check.state = VersionCheck::State::Unreachable;
        check.reason = probe.error.isEmpty() ? QCoreApplication::translate("VersionCheck", "no answer") : probe.error;
    } else {
        check.state = check.status == 200 || check.status == 302 ? VersionCheck::State::Current
                                                                 : VersionCheck::State::Retired;
    }
    return check;
}

VersionCheck checkVersion(HttpClient &http, const QString &url)
{
    const QUrl requested = versionCheckUrl(url);
    StatusProbe probe;
    try {
        probe = http.probeStatus(requested);
    } catch (const std::exception &error) {
        // A thrown error is treated as an unanswered probe, so it reaches the caller as
        // Unreachable, carrying the exception's text.
        probe = {0, QString::fromUtf8(error.what())};
    }
    return versionCheckOf(requested, probe);
}

bool CheckVersionUrl(HttpClient &http, const QString &url)
{
    return checkVersion(http, url).state == VersionCheck::State::Current;
}

QString unreachableMessage(const VersionCheck &check)
{
    //: %1 the server's name, %2 why it could not be reached; "Start" is the
    //: About page's button, by the words it shows
    return QCoreApplication::translate("VersionCheck", "Cannot reach the server %1 (%2). Check the Internet "
                                                       "connection and press Start again.")
        .arg(vendor::siteName(check.url), check.reason);
}
