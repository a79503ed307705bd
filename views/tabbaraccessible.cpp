/*
 * Exposes a QTabBar to accessibility clients as a page-tab list. Its children are first the bar's
 * visible tabs, then the children the base widget interface reports. TabBar creates a Tab
 * interface lazily for each tab index, registers it with the accessibility cache, and reuses it on
 * later queries. Child positions are recomputed from the visible tabs on every call. A Tab keeps
 * only a guarded bar pointer and its index, and it rechecks both on every query.
 */
#include "views/tabbaraccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QWindow>

namespace {

// A tab's text without its mnemonic marks ("&&" is a literal "&").
QString withoutMnemonic(const QString &text)
{
    // A lone '&' is dropped and a doubled one keeps its second '&', so "&Save && Exit" becomes
    // "Save & Exit", and a trailing '&' vanishes.
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (i + 1 < text.size() && text.at(i + 1) == u'&')
                ++i;
            else
                continue;
        }
        plain += text.at(i);
    }
    return plain;
}

// Gives tab indices in order, skipping hidden tabs. With four tabs and tab 1 hidden it yields {0,
// 2, 3}, so child position 1 is tab index 2.
QList<int> shownTabs(const QTabBar *bar)
{
    QList<int> shown;
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->isTabVisible(i))
            shown << i;
    }
    return shown;
}

class Tab final : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    Tab(QTabBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {
    }

    const QTabBar *bar() const { return m_bar; }
    int index() const { return m_index; }

    // The index can outlive its tab once tabs are removed, and QPointer becomes null when the bar
    // is deleted, so every query checks again.
    bool isValid() const override { return m_bar && m_index < m_bar->count() && m_bar->isTabVisible(m_index); }
    // A tab has no QObject of its own; the bar stands in as parent.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_bar ? m_bar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        if (t == QAccessible::Name)
            return withoutMnemonic(m_bar->tabText(m_index));
        if (t == QAccessible::Description)
            return m_bar->tabToolTip(m_index);
        return {};
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_bar->tabRect(m_index);
        return {m_bar->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        // The early return keeps the per-tab checks below from reading an index that no longer
        // exists.
        s.invisible = !isValid() || !m_bar->isVisible();
        if (s.invisible)
            return s;
        const bool current = m_bar->currentIndex() == m_index;
        s.disabled = !m_bar->isTabEnabled(m_index);
        s.selectable = true;
        s.selected = current;
        s.focusable = m_bar->focusPolicy() != Qt::NoFocus;
        s.focused = current && m_bar->hasFocus();
        // A tab scrolled outside the bar's visible area is still shown but reported as offscreen.
        s.offscreen = !m_bar->rect().intersects(m_bar->tabRect(m_index));
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    // Pressing a shown, enabled tab makes it current, as a click does.
    QStringList actionNames() const override
    {
        if (!isValid() || !m_bar->isTabEnabled(m_index))
            return {};
        return {pressAction()};
    }

    void doAction(const QString &action) override
    {
        // Validity and enabled state are checked again, since they can change between listing
        // actions and performing one.
        if (action == pressAction() && isValid() && m_bar->isTabEnabled(m_index))
            m_bar->setCurrentIndex(m_index);
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// The shown tabs, then the bar's own buttons (the scroll arrows).
class TabBar final : public QAccessibleWidget
{
public:
    explicit TabBar(QTabBar *bar)
        : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
    }

    // The tabs go with the bar; the accessibility cache owns them.
    ~TabBar() override
    {
        // Each tab interface was registered in tab(), so it is removed from the cache together
        // with the bar's interface.
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    QAccessibleInterface *tab(int index) const
    {
        // A cached id whose interface has been deleted looks up as null, and a fresh Tab is then
        // built and registered for that index.
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(m_tabs.value(index)))
            return known;
        auto *tab = new Tab(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }

    int childCount() const override
    {
        return bar() ? int(shownTabs(bar()).size()) + QAccessibleWidget::childCount() : 0;
    }

    QAccessibleInterface *child(int index) const override
    {
        if (!bar() || index < 0)
            return nullptr;
        const QList<int> shown = shownTabs(bar());
        if (index < shown.size())
            return tab(shown.at(index));
        // Positions past the tabs map onto base children. With 3 shown tabs and 2 base children,
        // childCount is 5 and child(3) is base child 0.
        return QAccessibleWidget::child(index - int(shown.size()));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || !bar())
            return -1;
        const QList<int> shown = shownTabs(bar());
        if (child->role() == QAccessible::PageTab) {
            // The cast confirms the interface is a Tab of this bar. indexOf gives -1 if that tab
            // is now hidden.
            const auto *tab = dynamic_cast<const Tab *>(child);
            if (tab && tab->bar() == bar())
                return int(shown.indexOf(tab->index()));
        }
        const int own = QAccessibleWidget::indexOfChild(child);
        // Base child positions are shifted past the shown tabs so they match child().
        return own < 0 ? -1 : own + int(shown.size());
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!bar())
            return nullptr;
        // tabRect is in bar coordinates, while x and y are global.
        const QPoint local = bar()->mapFromGlobal(QPoint(x, y));
        for (int index : shownTabs(bar())) {
            if (bar()->tabRect(index).contains(local))
                return tab(index);
        }
        return QAccessibleWidget::childAt(x, y);
    }

    QAccessibleInterface *focusChild() const override
    {
        if (!bar() || !bar()->hasFocus())
            return nullptr;
        const int current = bar()->currentIndex();
        // currentIndex is -1 when the bar has no tabs.
        return current >= 0 && bar()->isTabVisible(current) ? tab(current) : nullptr;
    }

    // Unnamed, the bar says which tab is current.
    QString text(QAccessible::Text t) const override
    {
        // This applies only while no explicit accessible name is set.
        if (t == QAccessible::Name && bar() && bar()->accessibleName().isEmpty())
            return withoutMnemonic(bar()->tabText(bar()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

private:
    // Keyed by tab index, not child position, so hiding other tabs does not remap a cached
    // interface.
    mutable QHash<int, QAccessible::Id> m_tabs; // by tab index
};

} // namespace

QAccessibleInterface *tabbaraccessible::create(QTabBar *bar)
{
    // Each call builds a new interface that starts with an empty tab cache.
    return new TabBar(bar);
}
