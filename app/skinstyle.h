#pragma once

#include <QProxyStyle>

// The skin's part that is drawn in code rather than by its style sheet: the
// page control that names the skin element "tab". Its pane is the skin's
// page ground on a one-pixel border, its tab row sits two pixels in from the
// left, and the pane's top edge runs under the row's last line, where the
// selected tab covers it. A style sheet rule on the page control itself would put
// every control of both its pages under the style sheet. Everything else is
// the base style's (Fusion's).
class SkinStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes base over, as QProxyStyle does.
    explicit SkinStyle(QStyle *base);

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
