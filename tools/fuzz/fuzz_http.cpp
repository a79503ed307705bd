// libFuzzer target for the HTTP response reader. The first byte chooses how
// the rest, what a server sends, is cut into reads; the answer is read once
// whole and once in those pieces, then the connection closes. Every broken
// invariant aborts, so the fuzzer (or the replay driver) reports it with its
// input.

#include "feeds/httpresponse.h"
#include "grid/errortext.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

using namespace Qt::StringLiterals;
using State = HttpResponseReader::State;

namespace {

// Writes the broken invariant and any detail to stderr, then aborts, so every failed check in this
// target ends the run at once with the input that caused it.
[[noreturn]] void fail(const char *invariant, const QString &detail)
{
    std::fprintf(stderr, "vorlan-fuzz-http: broken invariant: %s%s%s\n", invariant,
                 detail.isEmpty() ? "" : ": ", detail.toUtf8().constData());
    // Flushed before the abort, which ends the process without the usual exit steps, so the
    // message is out first.
    std::fflush(stderr);
    std::abort();
}

// Used where the failure text needs no detail, or where building one would cost nothing worth
// deferring.
void require(bool holds, const char *invariant)
{
    if (!holds)
        fail(invariant, {});
}

// The detail is made only when the invariant breaks: made at every read,
// the texts cost more than the checks.
template<typename Detail>
void require(bool holds, const char *invariant, Detail detail)
{
    if (!holds)
        fail(invariant, detail());
}

// Names a state for failure details; "?" covers a value outside the four cases the switch knows.
QString stateName(State state)
{
    switch (state) {
    case State::Head:
        return u"Head"_s;
    case State::Body:
        return u"Body"_s;
    case State::Done:
        return u"Done"_s;
    case State::Broken:
        return u"Broken"_s;
    }
    return u"?"_s;
}

// Later states never give way to earlier ones.
int rank(State state)
{
    return state == State::Broken ? int(State::Done) : int(state);
}

// The cuts: selector % 8 sets the largest piece (1 to 128 bytes), the whole
// selector seeds the sizes; a piece of 0 bytes is an empty read.
class Cuts
{
public:
    // The odd multiplier times selector + 1 (1 to 256) is never 0 modulo 2^32. A xorshift state of
    // 0 would stay 0 and give only empty pieces. Selector 3, for example, sets the largest piece
    // to 1 << 3 = 8 bytes.
    explicit Cuts(std::uint8_t selector)
        : m_largest(qsizetype(1) << (selector % 8)), m_state(0x9E3779B9u * (selector + 1u))
    {
    }

    // Xorshift step, then the state modulo largest + 1 gives a size from 0 to the largest. With a
    // largest of 8, sizes run from 0 to 8.
    qsizetype next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return qsizetype(m_state % std::uint32_t(m_largest + 1));
    }

private:
    qsizetype m_largest;
    std::uint32_t m_state;
};

// What one reading of an answer yields. state, headIsIn and body are kept up to date after each
// read for checkStep; the head fields and the problem are filled only after the close.
struct Reading
{
    State state = State::Head;
    bool headIsIn = false;
    int status = 0;
    QByteArray reason;
    QList<QByteArray> lengths;
    QList<QByteArray> codings;
    std::optional<qint64> contentLength;
    QByteArray body;
    QString problem;
};

// What a reader shows between reads; it only ever moves on.
void checkStep(const HttpResponseReader &reader, const Reading &before, const QByteArray &piece)
{
    // `before` is the reading as it stood before this read or close, and `piece` is the body that
    // read handed out.
    const State state = reader.state();
    require(rank(state) >= rank(before.state), "the state never goes back",
            [&] { return stateName(before.state) + u" -> "_s + stateName(state); });
    // Once Done or Broken, a further read or the close must change neither the state nor hand out
    // body bytes.
    require((before.state != State::Done && before.state != State::Broken)
                || (state == before.state && piece.isEmpty()),
            "nothing changes and no body comes once the answer is done or broken");
    require(!before.headIsIn || reader.headIsIn(), "the head stays in");
    require(state != State::Head || !reader.headIsIn(), "a reader still in the head has no head");
    require(state != State::Head || piece.isEmpty(), "no body before the head is in");
    require(state == State::Broken || state == State::Head || reader.headIsIn(),
            "a body or a whole answer has its head in", [&] { return stateName(state); });
    // Checks the body gathered earlier as well as this piece, so body bytes from before the head
    // is in fail here too.
    require(reader.headIsIn() || (before.body.isEmpty() && piece.isEmpty()), "no body without a head");
    require(state != State::Broken || !reader.problem().isEmpty(), "a broken answer says what broke it");
    require(state != State::Done || reader.problem().isEmpty(), "a whole answer has no problem",
            [&] { return reader.problem(); });
    if (reader.headIsIn()) {
        // A 1xx status is an interim answer; the reader must skip past it to the final head, never
        // report it.
        require(reader.status() < 100 || reader.status() >= 200, "an interim answer is never the answer",
                [&] { return QString::number(reader.status()); });
    }
}

// Reads the answer in a single take when there is no selector, or in the pieces Cuts gives, then
// closes. Every read and the close go through the same checks.
Reading read(QByteArrayView answer, std::optional<std::uint8_t> selector)
{
    HttpResponseReader reader;
    Reading reading;
    // Room for all the body there can be, at once rather than doubling as it comes.
    reading.body.reserve(answer.size());
    // A read of the bytes given, or the close.
    const auto step = [&](std::optional<QByteArrayView> bytes) {
        // A value means a read of those bytes; no value means the close.
        if (bytes)
            reader.take(*bytes);
        else
            reader.close();
        const QByteArray piece = reader.takeBody();
        // Runs before `reading` is updated, so checkStep compares the reader's new view with the
        // old one.
        checkStep(reader, reading, piece);
        reading.state = reader.state();
        reading.headIsIn = reader.headIsIn();
        reading.body += piece;
        // The reader's own count must match the sum of every piece taken so far, empty pieces
        // included.
        require(reader.bodySize() == reading.body.size(), "bodySize counts every body byte handed out", [&] {
            return QString::number(reader.bodySize()) + u" / "_s + QString::number(reading.body.size());
        });
    };

    if (selector) {
        Cuts cuts(*selector);
        // A 0-byte piece leaves `at` where it is, so the reader gets an empty read and the next
        // piece starts at the same byte.
        for (qsizetype at = 0; at < answer.size();) {
            const qsizetype size = std::min(cuts.next(), answer.size() - at);
            step(answer.sliced(at, size));
            at += size;
        }
    } else {
        step(answer);
    }
    // The close always comes last, after the whole answer or its final piece, so an answer without
    // its own end still settles.
    step(std::nullopt);
    require(reading.state == State::Done || reading.state == State::Broken,
            "after the close the answer is done or broken", [&] { return stateName(reading.state); });

    reading.status = reader.status();
    reading.reason = reader.reasonPhrase();
    reading.lengths = reader.headerValues("content-length");
    reading.codings = reader.headerValues("TRANSFER-ENCODING");
    reading.contentLength = reader.contentLength();
    reading.problem = reader.problem();
    return reading;
}

// Any difference between a single read and the cut reads shows the reader's result depends on
// where reads split the answer.
void requireSame(const Reading &whole, const Reading &cut)
{
    require(whole.state == cut.state, "the same state whatever the cuts",
            [&] { return stateName(whole.state) + u" / cut: "_s + stateName(cut.state); });
    require(whole.problem == cut.problem, "the same problem whatever the cuts",
            [&] { return whole.problem + u" / cut: "_s + cut.problem; });
    require(whole.headIsIn == cut.headIsIn && whole.status == cut.status && whole.reason == cut.reason
                && whole.lengths == cut.lengths && whole.codings == cut.codings
                && whole.contentLength == cut.contentLength,
            "the same head whatever the cuts");
    require(whole.body == cut.body, "the same body whatever the cuts",
            [&] { return QString::number(whole.body.size()) + u" / cut: "_s + QString::number(cut.body.size()); });
}

// A line of the answer from `at`: its text without the CR LF, and where the
// next one starts; nothing when no LF follows.
struct Line
{
    QByteArrayView text;
    qsizetype next;
};

// For "ab\r\ncd" at 0 the LF is at 3, the text "ab\r" loses its CR to give "ab", and next is 4.
// From 4 there is no LF, so nothing comes back.
std::optional<Line> lineAt(QByteArrayView bytes, qsizetype at)
{
    const qsizetype end = bytes.indexOf('\n', at);
    if (end < 0)
        return std::nullopt;
    QByteArrayView text = bytes.sliced(at, end - at);
    if (text.endsWith('\r'))
        text.chop(1);
    return Line{text, end + 1};
}

// Where the answer's own head starts and its body begins, found with plain
// scans: a head ends at the first empty line after a line of text, and one
// whose status starts with 1 is an interim answer that another head follows.
struct Head
{
    qsizetype start = 0;
    qsizetype bodyStart = 0;
};

// Empty lines before any text are skipped. Index 9 is the status's first digit in a line such as
// "HTTP/1.1 100 Continue". After an interim head, start moves past its empty line and the search
// begins again.
std::optional<Head> findHead(QByteArrayView answer)
{
    Head head;
    bool text = false;
    bool firstLine = true;
    bool interim = false;
    for (qsizetype at = 0;;) {
        const std::optional<Line> line = lineAt(answer, at);
        if (!line)
            return std::nullopt;
        at = line->next;
        if (!line->text.isEmpty()) {
            if (firstLine)
                interim = line->text.size() >= 10 && line->text[9] == '1';
            firstLine = false;
            text = true;
            continue;
        }
        if (!text)
            continue;
        if (!interim) {
            head.bodyStart = at;
            return head;
        }
        head.start = at;
        text = false;
        firstLine = true;
    }
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int hexValue(char c)
{
    // Only valid after isHex. OR-ing 0x20 turns 'A' to 'F' into 'a' to 'f', so 'B' gives 11.
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// Chunks taken apart in one pass over the whole body, with the reader's
// bounds: no line longer than a head may be, no size above 15 hex digits.
struct Chunks
{
    QByteArray data;
    bool complete = false;
};

// Returns at the first fault with the data gathered so far. complete is set only after the
// zero-size chunk and an empty trailer line.
Chunks dechunk(QByteArrayView body)
{
    Chunks chunks;
    qsizetype at = 0;
    const auto nextLine = [&]() -> std::optional<QByteArrayView> {
        const std::optional<Line> line = lineAt(body, at);
        // The length checked is up to the LF, CR included, or up to the body's end when no LF
        // follows. An over-long line yields nothing even when its LF never came.
        const qsizetype end = line ? line->next - 1 : body.size();
        if (end - at > HttpResponseReader::maxHeadSize || !line)
            return std::nullopt;
        at = line->next;
        return line->text;
    };
    while (true) {
        const std::optional<QByteArrayView> sizeLine = nextLine();
        if (!sizeLine)
            return chunks;
        const qsizetype extension = sizeLine->indexOf(';');
        // Chunk extensions after ';' are dropped. "1A;x=y" gives digits "1A", a size of 26.
        QByteArrayView digits = extension < 0 ? *sizeLine : sizeLine->first(extension);
        while (!digits.isEmpty() && isSpace(digits.front()))
            digits = digits.sliced(1);
        while (!digits.isEmpty() && isSpace(digits.back()))
            digits.chop(1);
        if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isHex))
            return chunks;
        // Leading zeros are stripped before counting, so "0000a" passes as "a". The last digit is
        // kept so "000" stays "0". At most 15 hex digits stay below 2^60 and fit a qint64.
        while (digits.size() > 1 && digits.front() == '0')
            digits = digits.sliced(1);
        if (digits.size() > 15)
            return chunks;
        qint64 size = 0;
        for (char c : digits)
            size = size * 16 + hexValue(c);
        if (size == 0)
            break;
        // A chunk cut short by the close keeps the bytes that arrived, then ends the pass as
        // incomplete.
        const qsizetype available = std::min<qint64>(size, body.size() - at);
        chunks.data += body.sliced(at, available);
        at += available;
        if (available < size)
            return chunks;
        const std::optional<QByteArrayView> end = nextLine();
        // The CR LF after each chunk's data must follow as an empty line.
        if (!end || !end->isEmpty())
            return chunks;
    }
    // Trailer lines up to an empty one.
    while (const std::optional<QByteArrayView> trailer = nextLine()) {
        if (trailer->isEmpty()) {
            chunks.complete = true;
            return chunks;
        }
    }
    return chunks;
}

// 18 digits keep the value below 10^18, well within qint64, so decimalValue cannot overflow.
bool isPlainDecimal(QByteArrayView value)
{
    return !value.isEmpty() && value.size() <= 18
           && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

qint64 decimalValue(QByteArrayView value)
{
    qint64 number = 0;
    for (char c : value)
        number = number * 10 + (c - '0');
    return number;
}

// The body the head's framing gives, read off the whole answer by other
// means, and whether the answer is whole.
void checkFraming(QByteArrayView answer, const Reading &reading)
{
    // Without a head, the close must break the answer and no body may have been handed out.
    if (!reading.headIsIn) {
        require(reading.state == State::Broken && reading.body.isEmpty(),
                "an answer whose head never came in is broken, with no body");
        return;
    }
    const std::optional<Head> head = findHead(answer);
    require(head.has_value(), "a head that is in ends in an empty line");
    // Measured from the final head's start, so interim heads before it do not count against the
    // bound.
    require(head->bodyStart - head->start <= HttpResponseReader::maxHeadSize,
            "a head that is in is within the head bound",
            [&] { return QString::number(head->bodyStart - head->start); });
    const QByteArrayView rest = answer.sliced(head->bodyStart);
    require(reading.body.size() <= rest.size(), "the body is never longer than the bytes after the head",
            [&] { return QString::number(reading.body.size()) + u" / "_s + QString::number(rest.size()); });

    // These statuses are whole at once, whatever framing headers they carry.
    if (reading.status == 204 || reading.status == 304) {
        require(reading.state == State::Done && reading.body.isEmpty(), "204 and 304 are whole, with no body");
        return;
    }

    QList<QByteArray> codings;
    for (const QByteArray &value : reading.codings) {
        for (const QByteArray &coding : value.split(',')) {
            // Each comma-separated coding is trimmed and lowercased, and "identity" is dropped, so
            // "Identity, Chunked" leaves only "chunked".
            const QByteArray name = coding.trimmed().toLower();
            if (!name.isEmpty() && name != "identity")
                codings.append(name);
        }
    }
    if (!codings.isEmpty()) {
        require(codings == QList<QByteArray>{"chunked"}, "only chunked comes in as a transfer coding");
        const Chunks chunks = dechunk(rest);
        require(reading.body == chunks.data, "a chunked body is its chunks' data", [&] {
            return QString::number(reading.body.size()) + u" / plain: "_s + QString::number(chunks.data.size());
        });
        require((reading.state == State::Done) == chunks.complete,
                "a chunked answer is whole when its last chunk and trailer are in",
                [&] { return stateName(reading.state); });
        return;
    }

    if (reading.lengths.isEmpty()) {
        require(reading.state == State::Done && reading.body == rest,
                "without a length the body is all up to the close");
        require(!reading.contentLength, "no length without a Content-Length");
        return;
    }
    const QByteArray &first = reading.lengths.front();
    // Lengths count as one when each is plain digits of equal value. "007" and "7" agree; "7" and
    // "8", or " 7", make the length unusable.
    const bool usable = std::all_of(reading.lengths.begin(), reading.lengths.end(), [&](const QByteArray &v) {
        return isPlainDecimal(v) && decimalValue(v) == decimalValue(first);
    });
    if (!usable) {
        require(reading.state == State::Broken
                    && (reading.problem.startsWith(u"Content-Length "_s)
                        || reading.problem.startsWith(u"two Content-Length headers disagree"_s)),
                "an unusable Content-Length breaks the answer", [&] { return reading.problem; });
        require(!reading.contentLength, "no length from an unusable Content-Length");
        // The body is still everything after the head, as if no length were given, though the
        // answer is broken.
        require(reading.body == rest, "an unusable Content-Length hands out all up to the close");
        return;
    }
    const qint64 length = decimalValue(first);
    require(reading.contentLength == length, "the length is the Content-Length's");
    // Bytes past the length are not body: with a length of 4 and 6 bytes after the head, the body
    // is the first 4.
    if (rest.size() >= length) {
        require(reading.state == State::Done, "an answer with all its Content-Length bytes is whole");
        require(reading.body == rest.first(length), "a whole body has exactly its Content-Length bytes");
    } else {
        require(reading.state == State::Broken && reading.body == rest,
                "an answer short of its Content-Length is broken, with all it got");
        require(reading.problem
                    == u"connection closed after %1 of %2 bytes"_s.arg(groupedNumber(rest.size()),
                                                                       groupedNumber(length)),
                "a short body says how short", [&] { return reading.problem; });
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte is the cut selector; the answer is everything after it.
    const QByteArrayView answer(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const Reading whole = read(answer, std::nullopt);
    const Reading cut = read(answer, data[0]);
    requireSame(whole, cut);
    // Framing is checked on the single read only, since requireSame has already made the cut
    // reading equal to it.
    checkFraming(answer, whole);
    return 0;
}
