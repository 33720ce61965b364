#include "fittedlabel.h"

#include <QApplication>
#include <QImage>
#include <QTest>

namespace {

// The rightmost column holding a dark pixel of the text (drawn black on white).
int inkRight(const QImage &image)
{
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128)
                return x;
        }
    }
    return -1;
}

QImage rendered(QLabel &label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

// The table's captions keep their whole text whatever face stands in for
// the one they were laid out in.
class TestFittedLabel : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheWholeLine_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("narrowed");
        // The banker's purse caption, 233 pixels wide, in the laid-out face and in a broader one.
        QTest::newRow("laid-out face") << "Liberation Sans" << "Гроші Банківника:" << false;
        QTest::newRow("broader face") << "DejaVu Sans" << "Гроші Банківника:" << true;
        QTest::newRow("English, broader face") << "DejaVu Sans" << "Banker's money:" << false;
    }
    void keepsTheWholeLine()
    {
        QFETCH(QString, family);
        QFETCH(QString, text);
        QFETCH(bool, narrowed);
        QFont font(family);
        font.setPixelSize(24);
        font.setBold(true);
        font.setItalic(true);
        FittedLabel fitted(text);
        QLabel plain(text);
        for (QLabel *label : {static_cast<QLabel *>(&fitted), &plain}) {
            label->setFont(font);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setPalette(QPalette(Qt::black, Qt::white));
            label->setGeometry(0, 0, 233, 33);
        }
        const QImage image = rendered(fitted);
        QCOMPARE(fitted.narrowing() < 1.0, narrowed);
        if (!narrowed) {
            QCOMPARE(image, rendered(plain)); // a line that fits is drawn as ever
            return;
        }
        // The last glyph ends inside the label, where a plain label runs off its edge.
        QVERIFY2(inkRight(image) < fitted.width() - 2, qPrintable(QString::number(inkRight(image))));
        QVERIFY(inkRight(rendered(plain)) >= plain.width() - 2);
        QVERIFY(inkRight(image) > fitted.width() * 8 / 10); // narrowed only as much as needed
    }
};

QTEST_MAIN(TestFittedLabel)
#include "tst_fittedlabel.moc"
