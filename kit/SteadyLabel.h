// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QWidget>

// A word-wrapped label for a text that changes many times a second, such as
// a running clock: a new text that fits on one line, as the text before it
// did, is only painted, where a label would lay the whole window out again.
class SteadyLabel : public QWidget {
    Q_OBJECT

  public:
    explicit SteadyLabel(QWidget* parent = nullptr);

    // The label inside, named and read as any label.
    QLabel* Label() const { return label_; }
    QString text() const { return label_->text(); }
    void setText(const QString& text);
    void clear() { setText(QString()); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The text surely fits on one line at the label's width.
    bool OneLine() const;

    QLabel* label_;
    bool oneLine_ = false;  // laid out for a text on one line
};
