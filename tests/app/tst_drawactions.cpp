#include "tests/app/windowfixture.h"
#include "app/drawactions.h"
#include "app/drawfile.h"
#include "tests/support/poppler.h"
#include "views/findfield.h"
#include "views/radiobox.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {

// The grid's menu as a user reads it: each entry with its key, "-" for a line.
QStringList menuEntries(const QWidget *grid)
{
    QStringList entries;
    for (const QAction *action : grid->actions()) {
        entries << (action->isSeparator()
                        ? u"-"_s
                        : (action->text() + u' ' + action->shortcut().toString(QKeySequence::PortableText))
                              .trimmed());
    }
    return entries;
}

// Points the home folder, where the save dialog falls back to, at a fresh
// folder for the life of the object.
struct OwnHome
{
    QTemporaryDir dir;
    QByteArray before = qgetenv("HOME");
    OwnHome() { qputenv("HOME", QFile::encodeName(dir.path())); }
    ~OwnHome() { qputenv("HOME", before); }
    QString path(const QString &name = {}) const { return name.isEmpty() ? dir.path() : dir.filePath(name); }
};

} // namespace

class DrawActionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every test starts as a first run: no remembered folder or form.
    void init() { QFile::remove(OwnSettings::file()); }

    void contextMenu()
    {
        Fixture f;
        QCOMPARE(f.form.NX->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(menuEntries(f.form.NX),
                 (QStringList{u"Copy Ctrl+C"_s, u"Select all Ctrl+A"_s, u"-"_s, u"Find… Ctrl+F"_s, u"-"_s,
                              u"Save draw as… Ctrl+S"_s, u"Print… Ctrl+P"_s, u"Export as PDF…"_s}));
        QCOMPARE(f.form.saveDrawAction, f.form.drawActions->saveDrawAction);
    }

    // Nothing acts on the About page; on the draw page Copy waits for a
    // selection, which a reload takes away.
    void enabledOnlyWhenTheyCanAct()
    {
        Fixture f;
        DrawActions &actions = *f.form.drawActions;
        const QList<QAction *> all{actions.copyAction,         actions.selectAllAction, actions.findAction,
                                   actions.findNextAction,     actions.findPreviousAction,
                                   actions.saveDrawAction,     actions.printAction,     actions.exportPdfAction};
        for (const QAction *action : all)
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QTest::keyClick(&f.form, Qt::Key_P, Qt::ControlModifier);
        QTest::keyClick(&f.form, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(f.desktop.log.isEmpty());
        QVERIFY(actions.findField->isHidden());

        f.start();
        QVERIFY(!actions.copyAction->isEnabled());
        for (const QAction *action : all.mid(1))
            QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
        f.clickCell(matchcol::Home, 1);
        QVERIFY(actions.copyAction->isEnabled());
        f.form.NX->setFocus();
        QTest::keyClick(f.form.NX, Qt::Key_F5);
        Fixture::settle(f.form.NX);
        QVERIFY(!actions.copyAction->isEnabled());
    }

    // Select all and Copy, from the menu or their keys on the grid.
    void selectAllAndCopy()
    {
        Fixture f;
        f.start();
        f.form.drawActions->selectAllAction->trigger();
        QCOMPARE(f.form.NX->selectedRowNumbers(), (QList<int>{0, 1, 2}));
        QGuiApplication::clipboard()->clear();
        f.form.drawActions->copyAction->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 5); // header, three rows, the end
        QVERIFY(lines[0].startsWith(u"Sport\t#\tDate"_s));
        QVERIFY(lines[3].startsWith(u"Football\t3\t12.12\t19:00\tFon C\t"_s));

        f.clickCell(matchcol::Home, 0);
        QCOMPARE(f.form.NX->selectedRowNumbers(), QList<int>{0});
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.form.NX->setFocus();
        QTRY_VERIFY(f.form.NX->hasFocus());
        QTest::keyClick(f.form.NX, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.form.NX->selectedRowNumbers(), (QList<int>{0, 1, 2}));
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f.form.NX, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 4);
    }

    // Ctrl+F opens the field over the grid; typing, F3 and Shift+F3 go to
    // matches without touching the detail panel; Esc closes it.
    void findATeam()
    {
        Fixture f;
        f.start();
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        f.clickCell(matchcol::Home, 2);
        const QString panelTitle = f.form.mmm->text();
        const QString panelValue = f.detail(1, 0);
        QVERIFY(panelTitle.contains(u"Fon C"_s));

        QTest::keyClick(&f.form, Qt::Key_F, Qt::ControlModifier);
        FindField *field = f.form.drawActions->findField;
        QVERIFY(field->isVisible());
        QVERIFY(f.form.NX->isAncestorOf(field));
        QTRY_VERIFY(field->edit()->hasFocus());
        QTest::keyClicks(field->edit(), u"FON"_s);
        QCOMPARE(f.form.NX->selectedRowNumbers(), QList<int>{0});
        QCOMPARE(field->note(), u"1 of 3"_s);
        QTest::keyClick(field->edit(), Qt::Key_F3);
        QCOMPARE(f.form.NX->selectedRowNumbers(), QList<int>{1});
        QTest::keyClick(field->edit(), Qt::Key_F3, Qt::ShiftModifier);
        QTest::keyClick(field->edit(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(f.form.NX->selectedRowNumbers(), QList<int>{2});
        QCOMPARE(field->note(), u"3 of 3"_s);
        QTest::keyClick(field->edit(), Qt::Key_Return);
        QCOMPARE(f.form.NX->selectedRowNumbers(), QList<int>{0});

        QTest::keyClicks(field->edit(), u"x"_s);
        QCOMPARE(field->note(), u"Not found"_s);
        QTest::keyClick(field->edit(), Qt::Key_Escape);
        QVERIFY(field->isHidden());
        QTRY_VERIFY(f.form.NX->hasFocus());
        QCOMPARE(f.form.mmm->text(), panelTitle);
        QCOMPARE(f.detail(1, 0), panelValue);

        // The league counts: "NHL Hockey" is the second match's.
        field->edit()->setText(u"nhl"_s);
        QTest::keyClick(f.form.NX, Qt::Key_F3);
        QCOMPARE(f.form.NX->selectedRowNumbers(), QList<int>{1});
        QVERIFY(field->isVisible());
        QCOMPARE(f.form.mmm->text(), panelTitle);
    }

    // The save dialogs suggest a name from the bookmaker and the title, in
    // Documents or else the home folder the first time, then in the folder
    // and with the form chosen last, in this run and the next.
    void saveDialogDefaults()
    {
        OwnHome home;
        QTemporaryDir chosen;
        {
            Fixture f;
            f.start();
            f.click(f.form.ch2);
            f.form.saveDrawAction->trigger(); // cancelled
            QCOMPARE(f.desktop.suggestedPath, home.path(u"MarathonBet - Marathon draw.csv"_s));
            QCOMPARE(f.desktop.filterOffered, drawfile::plainFilter());
            QVERIFY(QDir(home.path()).mkdir(u"Documents"_s));
            f.form.saveDrawAction->trigger();
            QCOMPARE(f.desktop.suggestedPath, home.path(u"Documents/MarathonBet - Marathon draw.csv"_s));

            f.desktop.savePath = chosen.filePath(u"mine.csv"_s);
            f.desktop.saveFilter = drawfile::spreadsheetFilter();
            f.form.saveDrawAction->trigger();
            QVERIFY(QFile::exists(f.desktop.savePath));
            f.desktop.savePath.clear();
            f.desktop.saveFilter.clear();
            f.form.saveDrawAction->trigger();
            QCOMPARE(f.desktop.suggestedPath, chosen.filePath(u"MarathonBet - Marathon draw.csv"_s));
            QCOMPARE(f.desktop.filterOffered, drawfile::spreadsheetFilter());
            f.form.drawActions->exportPdfAction->trigger();
            QCOMPARE(f.desktop.suggestedPath, chosen.filePath(u"MarathonBet - Marathon draw.pdf"_s));
            QCOMPARE(f.desktop.filtersOffered, QStringList{drawfile::pdfFilter()});
            QCOMPARE(f.desktop.log.count(u"save dialog"_s), 5);
            QVERIFY(!f.desktop.log.join(u'\n').contains(u"error"_s));
        }
        Fixture again;
        again.start();
        again.form.saveDrawAction->trigger();
        QCOMPARE(again.desktop.suggestedPath, chosen.filePath(u"FonBet - Fon draw.csv"_s));
        QCOMPARE(again.desktop.filterOffered, drawfile::spreadsheetFilter());

        // A remembered folder that is gone falls back to Documents.
        QVERIFY(QDir(chosen.path()).removeRecursively());
        again.form.saveDrawAction->trigger();
        QCOMPARE(again.desktop.suggestedPath, home.path(u"Documents/FonBet - Fon draw.csv"_s));
    }

    // Ctrl+P: the preview gets a printer named after the draw and pages
    // with the shown draw, the shown columns in their order under their
    // captions.
    void printPreview()
    {
        Fixture f;
        f.start();
        QHeaderView *header = f.form.NX->horizontalHeader();
        header->moveSection(header->visualIndex(matchcol::Away), 1);
        f.click(f.form.pickBoxes[4]); // "All One Bets"
        QTemporaryDir dir;
        f.desktop.printPath = dir.filePath(u"printed.pdf"_s);
        f.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form));
        QTest::keyClick(&f.form, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.desktop.log, QStringList{u"print preview"_s});
        QCOMPARE(f.desktop.printDocName, u"FonBet - Fon draw"_s);
        QCOMPARE(f.desktop.printOrientation, QPageLayout::Portrait);
        const poppler::Run text = poppler::text(f.desktop.printPath);
        QVERIFY2(text.ok, qPrintable(text.error));
        for (const QString &expected : {u"Fon draw"_s, u"FonBet"_s, u"Fon B"_s, u"Hockey"_s, u"AOB"_s})
            QVERIFY2(text.out.contains(expected), qPrintable(expected));
        QVERIFY(!text.out.contains(u"DBB"_s));
        const poppler::Run laidOut = poppler::layoutText(f.desktop.printPath);
        QVERIFY2(laidOut.ok, qPrintable(laidOut.error));
        QStringList captions;
        for (const QString &line : laidOut.out.split(u'\n')) {
            if (line.contains(u"Sport"_s))
                captions << line.simplified();
        }
        QCOMPARE(captions, QStringList{u"Sport Away # Date Time Home Pool 1 Pool X Pool 2 Book 1 Book X Book 2 AOB"_s});
    }

    // Export as PDF writes the shown draw to the file chosen; cancelled,
    // nothing; failed, says so.
    void exportPdf()
    {
        Fixture f;
        f.start();
        QTemporaryDir dir;
        f.form.drawActions->exportPdfAction->trigger(); // cancelled
        QVERIFY(QDir(dir.path()).isEmpty());
        f.desktop.savePath = dir.filePath(u"draw.pdf"_s);
        f.form.drawActions->exportPdfAction->trigger();
        const poppler::Run text = poppler::text(f.desktop.savePath);
        QVERIFY2(text.ok, qPrintable(text.error));
        QVERIFY(text.out.contains(u"Fon draw"_s));
        QVERIFY(text.out.contains(u"Fon C"_s));
        const poppler::Run info = poppler::info(f.desktop.savePath);
        QCOMPARE(poppler::infoField(info.out, u"Title"_s), u"FonBet - Fon draw"_s);

        f.desktop.savePath = dir.filePath(u"missing/draw.pdf"_s);
        f.form.drawActions->exportPdfAction->trigger();
        QCOMPARE(f.desktop.log.size(), 4);
        QVERIFY2(f.desktop.log[3].startsWith(u"error: The PDF was not saved to "_s), qPrintable(f.desktop.log[3]));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{u"draw.pdf"_s});
    }
};

QTEST_MAIN(DrawActionsTest)
#include "tst_drawactions.moc"
