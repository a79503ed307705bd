#pragma once

#include <QProxyStyle>

// The skin's parts that are drawn in code rather than by its style sheet,
// because a rule on them would put every control inside under the sheet:
// - a window that names the skin element "form" (SkinCaption names its
//   window so): the skin's ground, and a border on the left, right and
//   bottom, its edges mitred where they meet, as the sheet would draw it;
// - the page control that names "tab": its pane is the ground on a
//   one-pixel border, its tab row sits two pixels in from the left, and the
//   pane's top edge runs under the row's last line, where the selected tab
//   covers it.
// Everything else is the base style's (Fusion's).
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
