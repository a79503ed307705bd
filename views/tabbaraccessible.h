#pragma once

class QAccessibleInterface;
class QTabBar;

// What a screen reader is told of a tab bar: its shown tabs, each pressable
// as a click on it is. A hidden tab is not among them, so it can be neither
// read nor pressed.
namespace tabbaraccessible {

QAccessibleInterface *create(QTabBar *bar);

} // namespace tabbaraccessible
