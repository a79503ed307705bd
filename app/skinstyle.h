#pragma once

#include <QProxyStyle>

// The skin's parts that are drawn in code rather than by its style sheet,
// because a rule on them would put every control inside under the sheet, or
// because they are on screen from the first frame and a style sheet makes
// them slow to show:
// - a window that names the skin element "form" (SkinCaption names its
//   window so): the skin's ground, and a border on the left, right and
//   bottom, its edges mitred where they meet;
// - the SkinCaption: its gradient bar, and the minimise and close buttons
//   with their pictures, paler while the window is inactive;
// - the page control that names "tab": its pane is the ground on a
//   one-pixel border, its tab row sits two pixels in from the left, and the
//   pane's top edge runs under the row's last line, where the selected tab
//   covers it; the tabs are round-topped gradients, the selected one taller
//   with an orange top edge, a hovered one with a blue top edge.
// Each is drawn as the skin's style sheet draws a box (SkinBox). Everything
// else is the base style's (Fusion's).
class SkinStyle final : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes base over, as QProxyStyle does.
    explicit SkinStyle(QStyle *base);

    QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};
