// ImageWidget: a plain top-level widget that draws one 32-bit image at its top-left in every
// paint, Qt's own way of putting a picture that is already converted on the screen.
#pragma once

#include <QImage>
#include <QWidget>

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
