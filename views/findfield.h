#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QToolButton;

// A small find field laid over the top right of the view it is made on (a
// scroll area's visible part, or the whole widget): a line edit, a note of
// what was found, and a close button. Enter asks for the next match, Esc
// closes it; those keys are its own while it has the focus, whatever
// shortcuts the window sets. The owner does the finding and tells the field
// what came of it. While the field has the focus, the view carries the
// property finding=true, for the skin to show the view's selection.
class FindField final : public QFrame
{
    Q_OBJECT

public:
    explicit FindField(QWidget *view);

    QString text() const;
    QLineEdit *edit() const { return m_edit; }
    // The note beside the text: "2 of 5", "Not found" or nothing.
    QString note() const;

    // Shows the field, focused, with its text selected for typing over.
    void open();
    // Shows the field and leaves the focus where it is.
    void reveal();
    // Hides it and gives the focus back to the view.
    void dismiss();

    // What the last search found: the found match's place among count
    // matches (from 0), or -1 for none. Shown beside the text.
    void setResult(int match, int count);
    // No result to show, as after the rows changed.
    void clearResult();

Q_SIGNALS:
    // The user changed the text.
    void textEdited(const QString &text);
    // Enter in the field.
    void nextRequested();
    void dismissed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Keys the field lets pass stop here, never reaching the view beneath.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeOverView();

    QWidget *m_view;
    QLineEdit *m_edit;
    QLabel *m_note;
    QToolButton *m_close;
};
