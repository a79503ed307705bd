#include "views/columnhelp.h"

#include "grid/gridlayouts.h"

#include <QCoreApplication>

namespace {

// The context the texts are translated in. Each sentence is whole, with
// whole noun phrases put in, so that a translation can decline around them.
struct ColumnHelp
{
    Q_DECLARE_TR_FUNCTIONS(ColumnHelp)
};

// Percentages are compared as they are written, digit by digit, not as numbers.
QString textOrder()
{
    return ColumnHelp::tr("The percentages are compared as written, so 9 ranks above 45.");
}

QString outcomeName(int outcome)
{
    switch (outcome) {
    case 0:
        return ColumnHelp::tr("a home win (1)");
    case 1:
        return ColumnHelp::tr("a draw (X)");
    default:
        return ColumnHelp::tr("an away win (2)");
    }
}

// Columns 12 to 25: what the match searches found, seen in the detail panel.
QString searchColumn(int column)
{
    using namespace matchcol;
    const int firsts[] = {BookSeparate1, PoolSeparate1, BookJoint1, PoolJoint1};
    for (int search = 0; search < 4; ++search) {
        const int first = firsts[search];
        if (column < first)
            continue;
        QString what;
        switch (search) {
        case 0:
            what = ColumnHelp::tr("the bookmaker's separate search (1, X and 2 searched one by one, then averaged)");
            break;
        case 1:
            what = ColumnHelp::tr("the pool's separate search (1, X and 2 searched one by one, then averaged)");
            break;
        case 2:
            what = ColumnHelp::tr("the bookmaker's joint search (1, X and 2 taken together)");
            break;
        default:
            what = ColumnHelp::tr("the pool's joint search (1, X and 2 taken together)");
            break;
        }
        if (column - first == 3)
            //: %1 one of the four searches
            return ColumnHelp::tr("How many past matches %1 found. Shown in the detail panel.").arg(what);
        //: %1 an outcome, %2 one of the four searches
        return ColumnHelp::tr("The percentage of %1 among past matches found by %2. Shown in the detail panel.")
            .arg(outcomeName(column - first), what);
    }
    return {};
}

} // namespace

QString columnhelp::matchColumn(int column)
{
    using namespace matchcol;
    const auto outcome = [](int first, int c) { return outcomeName(c - first); };
    if (column >= PoolJoint1 && column <= BookSeparate2)
        return searchColumn(column);
    switch (column) {
    case Sport:
        return ColumnHelp::tr("Sport: a football or a hockey puck (the league names hockey). "
                              "Rest the pointer on it to see the league.");
    case Num:
        return ColumnHelp::tr("The match's number in the draw.");
    case Date:
        return ColumnHelp::tr("The day of the match as the feed gives it; \"-\" where the bookmaker gives none.");
    case Time:
        return ColumnHelp::tr("The starting time as the feed gives it; \"-\" where the bookmaker gives none.");
    case Home:
        return ColumnHelp::tr("The home team.");
    case Away:
        return ColumnHelp::tr("The away team.");
    case Pool1:
    case PoolX:
    case Pool2:
        //: %1 an outcome
        return ColumnHelp::tr("The pool's share, in percent, of the players' picks for %1.")
            .arg(outcome(Pool1, column));
    case Book1:
    case BookX:
    case Book2:
        //: %1 an outcome
        return ColumnHelp::tr("The bookmaker's probability, in percent, of %1.").arg(outcome(Book1, column));
    case OBB:
        //: "One Bet Bookmaker" names the column (its header OBB) and stays in English
        return ColumnHelp::tr("One Bet Bookmaker: the single outcome (1, X or 2) with the highest percentage in "
                              "the bookmaker's joint search.")
               + u' ' + textOrder();
    case DBB:
        //: "Double Bet Bookmaker" names the column (its header DBB) and stays in English
        return ColumnHelp::tr("Double Bet Bookmaker: the double chance (1X, 2X or 12) that leaves out the outcome "
                              "with the lowest percentage in the bookmaker's joint search; empty when all three "
                              "are equal.")
               + u' ' + textOrder();
    case OBP:
        //: "One Bet Pool" names the column (its header OBP) and stays in English
        return ColumnHelp::tr("One Bet Pool: the single outcome (1, X or 2) with the highest percentage in the "
                              "pool's separate search.")
               + u' ' + textOrder();
    case DBP:
        //: "Double Bet Pool" names the column (its header DBP) and stays in English
        return ColumnHelp::tr("Double Bet Pool: the double chance (1X, 2X or 12) that leaves out the outcome with "
                              "the lowest percentage in the pool's separate search; empty when all three are "
                              "equal.")
               + u' ' + textOrder();
    case AOB:
        //: "All One Bets" names the column (its header AOB) and stays in English
        return ColumnHelp::tr("All One Bets: the single outcome on which the bookmaker (OBB) and the pool (OBP) "
                              "agree; empty when they differ.");
    case ADB:
        //: "All Double Bets" names the column (its header ADB) and stays in English
        return ColumnHelp::tr("All Double Bets: the double chance on which the bookmaker (DBB) and the pool (DBP) "
                              "agree; empty when they differ.");
    default:
        return {};
    }
}

QString columnhelp::detailColumn(int column)
{
    switch (column) {
    case 0:
        return ColumnHelp::tr("Where the row's percentages come from: the pool's or the bookmaker's distribution, "
                              "or a search of past matches by the pool's or the bookmaker's percentages.");
    case 1:
    case 2:
    case 3:
        //: %1 an outcome
        return ColumnHelp::tr("The row's percentage for %1.").arg(outcomeName(column - 1));
    case 4:
        return ColumnHelp::tr("How many past matches the joint search (1, X and 2 taken together) found; empty "
                              "for the other rows.");
    default:
        return {};
    }
}
