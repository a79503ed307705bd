#include "tools/fuzz/referencefill.h"

#include "grid/cp1251.h"
#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace reference {

namespace {

// Every text taken from the feed is a view of it: the fill copies nothing,
// and a value held from an earlier match stays valid, as the feed does.
using Text = std::string_view;
constexpr auto npos = Text::npos;

Text view(QByteArrayView bytes)
{
    return Text(bytes.data(), std::size_t(bytes.size()));
}

// The code page's 256 characters, one for each byte.
QString codePage()
{
    std::array<char, 256> bytes;
    for (std::size_t b = 0; b < bytes.size(); ++b)
        bytes[b] = char(b);
    return cp1251::toUnicode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
}

// The grid being filled, and the cells' texts widened from the code page
// byte by byte into one string: a number cell keeps no text, so its string
// is made once for the fill rather than for every cell.
class Cells
{
public:
    explicit Cells(GridModel &grid) : m_grid(grid) {}

    GridModel &grid() const { return m_grid; }

    void set(int column, int row, Text bytes)
    {
        static const QString page = codePage();
        m_text.resize(qsizetype(bytes.size()));
        QChar *out = m_text.data();
        for (const char b : bytes)
            *out++ = page[static_cast<unsigned char>(b)];
        m_grid.SetCellText(column, row, m_text);
    }

private:
    GridModel &m_grid;
    QString m_text;
};

// The first place of what (not empty) in text, or npos: each place of its
// first byte, then the rest compared byte by byte, where string_view::find
// would call memcmp at every "<" of the feed, each call through the
// sanitizer's and the fuzzer's hooks.
std::size_t find(Text text, Text what)
{
    for (std::size_t at = 0; at + what.size() <= text.size(); ++at) {
        at = text.find(what.front(), at);
        if (at == npos || at + what.size() > text.size())
            return npos;
        std::size_t i = 1;
        while (i < what.size() && text[at + i] == what[i])
            ++i;
        if (i == what.size())
            return at;
    }
    return npos;
}

// The literal tag search: destination keeps its value on a miss.
void extractTag(Text text, Text name, Text &destination)
{
    const std::string open = '<' + std::string(name) + '>';
    const std::size_t openAt = find(text, open);
    if (openAt == npos)
        return;
    const Text rest = text.substr(openAt + open.size());
    const std::size_t closeAt = find(rest, "</" + std::string(name) + '>');
    if (closeAt == npos)
        return;
    destination = rest.substr(0, closeAt);
}

struct Cut
{
    Text left;
    Text rest;
};

// Positions counted from 1, p = 0 for a missing separator: left is 1 to p - 1,
// rest runs from p + the separator's length to the end.
Cut cutAt(Text text, Text separator)
{
    const std::size_t found = find(text, separator);
    const std::size_t p = found == npos ? 0 : found + 1;
    Cut cut;
    if (p > 1)
        cut.left = text.substr(0, p - 1);
    const std::size_t restFrom = p + separator.size();
    if (restFrom - 1 < text.size())
        cut.rest = text.substr(restFrom - 1);
    return cut;
}

Text upTo(Text text, char c)
{
    const std::size_t at = text.find(c);
    return at == npos ? Text() : text.substr(0, at);
}

// std::string_view compares bytes as unsigned values, shorter prefix first.
bool below(Text a, Text b)
{
    return a < b;
}

// "1" unless V1 is below another value, then "2" unless V2 is below VX.
QString singlePick(Text v1, Text vx, Text v2)
{
    if (!below(v1, vx) && !below(v1, v2))
        return u"1"_s;
    if (!below(v2, vx))
        return u"2"_s;
    return u"X"_s;
}

// The outcomes but the lowest; of two lowest, "2" goes, or else "1".
QString doubleChance(Text v1, Text vx, Text v2)
{
    if (v1 == vx && vx == v2)
        return {};
    const Text lowest = std::min({v1, vx, v2});
    const bool low1 = v1 == lowest;
    const bool lowX = vx == lowest;
    const bool low2 = v2 == lowest;
    if (low1 + lowX + low2 == 1)
        return low1 ? u"2X"_s : lowX ? u"12"_s : u"1X"_s;
    return low2 ? u"1X"_s : u"2X"_s;
}

struct LineColumns
{
    int joint;
    int separate;
    bool picksFromJoint;
    int singlePick;
    int doubleChance;
};

void setPicks(GridModel &grid, int row, const LineColumns &line, Text v1, Text vx, Text v2)
{
    grid.SetCellText(line.singlePick, row, singlePick(v1, vx, v2));
    const QString chance = doubleChance(v1, vx, v2);
    if (!chance.isEmpty())
        grid.SetCellText(line.doubleChance, row, chance);
}

void readLine(Text &working, const LineColumns &line, int row, Cells &cells)
{
    const Cut parts = cutAt(working, "<b>");
    Text joint = parts.rest;
    working = parts.left;

    if (joint.find('/') != npos) {
        Cut cut = cutAt(joint, "/");
        const Text v1 = cut.left;
        cut = cutAt(cut.rest, "/");
        const Text vx = cut.left;
        cut = cutAt(cut.rest, "(");
        const Text v2 = cut.left;
        const Text count = upTo(cut.rest, ')');
        cells.set(line.joint, row, v1);
        cells.set(line.joint + 1, row, vx);
        cells.set(line.joint + 2, row, v2);
        cells.set(line.joint + 3, row, count);
        if (line.picksFromJoint)
            setPicks(cells.grid(), row, line, v1, vx, v2);
    }

    if (working.find('/') != npos) {
        Cut cut = cutAt(working, "/");
        const Text v1 = cut.left;
        working = cut.rest;
        cut = cutAt(working, "/");
        const Text vx = cut.left;
        working = cut.rest;
        const Text v2 = upTo(working, '<');
        cells.set(line.separate, row, v1);
        cells.set(line.separate + 1, row, vx);
        cells.set(line.separate + 2, row, v2);
        if (!line.picksFromJoint)
            setPicks(cells.grid(), row, line, v1, vx, v2);
    }
}

void agree(GridModel &grid, int row, int book, int pool, int target)
{
    const QString pick = grid.cellText(book, row);
    if (!pick.isEmpty() && pick == grid.cellText(pool, row))
        grid.SetCellText(target, row, pick);
}

void fillResultColumns(Text &working, Text matchText, int row, Cells &cells)
{
    extractTag(matchText, "ITOG", working);
    readLine(working, {matchcol::PoolJoint1, matchcol::PoolSeparate1, false, matchcol::OBP, matchcol::DBP},
             row, cells);
    extractTag(matchText, "ITOG2", working);
    readLine(working, {matchcol::BookJoint1, matchcol::BookSeparate1, true, matchcol::OBB, matchcol::DBB},
             row, cells);
    agree(cells.grid(), row, matchcol::OBB, matchcol::OBP, matchcol::AOB);
    agree(cells.grid(), row, matchcol::DBB, matchcol::DBP, matchcol::ADB);
}

// Well-formed UTF-8 only (no overlong forms, surrogates or values past
// U+10FFFF); nothing for anything else.
std::optional<std::u32string> decodeUtf8(Text bytes)
{
    std::u32string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out += char32_t(lead);
            ++i;
            continue;
        }
        std::size_t more = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        char32_t value = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            value = lead & 0x0F;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            value = lead & 0x07;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return std::nullopt;
        }
        if (bytes.size() - i - 1 < more)
            return std::nullopt;
        for (std::size_t k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return std::nullopt;
            value = (value << 6) | (next & 0x3F);
        }
        out += value;
        i += more + 1;
    }
    return out;
}

// One character for each of the code page's 256 bytes; '?' for the rest.
QString limitToCodePage(const std::u32string &text)
{
    static const QString page = codePage();

    QString out;
    for (const char32_t c : text) {
        const bool onPage = c <= 0xFFFF && page.contains(QChar(char16_t(c)));
        out += onPage ? QChar(char16_t(c)) : u'?';
    }
    return out;
}

} // namespace

QString DrawTitle(QByteArrayView feed)
{
    Text title;
    extractTag(view(feed), "TIRAGE", title);
    const auto decoded = decodeUtf8(title);
    return decoded ? limitToCodePage(*decoded) : QString();
}

void FillMatches(QByteArrayView feed, Bookmaker bookmaker, GridModel &grid)
{
    const bool marathon = bookmaker == Bookmaker::MarathonBet;
    constexpr std::array<std::pair<Text, int>, 11> fields{{
        {"NUM", matchcol::Num}, {"DATE", matchcol::Date}, {"TIME", matchcol::Time},
        {"HOME", matchcol::Home}, {"AWAY", matchcol::Away}, {"P1", matchcol::Pool1},
        {"DRAW", matchcol::PoolX}, {"P2", matchcol::Pool2}, {"P1B", matchcol::Book1},
        {"DRAWB", matchcol::BookX}, {"P2B", matchcol::Book2},
    }};

    Cells cells(grid);
    Text text = view(feed);
    Text match;
    Text league;
    std::array<Text, fields.size()> held;
    Text working;

    for (std::size_t at; (at = find(text, "<MATCH>")) != npos;) {
        extractTag(text, "MATCH", match);
        text.remove_prefix(at + 4); // "<MAT"
        grid.AppendRows(1);
        const int row = grid.RowCount() - 1;

        extractTag(match, "LEAGUE", league);
        const CellRef sport = grid.CellAt(matchcol::Sport, row);
        if (find(league, "Hockey") != npos)
            grid.SetCellImageIndex(sport, 1);
        grid.SetCellHint(sport, cp1251::toUnicode(QByteArrayView(league.data(), qsizetype(league.size()))));

        for (std::size_t i = 0; i < fields.size(); ++i) {
            const auto [name, column] = fields[i];
            if (marathon && (column == matchcol::Date || column == matchcol::Time)) {
                grid.SetCellText(column, row, u"-"_s);
                continue;
            }
            extractTag(match, name, held[i]);
            cells.set(column, row, held[i]);
        }

        fillResultColumns(working, match, row, cells);
    }
}

} // namespace reference
