#pragma once

#include <QProxyStyle>

// The platform's style, except that the menu bar's overflow arrows are read
// only when first drawn. Every menu bar asks for them as it is made, and Qt
// reads that picture by trying each image plugin it has, SVG among them:
// a few milliseconds before the first frame for an arrow the table, wide
// enough for its menus, never shows.
class LazyIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Over the style named `key`, as QStyleFactory knows it.
    explicit LazyIconStyle(const QString &key);

    // Puts the style of the running application under this one, once.
    static void install();

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
