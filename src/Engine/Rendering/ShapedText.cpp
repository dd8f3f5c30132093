#include "Engine/Rendering/ShapedText.h"

#include "Engine/Rendering/Conversions.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace Engine {
namespace {

/// More than any screen can show. Shaping a megabyte that a server sent would stall the game.
constexpr qsizetype longestText = 2000;

Qt::LayoutDirection directionOf(const QString& text) {
    const auto isRightToLeft = [](QChar c) { return c.direction() == QChar::DirR || c.direction() == QChar::DirAL; };
    return std::ranges::any_of(text, isRightToLeft) ? Qt::RightToLeft : Qt::LeftToRight;
}

/// Breaks the layout's text into lines, each starting at x = 0. A width of 0 breaks only at line ends.
void breakLines(QTextLayout& layout, double width) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(directionOf(layout.text()));
    option.setWrapMode(width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width > 0 ? width : 1e6);
    layout.endLayout();
}

/// Ends in three full stops: a font's own ellipsis cannot be relied on, and may be a single dot.
QString elided(QString text, const QFont& font, double width) {
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text.replace(QChar::LineSeparator, u' ')) <= width)
        return text;
    // The letter before the cut may change to a wider form, so the first try can still be too long.
    for (double room = width - metrics.horizontalAdvance(QStringLiteral(".."));; room -= metrics.height() / 8) {
        QString cut = metrics.elidedText(text, Qt::ElideRight, room);
        if (cut.endsWith(u'…'))
            cut = cut.chopped(1) + QStringLiteral("...");
        if (metrics.horizontalAdvance(cut) <= width || room <= 0)
            return cut;
    }
}

void keepLines(QTextLayout& layout, int count, double width) {
    if (count <= 0 || layout.lineCount() <= count)
        return;
    const QString text = layout.text();
    const int lastStart = layout.lineAt(count - 1).textStart();
    QString kept = text.left(lastStart);
    if (!kept.isEmpty() && !kept.endsWith(QChar::LineSeparator))
        kept = kept.trimmed() + QChar::LineSeparator;
    layout.setText(kept + elided(text.mid(lastStart), layout.font(), width - 1));
    breakLines(layout, width);
}

double shareOfSlackOnTheLeft(Align align) {
    if (align == Align::Left)
        return 0;
    return align == Align::Center ? 0.5 : 1;
}

} // namespace

ShapedText::ShapedText(const Text::Params& params, const QFont& font, quint64 serial)
    : unitsPerPixel_(params.size / layoutPixelSize), serial_(serial) {
    QString text = QString::fromStdString(params.text).left(longestText);
    text.remove(u'\r').replace(u'\n', QChar::LineSeparator);
    if (params.maxWidth > 0)
        text = elided(text, font, params.maxWidth / unitsPerPixel_ + 1);

    const double wrapWidth = params.wrapWidth / unitsPerPixel_;
    QTextLayout layout(text, font);
    layout.setCacheEnabled(true);
    breakLines(layout, wrapWidth);
    if (wrapWidth > 0)
        keepLines(layout, params.maxLines, wrapWidth);

    double width = wrapWidth;
    for (int i = 0; wrapWidth <= 0 && i < layout.lineCount(); ++i)
        width = std::max(width, layout.lineAt(i).naturalTextWidth());

    // Baselines follow the font itself, so that a borrowed glyph does not shift its line.
    const QFontMetricsF metrics(font);
    const double pitch = metrics.height() * params.lineSpacing;
    const double height = metrics.height() + pitch * std::max(layout.lineCount() - 1, 0);
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        const double slack = width - line.naturalTextWidth();
        line.setPosition({slack * shareOfSlackOnTheLeft(params.align) - width / 2,
                          i * pitch + metrics.ascent() - line.ascent() - height / 2});
    }
    glyphs_ = layout.glyphRuns();
    size_ = Size{width, height} * unitsPerPixel_;
    inkBounds_ = Box::centered(size_).grown(params.size * 0.3);
}

void ShapedText::draw(QPainter& painter, Color color) const {
    painter.save();
    painter.scale(unitsPerPixel_, unitsPerPixel_);
    painter.setPen(toQt(color));
    for (const QGlyphRun& run : glyphs_)
        painter.drawGlyphRun({}, run);
    painter.restore();
}

} // namespace Engine
