#include "views/accessibility.h"

#include "views/gridaccessible.h"
#include "views/gridview.h"
#include "views/groupaccessible.h"
#include "views/radiobox.h"
#include "views/radiogroup.h"
#include "views/tabbaraccessible.h"
#include "views/titlelabel.h"

#include <QAccessibleWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// Qt reports a checkable button that is not auto-exclusive as a check box.
class RadioBoxInterface final : public QAccessibleWidget
{
public:
    explicit RadioBoxInterface(RadioBox *box)
        : QAccessibleWidget(box, QAccessible::RadioButton)
    {
    }

    RadioBox *box() const { return static_cast<RadioBox *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && box()->accessibleName().isEmpty())
            return box()->text();
        if (t == QAccessible::Description && box()->accessibleDescription().isEmpty())
            return accessibility::plainText(box()->toolTip());
        return QAccessibleWidget::text(t);
    }

    // Its group, where one names it.
    QAccessibleInterface *parent() const override
    {
        if (RadioGroup *group = RadioGroup::of(box()))
            return QAccessible::queryAccessibleInterface(group);
        return QAccessibleWidget::parent();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = box()->isChecked();
        return s;
    }

    // As a click: checks an unchecked box; the checked one stays as it is.
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            box()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

class TitleLabelInterface final : public QAccessibleWidget
{
public:
    explicit TitleLabelInterface(TitleLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const auto *label = static_cast<TitleLabel *>(widget());
        if (t == QAccessible::Name) {
            if (!label->accessibleName().isEmpty())
                return label->accessibleName();
            return label->text().isEmpty() ? label->what() : label->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// Called for each class of the object's, most derived first, before Qt's
// own factory for the same class.
QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (className == QLatin1StringView("RadioGroup"))
        return groupaccessible::createGroup(static_cast<RadioGroup *>(object));
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1StringView("RadioBox"))
        return new RadioBoxInterface(static_cast<RadioBox *>(object));
    if (className == QLatin1StringView("TitleLabel"))
        return new TitleLabelInterface(static_cast<TitleLabel *>(object));
    if (className == QLatin1StringView("GridView"))
        return gridaccessible::create(static_cast<GridView *>(object));
    if (className == QLatin1StringView("QTabBar"))
        return tabbaraccessible::create(static_cast<QTabBar *>(object));
    // A plain frame or widget may hold a radio group; Qt would call the
    // first a window's frame (the border role) and a top-level one a filler.
    if (className == QLatin1StringView("QFrame"))
        return groupaccessible::createContainer(widget, QAccessible::Pane);
    if (className == QLatin1StringView("QWidget"))
        return groupaccessible::createContainer(widget, widget->isWindow() ? QAccessible::Window : QAccessible::Client);
    return nullptr;
}

} // namespace

QString accessibility::plainText(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    return QTextDocumentFragment::fromHtml(toolTip).toPlainText();
}

void accessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}
