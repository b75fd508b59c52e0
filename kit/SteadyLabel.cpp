// SPDX-License-Identifier: GPL-3.0-or-later
#include "kit/SteadyLabel.h"

#include <QEvent>
#include <QFontMetrics>

SteadyLabel::SteadyLabel(QWidget* parent) : QWidget(parent), label_(new QLabel(this)) {
    label_->setWordWrap(true);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SteadyLabel::setText(const QString& text) {
    if (text == label_->text()) return;
    label_->setText(text);
    // Hidden, no layout request comes: the layout asks again when it is shown.
    if (!isVisible()) updateGeometry();
}

QSize SteadyLabel::sizeHint() const {
    return label_->sizeHint();
}

QSize SteadyLabel::minimumSizeHint() const {
    return label_->minimumSizeHint();
}

int SteadyLabel::heightForWidth(int width) const {
    return label_->heightForWidth(width);
}

bool SteadyLabel::OneLine() const {
    // Measured a character at a time, which is quick where laying the text out
    // is not, with a wide character's room to spare for kerning. A character
    // such a sum may get wrong (a mark, a surrogate, a line break) answers no,
    // and the window is laid out again as for any label.
    const QFontMetrics metrics = label_->fontMetrics();
    int width = metrics.horizontalAdvance(QLatin1Char('M'));
    for (const QChar c : label_->text()) {
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph || c == QLatin1Char('\n'))
            return false;
        width += metrics.horizontalAdvance(c);
    }
    return width <= label_->contentsRect().width();
}

bool SteadyLabel::event(QEvent* event) {
    // The label has no layout around it: a new text asks this widget to lay it out,
    // which only a text that no longer fits on the one line it had needs.
    if (event->type() == QEvent::LayoutRequest) {
        const bool oneLine = OneLine();
        if (!oneLine_ || !oneLine) updateGeometry();
        oneLine_ = oneLine;
        return true;
    }
    return QWidget::event(event);
}

void SteadyLabel::changeEvent(QEvent* event) {
    // Another font or style: the line may be of another height.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QWidget::changeEvent(event);
}

void SteadyLabel::resizeEvent(QResizeEvent*) {
    label_->setGeometry(rect());
    oneLine_ = OneLine();
}
