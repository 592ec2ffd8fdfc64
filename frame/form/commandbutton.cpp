#include "commandbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

QRect CommandButton::CaptionRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void CommandButton::paintEvent(QPaintEvent* event)
{
    if (fontMetrics().horizontalAdvance(text()) <= CaptionRect().width()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawText(CaptionRect(), Qt::AlignCenter | Qt::TextWordWrap, text());
}
