#include "bench/image_widget.h"

#include <QPainter>

// Opaque, like the map window's client area: a paint covers all it is asked to, so Qt lays
// no background under it.
ImageWidget::ImageWidget(const QImage& image) : m_image(image) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    resize(image.size());
}

void ImageWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}
