/*
 * Parses one HTTP/1.1 response fed to it piece by piece. take() appends bytes to m_pending and
 * then runs readHead() and readBody() in the same call. readHead() cuts out each full head,
 * parseHead() fills in the status and headers, and chooseFraming() decides from the status,
 * Transfer-Encoding and Content-Length how the body ends. readBody() and readChunks() move body
 * bytes into m_body for takeBody(), while directBodyRoom() and tookDirectBody() let the caller
 * bypass m_pending. finish() and breakOff() are the only ways into Done or Broken, and after that
 * take() ignores all input.
 */
#include "feeds/httpresponse.h"

#include "grid/errortext.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Enough for any real chunk; more hex digits than this would not fit.
constexpr qsizetype maxChunkSizeDigits = 15;
// Eighteen decimal digits stay below the qint64 maximum, so toLongLong() on a value within this
// bound cannot overflow.
constexpr qsizetype maxLengthDigits = 18;

// Empty text never counts as digits, so an empty Content-Length or chunk size is rejected; with
// hex set, both letter cases of a to f pass.
bool isDigits(QByteArrayView text, bool hex)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [hex](char c) {
        return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    });
}

// A value from the response, quoted in a message: Latin-1, cut when long.
QString quoted(QByteArrayView text)
{
    constexpr qsizetype shown = 40;
    // first() is given at most the view's size, so a short value is taken whole; each byte becomes
    // one character, whatever its encoding.
    QString out = QString::fromLatin1(text.first(std::min(text.size(), shown)));
    if (text.size() > shown)
        out += u"…"_s;
    //: a value from the server's answer, quoted
    return HttpResponseReader::tr("'%1'").arg(out);
}

QByteArray trimmedLine(QByteArray line)
{
    // Only one trailing CR is removed, so lines ended by a bare LF are accepted as well as CRLF.
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

QList<QByteArray> HttpResponseReader::headerValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    // The scan is linear and keeps arrival order, so repeated headers come out in the order the
    // server sent them.
    for (const auto &[key, value] : m_headers) {
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

QByteArray HttpResponseReader::header(QByteArrayView name) const
{
    // value(0) yields an empty QByteArray for an empty list, which is how a missing header reads.
    return headerValues(name).value(0);
}

void HttpResponseReader::take(QByteArrayView bytes)
{
    if (m_state == State::Done || m_state == State::Broken)
        return;
    m_pending.append(bytes);
    // Head is read before Body in one call, so body bytes that arrived with the end of the head
    // are handled now and not on the next take().
    if (m_state == State::Head)
        readHead();
    if (m_state == State::Body)
        readBody();
}

qint64 HttpResponseReader::directBodyRoom() const
{
    // Any byte still in m_pending or m_body must reach the caller first, or direct bytes would
    // overtake it; chunked bodies need parsing, so they never go direct.
    if (m_state != State::Body || !m_pending.isEmpty() || !m_body.isEmpty())
        return -1;
    switch (m_framing) {
    case Framing::Length:
        // m_length is set whenever the framing is Length; e.g. a length of 1000 with 400 read
        // leaves 600.
        return *m_length - m_bodySize;
    case Framing::UntilClose:
        return std::numeric_limits<qint64>::max();
    case Framing::Chunked:
    case Framing::None:
        break;
    }
    return -1;
}

void HttpResponseReader::tookDirectBody(qint64 count)
{
    m_bodySize += count;
    if (m_framing == Framing::Length && m_bodySize == *m_length)
        finish();
}

void HttpResponseReader::close()
{
    switch (m_state) {
    case State::Head:
        // No status and nothing buffered means no byte of a head was seen.
        breakOff(m_status == 0 && m_pending.isEmpty()
                     ? tr("connection closed before any answer")
                     : tr("connection closed inside the response head"));
        return;
    case State::Body:
        switch (m_framing) {
        case Framing::Length:
            //: %1 bytes came of the %2 bytes the answer announced
            breakOff(tr("connection closed after %1 of %2 bytes", nullptr, pluralCount(*m_length))
                         .arg(groupedNumber(m_bodySize), groupedNumber(*m_length)));
            return;
        case Framing::Chunked:
            breakOff(tr("connection closed inside the chunked body after %1 bytes", nullptr,
                        pluralCount(m_bodySize))
                         .arg(groupedNumber(m_bodySize)));
            return;
        case Framing::UntilClose:
        case Framing::None:
            // Here the close ends the body; finish() still yields Broken when chooseFraming() left
            // a problem.
            finish();
            return;
        }
        return;
    case State::Done:
    case State::Broken:
        return;
    }
}

void HttpResponseReader::readHead()
{
    // A head is read once its blank line is in. Each line is looked at once,
    // however the head comes cut into reads, and interim answers are dropped
    // as they go, so neither a dripped head nor a flood of them costs more
    // than their bytes.
    while (m_state == State::Head) {
        // The same bound for a line, whether or not its end is in yet.
        const qsizetype end = m_pending.indexOf('\n', m_headScanned);
        // The measure runs from m_headStart to the end of the latest line, newline included, or to
        // the end of all bytes when no newline is in yet; each head, interim ones too, gets its
        // own maxHeadSize.
        if ((end < 0 ? m_pending.size() : end + 1) - m_headStart > maxHeadSize) {
            breakOff(tr("response head longer than %1 bytes", nullptr, pluralCount(maxHeadSize))
                         .arg(groupedNumber(maxHeadSize)));
            break;
        }
        if (end < 0)
            break;
        const qsizetype lineStart = m_headScanned;
        m_headScanned = end + 1;
        // Blank lines before any text are skipped instead of ending an empty head; the first blank
        // line after text ends the head.
        if (!trimmedLine(m_pending.sliced(lineStart, end - lineStart)).isEmpty()) {
            m_headHasText = true;
            continue;
        }
        if (!m_headHasText)
            continue;

        QList<QByteArray> lines;
        // Splitting leaves an empty piece after the final newline, plus any leading blank lines;
        // the filter drops them, so lines holds at least the line that set m_headHasText, which
        // parseHead() takes as the status line.
        for (const QByteArray &line : m_pending.sliced(m_headStart, m_headScanned - m_headStart).split('\n')) {
            if (QByteArray text = trimmedLine(line); !text.isEmpty())
                lines.append(std::move(text));
        }
        m_headStart = m_headScanned;
        m_headHasText = false;
        if (!parseHead(lines))
            break;
        // An interim answer (100 Continue) comes before the real one.
        if (m_status >= 100 && m_status < 200) {
            // The interim head's fields are cleared so that the final answer's status line and
            // headers replace them.
            m_status = 0;
            m_reason.clear();
            m_headers.clear();
            continue;
        }
        // Dropping the parsed heads leaves m_pending starting at the first body byte, which
        // readBody() expects.
        m_pending.remove(0, m_headStart);
        m_headStart = m_headScanned = 0;
        m_state = State::Body;
        chooseFraming();
        // Only a refused Transfer-Encoding breaks here; a 204, 304 or zero length goes straight to
        // Done and still counts as a head that is in.
        m_headIsIn = m_state != State::Broken;
        return;
    }
    if (m_state == State::Head) {
        // Only the unfinished head is kept and the scan position shifts with it; e.g. after a
        // 25-byte interim head with 40 bytes scanned, 15 remain scanned.
        m_pending.remove(0, m_headStart);
        m_headScanned -= m_headStart;
        m_headStart = 0;
    }
}

bool HttpResponseReader::parseHead(const QList<QByteArray> &lines)
{
    // The checks fix the layout by offset: version in bytes 0 to 7, a space at 8, three digits at
    // 9 to 11, and, when more follows, a space at 12 with the reason from 13; so "HTTP/1.1 200"
    // and "HTTP/1.1 200 " both give an empty reason.
    const QByteArray &start = lines.front();
    // "HTTP/1.1 200 OK"; the reason may be empty.
    if (!start.startsWith("HTTP/1.") || start.size() < 12 || start[8] != ' '
        || !isDigits(start.sliced(9, 3), false) || (start.size() > 12 && start[12] != ' ')) {
        breakOff(tr("not an HTTP answer: %1").arg(quoted(start)));
        return false;
    }
    m_status = start.sliced(9, 3).toInt();
    m_reason = start.size() > 13 ? start.sliced(13) : QByteArray();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.startsWith(' ') || line.startsWith('\t')) {
            // An old-style continuation of the header before.
            if (m_headers.isEmpty()) {
                breakOff(tr("malformed header line %1").arg(quoted(line)));
                return false;
            }
            // The folded text joins the previous value after one space, trimmed of its own
            // surrounding whitespace.
            m_headers.back().second += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // A colon at 0 means an empty name, and whitespace inside the name is refused; the value
        // is trimmed but may be empty.
        if (colon <= 0 || line.first(colon).contains(' ') || line.first(colon).contains('\t')) {
            breakOff(tr("malformed header line %1").arg(quoted(line)));
            return false;
        }
        m_headers.append({line.first(colon), line.sliced(colon + 1).trimmed()});
    }
    return true;
}

void HttpResponseReader::chooseFraming()
{
    // These statuses carry no body, so the head completes the response.
    if (m_status == 204 || m_status == 304) {
        m_framing = Framing::None;
        finish();
        return;
    }

    QList<QByteArray> codings;
    for (const QByteArray &value : headerValues("Transfer-Encoding")) {
        // Codings from every Transfer-Encoding header count, with empty ones and identity left
        // out; so "gzip, chunked" is refused and "identity, chunked" is read as chunked.
        for (const QByteArray &coding : value.split(',')) {
            const QByteArray name = coding.trimmed().toLower();
            if (!name.isEmpty() && name != "identity")
                codings.append(name);
        }
    }
    if (!codings.isEmpty()) {
        if (codings != QList<QByteArray>{"chunked"}) {
            breakOff(tr("Transfer-Encoding %1 is not supported").arg(quoted(codings.join(", "))));
            return;
        }
        // Chunks frame the body; a Content-Length beside them counts for nothing.
        m_framing = Framing::Chunked;
        return;
    }

    const QList<QByteArray> lengths = headerValues("Content-Length");
    // Used when no usable length comes: the body runs until close().
    m_framing = Framing::UntilClose;
    if (lengths.isEmpty())
        return;
    // Each value must be decimal digits, at most maxLengthDigits of them, and numerically equal to
    // the first, so "010" and "10" agree. A failure only records m_problem: the body is still read
    // until the close, and finish() then ends it Broken.
    for (const QByteArray &value : lengths) {
        if (!isDigits(value, false)) {
            m_problem = tr("Content-Length %1 is not a number").arg(quoted(value));
            return;
        }
        if (value.size() > maxLengthDigits) {
            m_problem = tr("Content-Length %1 is out of range").arg(quoted(value));
            return;
        }
        if (value.toLongLong() != lengths.front().toLongLong()) {
            m_problem = tr("two Content-Length headers disagree: %1 and %2")
                            .arg(QString::fromLatin1(lengths.front()), QString::fromLatin1(value));
            return;
        }
    }
    m_length = lengths.front().toLongLong();
    m_framing = Framing::Length;
    // A zero length means the head is the whole response.
    if (*m_length == 0)
        finish();
}

void HttpResponseReader::readBody()
{
    switch (m_framing) {
    case Framing::Length: {
        const qint64 room = *m_length - m_bodySize;
        // E.g. 10 bytes left of the length and 25 pending: 10 go to the body and the other 15 are
        // dropped.
        appendBody(QByteArrayView(m_pending).first(std::min<qint64>(room, m_pending.size())));
        m_pending.clear(); // anything past the length is not ours
        if (m_bodySize == *m_length)
            finish();
        return;
    }
    case Framing::UntilClose:
        appendBody(m_pending);
        m_pending.clear();
        return;
    case Framing::Chunked:
        readChunks();
        return;
    case Framing::None:
        m_pending.clear();
        return;
    }
}

void HttpResponseReader::readChunks()
{
    // at walks through m_pending, which is shifted only once at the end, however many chunks
    // arrived.
    qsizetype at = 0;
    while (m_state == State::Body) {
        if (m_chunkStep == ChunkStep::Data) {
            // An unfinished chunk takes what is here and waits for the next take(), with
            // m_chunkLeft counting the rest.
            const qint64 size = std::min<qint64>(m_chunkLeft, m_pending.size() - at);
            appendBody(QByteArrayView(m_pending).sliced(at, size));
            at += size;
            m_chunkLeft -= size;
            if (m_chunkLeft > 0)
                break;
            m_chunkStep = ChunkStep::DataEnd;
            continue;
        }
        // The same bound for a line, whether or not its end is in yet.
        const qsizetype end = m_pending.indexOf('\n', at);
        // Unlike the head bound, this measure leaves out the newline; it covers size, chunk-end
        // and trailer lines alike.
        if ((end < 0 ? m_pending.size() : end) - at > maxHeadSize) {
            //: %1 the longest line taken, %2 how much of the body had come
            breakOff(tr("chunk line longer than %1 bytes after %2 bytes of the body", nullptr,
                        pluralCount(m_bodySize))
                         .arg(groupedNumber(maxHeadSize), groupedNumber(m_bodySize)));
            break;
        }
        if (end < 0)
            break;
        const QByteArray line = trimmedLine(m_pending.sliced(at, end - at));
        at = end + 1;
        switch (m_chunkStep) {
        case ChunkStep::Size: {
            // Chunk extensions after ";" are ignored; e.g. "1a;name=x" gives a size of 26.
            const qsizetype extension = line.indexOf(';');
            const QByteArray size = (extension < 0 ? line : line.first(extension)).trimmed();
            if (!isDigits(size, true)) {
                //: %1 the size as the server wrote it, %2 how much of the body had come
                breakOff(tr("chunk size %1 is not a hexadecimal number, after %2 bytes of the body", nullptr,
                            pluralCount(m_bodySize))
                             .arg(quoted(size), groupedNumber(m_bodySize)));
                break;
            }
            QByteArrayView digits(size);
            // Leading zeros are dropped before the digit bound, so a padded size such as
            // "0000000000000000010" still passes and reads as 16.
            while (digits.size() > 1 && digits.front() == '0')
                digits = digits.sliced(1);
            if (digits.size() > maxChunkSizeDigits) {
                //: %1 the size as the server wrote it, %2 how much of the body had come
                breakOff(tr("chunk size %1 is too large, after %2 bytes of the body", nullptr,
                            pluralCount(m_bodySize))
                             .arg(quoted(size), groupedNumber(m_bodySize)));
                break;
            }
            m_chunkLeft = digits.toLongLong(nullptr, 16);
            // A zero size marks the last chunk; trailer lines follow.
            m_chunkStep = m_chunkLeft == 0 ? ChunkStep::Trailer : ChunkStep::Data;
            break;
        }
        case ChunkStep::DataEnd:
            // After the data only the line end may come; any other text means the data ran longer
            // than its size said.
            if (!line.isEmpty()) {
                breakOff(tr("a chunk runs past its size, after %1 bytes of the body", nullptr,
                            pluralCount(m_bodySize))
                             .arg(groupedNumber(m_bodySize)));
                break;
            }
            m_chunkStep = ChunkStep::Size;
            break;
        case ChunkStep::Trailer:
            // Trailer fields are passed over without being kept; the first blank line ends the
            // response.
            if (line.isEmpty())
                finish();
            break;
        case ChunkStep::Data:
            break;
        }
    }
    m_pending.remove(0, at);
}

void HttpResponseReader::appendBody(QByteArrayView bytes)
{
    m_body.append(bytes);
    m_bodySize += bytes.size();
}

void HttpResponseReader::breakOff(const QString &problem)
{
    // The first problem is kept, so the message names what went wrong first.
    if (m_problem.isEmpty())
        m_problem = problem;
    m_state = State::Broken;
    m_pending.clear();
}

void HttpResponseReader::finish()
{
    // A problem left by chooseFraming() turns even a fully read response into Broken.
    m_state = m_problem.isEmpty() ? State::Done : State::Broken;
    m_pending.clear();
}
