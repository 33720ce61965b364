/*
 * UpDown holds a whole number kept within its range and steps it by one from its two arrow
 * buttons, the Up and Down keys and the mouse wheel. Every change goes through setValue, which
 * clamps, drops changes that change nothing, and then tells assistive technology and emits
 * valueChanged. An accessibility factory, installed once per process, presents each UpDown as a
 * spin box with a value interface.
 */
#include "updown.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace {

// A spin box to assistive technology: its value, minimum and maximum, and
// its arrows as its children.
class AccessibleUpDown final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleUpDown(UpDown *upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the value interface is answered here; every other request goes to the widget's own
        // handling.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return QString::number(upDown()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return upDown()->value(); }
    void setCurrentValue(const QVariant &value) override { upDown()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return upDown()->maximum(); }
    QVariant minimumValue() const override { return upDown()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    UpDown *upDown() const { return static_cast<UpDown *>(widget()); }
};

QAccessibleInterface *accessibleUpDown(const QString &className, QObject *object)
{
    // Returning nullptr for other classes lets Qt try its other factories.
    if (className == QLatin1String("UpDown"))
        return new AccessibleUpDown(static_cast<UpDown *>(object));
    return nullptr;
}

QToolButton *arrowButton(Qt::ArrowType arrow, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setArrowType(arrow);
    // Holding an arrow down repeats its step.
    button->setAutoRepeat(true);
    // The arrows never take focus, so keyboard focus stays on the UpDown, whose key handler does
    // the stepping.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

UpDown::UpDown(QWidget *parent)
    : QWidget(parent), m_up(arrowButton(Qt::UpArrow, this)), m_down(arrowButton(Qt::DownArrow, this))
{
    // Once for the process: the factory serves every UpDown there is.
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleUpDown);
        return true;
    }();
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    // A maximum below the minimum is raised to it: setRange(5, 2) gives the range 5 to 5.
    m_maximum = std::max(minimum, maximum);
    // The current value is clamped again into the new range, which may emit valueChanged.
    setValue(m_value);
}

void UpDown::setValue(int value)
{
    value = std::clamp(value, m_minimum, m_maximum);
    // An unchanged value sends nothing; stepUp at the maximum is silent.
    if (value == m_value)
        return;
    m_value = value;
    QAccessibleValueChangeEvent changed(this, m_value);
    QAccessible::updateAccessibility(&changed);
    emit valueChanged(m_value);
}

void UpDown::setArrowNames(const QString &up, const QString &down)
{
    m_up->setAccessibleName(up);
    m_up->setToolTip(up);
    m_down->setAccessibleName(down);
    m_down->setToolTip(down);
}

void UpDown::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up: stepUp(); break;
    case Qt::Key_Down: stepDown(); break;
    // Other keys go to QWidget and are not accepted here.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void UpDown::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (delta > 0)
        stepUp();
    else if (delta < 0)
        stepDown();
    // Accepted even when the vertical delta is zero, so the wheel never passes on to the parent.
    event->accept();
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    // The lower arrow takes the odd pixel: a height of 25 gives 12 above and 13 below.
    const int upper = height() / 2;
    m_up->setGeometry(0, 0, width(), upper);
    m_down->setGeometry(0, upper, width(), height() - upper);
    // The arrows grow with the table.
    const QSize arrow(std::max(6, width() * 2 / 3), std::max(4, upper * 2 / 3));
    m_up->setIconSize(arrow);
    m_down->setIconSize(arrow);
    QWidget::resizeEvent(event);
}
