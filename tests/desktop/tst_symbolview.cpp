// SPDX-FileCopyrightText: 2026 The Pikto developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A symbol view as a form, a test or Designer makes it: given a picture, but
// never the loader that stretches pictures ahead for the main window.

#include "symbolview.h"
#include "testscreen.h"

#include <QPixmapCache>
#include <QTest>

#include <cstdlib>

class TestSymbolView : public QObject
{
    Q_OBJECT

public:
    static void initMain() { testscreen::chooseUnlessTold({1920, 1080}); }

private slots:
    void paintsItsPictureStretchedWithoutALoader_data();
    void paintsItsPictureStretchedWithoutALoader();
};

void TestSymbolView::paintsItsPictureStretchedWithoutALoader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the house stretched wider than it is high")
        << QStringLiteral(":/symbols/house.png") << QSize(211, 97);
    QTest::newRow("the apple shrunk to a few pixels")
        << QStringLiteral(":/symbols/apple.png") << QSize(9, 9);
}

void TestSymbolView::paintsItsPictureStretchedWithoutALoader()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    // Whatever another view stretched before does not stand in for this one.
    QPixmapCache::clear();
    QImage buffer;
    SymbolView view;
    view.setPicture(SymbolPicture::fromPng(file, buffer));
    view.resize(size);

    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage wanted = QImage(file)
                              .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), size);
    // The view holds its picture in grey, which may round a channel by one.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = wanted.pixel(x, y);
            QVERIFY2(std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
                         std::abs(qBlue(a) - qBlue(b)) <= 1,
                     qPrintable(QStringLiteral("(%1, %2) shows #%3, the PNG #%4")
                                    .arg(x)
                                    .arg(y)
                                    .arg(a & 0xffffff, 6, 16, QChar(u'0'))
                                    .arg(b & 0xffffff, 6, 16, QChar(u'0'))));
        }
}

QTEST_MAIN(TestSymbolView)
#include "tst_symbolview.moc"
