// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

// What a click's handler wrote on its form, spoken by a screen reader the
// moment the handler ends, without the student moving the focus: the lines
// it printed into output areas and every box and label it set, changed or
// not, in the form's order. Message boxes and prompts speak for themselves,
// with the lines printed before them.
class Announcement {
public:
    // Notes the form's texts before the handler runs.
    explicit Announcement(QWidget& form);
    ~Announcement();
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    // After the handler: speaks what it wrote, if anything.
    void Speak();

    // The lines printed since they were last spoken, which the message box or
    // prompt that the running handler opens speaks as its description, before
    // the handler ends; "" when there are none.
    static QString TakeLinesForDialog();

private:
    struct ShownText {
        QPointer<QWidget> control;
        QString text;
        bool modified;   // a box's own flag, which setting its text clears
        int timesSet;    // a Label's count of texts set
    };
    QPointer<QWidget> form_;
    QList<ShownText> before_;
    Announcement* outer_; // the announcement of a handler that this one runs within
};

// Speaks a text at once, whatever has the focus, as a notification of the
// window that holds the widget. RepeatKey speaks it again.
void Announce(QWidget& window, const QString& text);
// How many of a window's recent announcements keep their own text for a
// screen reader that comes to them late: half a minute at two a second.
inline constexpr int MostAnnouncementsKept = 60;

// The key that speaks the last announcement again, the same in every
// program: neither Orca's desktop layout nor Qt's widgets take F12.
inline constexpr Qt::Key RepeatKey = Qt::Key_F12;
// Makes RepeatKey work in every window of the application.
void ListenForRepeatKey();
// What a window says of RepeatKey: "F12 repite el último resultado."
QString RepeatKeyHint();
