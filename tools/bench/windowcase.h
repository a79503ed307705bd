#pragma once

#include <QString>

#include <map>
#include <vector>

// The window-level rows of the table: a generated plain feed loaded and shown
// in the program's window and in the plain Qt peer (vorlan-bench-window),
// both over HTTP from a local vorlan-demo-server (the peer from one serving
// the feed's well-formed twin, which QXmlStreamReader needs); the largest
// also sorted by a header click on a number and on a text column, under
// LC_ALL=C and under ru_RU.UTF-8, and scrolled a page at a time. Medians of runs taken in turn, each in a
// fresh process.
// Medians of the runs, and the median of the pairs' ratios (each pair run
// back to back, so a busy spell of the machine falls on both).
struct WindowPair
{
    double ours = 0;
    double peer = 0;
    double ratio = 0;
};

struct WindowFigures
{
    std::map<int, WindowPair> loadMs;   // by matches
    int sortedMatches = 0;              // the size sorted and measured for memory
    WindowPair numberSortMs;            // Pool 1, under C
    WindowPair textSortMs;              // Home, under C
    WindowPair textSortCollatedMs;      // Home, under ru_RU.UTF-8
    WindowPair numberSortCollatedMs;    // Pool 1, under ru_RU.UTF-8
    WindowPair scrollMs;                // a page down and its rows painted, under C
    WindowPair peakMiB;                 // resident, at the end of the largest load
    WindowPair beforeLoadMiB;           // resident, just before it
};

// window: vorlan-bench-window; server: vorlan-demo-server. A run that fails
// throws std::runtime_error.
WindowFigures measureWindow(const QString &window, const QString &server, const std::vector<int> &sizes,
                            bool quick);
