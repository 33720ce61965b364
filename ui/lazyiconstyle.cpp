/*
 * Wraps the application's style and hands out the two toolbar extension icons as placeholders that
 * fetch the real icon from the base style on first use. install() wraps the current style once, by
 * its name. standardIcon gives a LazyIconEngine for those two pixmaps and passes every other
 * request to the base style. Each engine fetches once and forwards painting, pixmaps and sizes to
 * the icon it keeps.
 */
#include "lazyiconstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <optional>

namespace {

// Stands for one of the base style's icons and asks for it at first use.
class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(QStyle *base, QStyle::StandardPixmap which) : m_base(base), m_which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_base ? m_base->standardIcon(m_which) : QIcon();
        return *m_icon;
    }

    // A QPointer turns null when the base style is deleted, so an engine that outlives its style
    // gives an empty icon instead of calling into a deleted object.
    QPointer<QStyle> m_base;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

LazyIconStyle::LazyIconStyle(const QString &key) : QProxyStyle(key) {}

void LazyIconStyle::install()
{
    QStyle *current = QApplication::style();
    if (!current || qobject_cast<LazyIconStyle *>(current))
        return;
    QApplication::setStyle(new LazyIconStyle(current->name()));
}

QIcon LazyIconStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const
{
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new LazyIconEngine(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}
