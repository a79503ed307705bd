#pragma once

#include "grid/gridlayouts.h"
#include "grid/gridmodel.h"

#include <QStringList>

// Three matches in a match grid's model: homes Alpha, Bravo, Charlie and
// Pool 1 values 100, 9, 45, numbers written with a point.
inline void fillThreeMatches(GridModel &model)
{
    using namespace Qt::StringLiterals;
    model.setDecimalSeparator(u'.');
    model.AppendRows(3);
    const QStringList homes{u"Alpha"_s, u"Bravo"_s, u"Charlie"_s};
    const QStringList pool{u"100"_s, u"9"_s, u"45"_s};
    for (int r = 0; r < 3; ++r) {
        model.SetCellText(matchcol::Home, r, homes[r]);
        model.SetCellText(matchcol::Pool1, r, pool[r]);
    }
}
