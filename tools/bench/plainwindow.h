#pragma once

#include <QWidget>

class QApplication;
class QObject;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTableView;

// The program's window as a Qt programmer would build it plainly, for the
// first-frame comparison: the same widgets in the same places, with the same
// fonts, pictures and icon, but no style sheet (Fusion's own look, colours
// from the palette) and QStandardItemModels under plain QTableViews.

// The application set-up the plain window runs under: the Fusion style, the
// program's font and its icon, added a file per size.
void applyPlainSetup(QApplication &app);

// The match grid's model without rows: 32 columns with their headers.
QStandardItemModel *emptyMatchModel(QObject *parent);

class PlainWindow final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlainWindow)

public:
    PlainWindow();

    // Shows model in the match grid, its columns laid out as at start, and
    // drops the one shown before.
    void setMatchModel(QStandardItemModel *model);

    QTabWidget *pages = nullptr;    // About page and draw page
    QPushButton *start = nullptr;   // the About page's start button
    QTableView *matches = nullptr;  // the match grid: 32 columns, as the program's
};
