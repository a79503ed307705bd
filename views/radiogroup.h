#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QWidget;
class RadioBox;

// Names a group of radio boxes: the boxes under its parent with its group
// number (RadioBox's grouping rule). A screen reader reads them as one group
// under that name.
class RadioGroup final : public QObject
{
    Q_OBJECT

public:
    RadioGroup(const QString &name, int group, QWidget *parent);

    QString name() const { return m_name; }
    int group() const { return m_group; }
    QWidget *container() const;
    // The boxes of the group, in their parent's child order.
    QList<RadioBox *> boxes() const;

    // The group that names box; nullptr when none does.
    static RadioGroup *of(const RadioBox *box);

private:
    QString m_name;
    int m_group;
};
