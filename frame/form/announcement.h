// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// What a click's handler wrote on its form, spoken by a screen reader the
// moment the handler ends, without the student moving the focus: the lines
// it printed into output areas and the boxes and labels whose text it
// changed. Message boxes and prompts speak for themselves.
class Announcement {
public:
    // Notes the form's texts before the handler runs.
    explicit Announcement(QWidget& form);
    // After the handler: speaks what changed, if anything did.
    void Speak();

private:
    struct ShownText {
        QPointer<QWidget> control;
        QString text;
    };
    QPointer<QWidget> form_;
    QList<ShownText> before_;
};

// Speaks a text at once, whatever has the focus, as a notification of the
// window that holds the widget.
void Announce(QWidget& window, const QString& text);
