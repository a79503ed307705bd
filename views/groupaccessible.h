#pragma once

#include <QAccessible>

class QWidget;
class RadioGroup;

// Radio groups as a screen reader gets them: a named group (the grouping
// role) holding its boxes, in the place of its first box among its
// container's children. Qt can't say that a radio button is a member of a
// group, so the group is a container of its own.
namespace groupaccessible {

QAccessibleInterface *createGroup(RadioGroup *group);

// A widget whose children may include grouped boxes; otherwise as Qt
// reports a plain widget of that role.
QAccessibleInterface *createContainer(QWidget *widget, QAccessible::Role role);

} // namespace groupaccessible
