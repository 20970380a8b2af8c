/*
 * Declares the lamp widget: a colour property backed by color_, an 18×18 size hint that the
 * constructor also fixes as the size, and bright and dark pairs of green and red to switch
 * between.
 */
#pragma once

#include <QColor>
#include <QWidget>

// A round status lamp (the window's Shp_ shapes) in one colour.
class Lamp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
public:
    // Each bright colour has a dark partner at about a quarter of its intensity, which stands for
    // off.
    static inline const QColor Green{0, 255, 0};
    static inline const QColor DarkGreen{0, 64, 0};
    static inline const QColor Red{255, 0, 0};
    static inline const QColor DarkRed{64, 0, 0};

    explicit Lamp(const QString& name, QColor color, QWidget* parent = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& color);
    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_;
};
