#pragma once

#include "platform/print_device.h"

#include <QList>

// A print device that records what is drawn, with fixed metrics: a character is 0.2 mm wide per
// point of font size, a line 0.4 mm high per point (8 points: 1.6 mm and 3.2 mm). Portrait pages
// have a printable area of 200 x 287 mm. failAtCall makes the n-th drawing operation (texts,
// lines, frames, new pages; counted from 1) fail; failStart makes the document fail to start,
// failNewPage every new page.
class RecordingDevice final : public PrintDevice {
public:
    enum class Kind { Text, Line, Rect, NewPage };
    struct Drawn {
        Kind kind;
        int page;
        QPointF at;
        QPointF to; // lines and frames
        QString text;
        PrintFont font;
        int lineWidth;
    };

    QList<Drawn> drawn;
    int pages = 0;          // pages of a started document
    int documentsEnded = 0; // endDocument() of a started document
    int failAtCall = 0;
    bool failStart = false;
    bool failNewPage = false;
    QSizeF portrait{200, 287};
    double charWidth = 0.2; // mm per point of font size

    QList<Drawn> texts() const { return ofKind(Kind::Text); }
    QList<Drawn> ofKind(Kind kind) const
    {
        QList<Drawn> result;
        for (const Drawn& d : drawn)
            if (d.kind == kind)
                result.append(d);
        return result;
    }
    const Drawn* findText(const QString& text) const
    {
        for (const Drawn& d : drawn)
            if (d.kind == Kind::Text && d.text == text)
                return &d;
        return nullptr;
    }

    void setOrientation(PageOrientation orientation) override { orientation_ = orientation; }
    QSizeF printableSize() const override
    {
        return orientation_ == PageOrientation::Portrait ? portrait : portrait.transposed();
    }
    void setFont(const PrintFont& font) override { font_ = font; }
    PrintFont font() const override { return font_; }
    QSizeF textSize(const QString& text) const override
    {
        return {text.size() * charWidth * font_.pointSize, 0.4 * font_.pointSize};
    }
    void setLineWidth(int devicePixels) override { lineWidth_ = devicePixels; }
    bool drawText(QPointF topLeft, const QString& text) override
    {
        return record({Kind::Text, pages, topLeft, {}, text, font_, lineWidth_});
    }
    bool drawLine(QPointF from, QPointF to) override
    {
        return record({Kind::Line, pages, from, to, {}, font_, lineWidth_});
    }
    bool drawRect(const QRectF& rect) override
    {
        return record(
            {Kind::Rect, pages, rect.topLeft(), rect.bottomRight(), {}, font_, lineWidth_});
    }
    bool newPage() override
    {
        if (failNewPage) {
            error_ = QStringLiteral("spooler stopped");
            return false;
        }
        if (!record({Kind::NewPage, pages, {}, {}, {}, font_, lineWidth_}))
            return false;
        ++pages;
        return true;
    }
    bool endDocument() override
    {
        if (pages > 0 && !ended_) {
            ended_ = true;
            ++documentsEnded;
        }
        return true;
    }
    QString errorText() const override { return error_; }

private:
    bool record(const Drawn& d)
    {
        if (ended_) {
            error_ = QStringLiteral("drawn after the end");
            return false;
        }
        if (pages == 0) {
            if (failStart) {
                error_ = QStringLiteral("printer offline");
                return false;
            }
            pages = 1;
        }
        ++calls_;
        if (calls_ == failAtCall) {
            error_ = QStringLiteral("paper jam");
            return false;
        }
        drawn.append(d);
        drawn.last().page = pages;
        return true;
    }

    PageOrientation orientation_ = PageOrientation::Portrait;
    PrintFont font_;
    int lineWidth_ = 1;
    int calls_ = 0;
    bool ended_ = false;
    QString error_;
};
