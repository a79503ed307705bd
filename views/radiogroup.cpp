/*
 * Ties a name to a group number among one parent widget's children. boxes() and of() both scan the
 * parent's direct children on every call, so a box belongs to a group through its parent and group
 * number alone, with no registration.
 */
#include "views/radiogroup.h"

#include "views/accessibility.h"
#include "views/radiobox.h"

#include <QWidget>

RadioGroup::RadioGroup(const QString &name, int group, QWidget *parent)
    : QObject(parent)
    , m_name(name)
    , m_group(group)
{
    accessibility::install();
}

QWidget *RadioGroup::container() const
{
    // The constructor takes a QWidget parent, which makes this cast hold.
    return static_cast<QWidget *>(parent());
}

QList<RadioBox *> RadioGroup::boxes() const
{
    QList<RadioBox *> boxes;
    for (QObject *child : container()->children()) {
        auto *box = qobject_cast<RadioBox *>(child);
        if (box && box->group() == m_group)
            boxes << box;
    }
    return boxes;
}

RadioGroup *RadioGroup::of(const RadioBox *box)
{
    // Group 0 never has a RadioGroup.
    if (box->group() == 0 || !box->parentWidget())
        return nullptr;
    // The first RadioGroup among the siblings with the box's number wins.
    for (QObject *child : box->parentWidget()->children()) {
        auto *group = qobject_cast<RadioGroup *>(child);
        if (group && group->group() == box->group())
            return group;
    }
    return nullptr;
}
