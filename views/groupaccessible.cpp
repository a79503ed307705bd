/*
 * Builds the accessibility interfaces that let a screen reader see radio boxes as named groups.
 * Group wraps a RadioGroup and reports its boxes as children, with its container's interface as
 * parent. Container wraps a widget and rewrites its child list so that a group's boxes are
 * replaced by the group's interface, placed where the first of them stood. Both rebuild their
 * lists from the live widget tree on every call, so nothing is cached between calls.
 */
#include "views/groupaccessible.h"

#include "views/radiobox.h"
#include "views/radiogroup.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

namespace {

class Group final : public QAccessibleObject
{
public:
    explicit Group(RadioGroup *group)
        : QAccessibleObject(group)
    {
    }

    // Every method but role() checks this for null, so an interface whose group object is gone
    // answers empty.
    RadioGroup *group() const { return static_cast<RadioGroup *>(object()); }

    QAccessible::Role role() const override { return QAccessible::Grouping; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && group() ? group()->name() : QString();
    }

    QWindow *window() const override
    {
        // The window comes through the container's top-level widget, which holds the native window
        // handle.
        return group() ? group()->container()->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface *parent() const override
    {
        return group() ? QAccessible::queryAccessibleInterface(group()->container()) : nullptr;
    }

    int childCount() const override { return group() ? int(group()->boxes().size()) : 0; }

    QAccessibleInterface *child(int index) const override
    {
        const QList<RadioBox *> boxes = group() ? group()->boxes() : QList<RadioBox *>();
        return index >= 0 && index < boxes.size() ? QAccessible::queryAccessibleInterface(boxes.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !group())
            return -1;
        // A child that isn't a RadioBox casts to null, which isn't among the boxes, giving -1.
        return int(group()->boxes().indexOf(qobject_cast<RadioBox *>(child->object())));
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!group())
            return nullptr;
        // The first visible box under the point, in child order; x and y are global, so each box
        // maps them into its own coordinates.
        for (RadioBox *box : group()->boxes()) {
            if (box->isVisible() && box->rect().contains(box->mapFromGlobal(QPoint(x, y))))
                return QAccessible::queryAccessibleInterface(box);
        }
        return nullptr;
    }

    // Where its boxes are.
    QRect rect() const override
    {
        // The union of the boxes' global rectangles; an empty rectangle when the container is
        // hidden.
        QRect area;
        if (group() && group()->container()->isVisible()) {
            for (const RadioBox *box : group()->boxes())
                area |= QRect(box->mapToGlobal(QPoint()), box->size());
        }
        return area;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !group() || !group()->container()->isVisible();
        return s;
    }
};

class Container final : public QAccessibleWidget
{
public:
    Container(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    // The widget's children, with each group standing for its boxes.
    QList<QAccessibleInterface *> items() const
    {
        QList<QAccessibleInterface *> items;
        // Children [label, box A and box B of one group, button] become [label, group, button].
        // The contains check works because queryAccessibleInterface returns the same interface for
        // the same group object each time.
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (QAccessibleInterface *group = groupOf(child)) {
                if (!items.contains(group))
                    items << group;
            } else if (child) {
                items << child;
            }
        }
        return items;
    }

    // Counting rebuilds the whole list, as do child and indexOfChild.
    int childCount() const override { return int(items().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> list = items();
        return index >= 0 && index < list.size() ? list.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(items().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        QAccessibleInterface *child = QAccessibleWidget::childAt(x, y);
        // A point over a grouped box answers with its group, matching the child list.
        if (QAccessibleInterface *group = groupOf(child))
            return group;
        return child;
    }

private:
    static QAccessibleInterface *groupOf(const QAccessibleInterface *child)
    {
        const auto *box = child ? qobject_cast<const RadioBox *>(child->object()) : nullptr;
        // A box without a group number, or whose number no RadioGroup names, stays a plain child.
        RadioGroup *group = box ? RadioGroup::of(box) : nullptr;
        return group ? QAccessible::queryAccessibleInterface(group) : nullptr;
    }
};

} // namespace

QAccessibleInterface *groupaccessible::createGroup(RadioGroup *group)
{
    return new Group(group);
}

QAccessibleInterface *groupaccessible::createContainer(QWidget *widget, QAccessible::Role role)
{
    return new Container(widget, role);
}
