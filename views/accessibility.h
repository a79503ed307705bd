#pragma once

class QString;

// What screen readers are told of the program's own widgets: a radio box is
// a radio button with its checked state, in the named group that holds it
// (RadioGroup); a title label names what it holds while it is empty; a grid
// is a table of its shown columns; a tab bar offers only its shown tabs; a
// plain top-level widget is a window (a frame), not a filler; a plain frame
// is a panel, not a window's frame.
namespace accessibility {

// Registers the interfaces with QAccessible; once, however often called.
void install();

// A tooltip as a description: plain text, whatever form the tooltip takes.
QString plainText(const QString &toolTip);

} // namespace accessibility
