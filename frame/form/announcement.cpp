// SPDX-License-Identifier: MIT
#include "announcement.h"

#include "label.h"
#include "outputarea.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace {

constexpr int MostLinesSpoken = 20;
constexpr int MostCharactersSpoken = 300;

// The one element screen readers speak at once whatever has the focus: a
// notification that appears. It draws nothing; its accessible name is the
// announcement.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* form) : QWidget(form)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
    }

    void Announce(const QString& text)
    {
        setAccessibleName(text);
        set_.start();
        show();
        raise(); // last among its siblings: the next to be reused is first
    }

    // Whether it still keeps its text for a screen reader that has not yet
    // come to its event.
    bool Keeping() const { return set_.isValid() && set_.elapsed() < KeepingMs; }

private:
    // A screen reader held up for seconds (asking a program that a debugger
    // has paused, until each question's time is up) comes to the events it
    // was given in their order afterwards: each announcement's text waits
    // for it, however many came in the meantime.
    static constexpr int KeepingMs = 30000;
    QElapsedTimer set_;
};

QAccessibleInterface* AsNotification(const QString& className, QObject* object)
{
    if (className != QLatin1String("Announcer"))
        return nullptr;
    return new QAccessibleWidget(qobject_cast<Announcer*>(object), QAccessible::Notification);
}

QString TextOf(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return box->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

QString Shortened(const QString& text)
{
    return text.size() <= MostCharactersSpoken ? text : text.left(MostCharactersSpoken) + u'…';
}

// "Resultado: 12" for a box, named as the screen reader names it; a label's
// text is its own name.
QString Spoken(QWidget& control, const QString& text)
{
    if (qobject_cast<QLabel*>(&control))
        return Shortened(text);
    QString name = QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name);
    if (!name.isEmpty() && !name.endsWith(u':'))
        name += u':';
    return (name + u' ' + Shortened(text)).trimmed();
}

// The first lines, then how many follow them and the last of those, which
// often holds the answer ("Mínima: 0,28").
QStringList Spoken(const OutputArea::NewLines& lines)
{
    QStringList spoken = lines.first;
    const int more = lines.count - int(lines.first.size());
    if (more == 1)
        spoken << QStringLiteral("y 1 línea más; la última: %1").arg(lines.last);
    else if (more > 1)
        spoken << QStringLiteral("y %1 líneas más; la última: %2").arg(more).arg(lines.last);
    return spoken;
}

QString SpokenLines(QWidget& form)
{
    QStringList spoken;
    for (OutputArea* area : form.findChildren<OutputArea*>())
        spoken << Spoken(area->TakeNewLines(MostLinesSpoken));
    return spoken.join(u'\n');
}

// The announcement of the handler that runs now, if one does.
Announcement* running = nullptr;

// What RepeatKey speaks again, and the window whose notification spoke it.
struct LastAnnouncement {
    QPointer<QWidget> window;
    QString text;
};
LastAnnouncement last;

class RepeatKeyFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != RepeatKey || key->modifiers() != Qt::NoModifier)
            return false;
        if (last.window)
            Announce(*last.window, last.text);
        return true;
    }
};

// Whether the handler set the control's text, to the same text or another.
bool WasSet(const QWidget& control, const QString& textBefore, int timesSetBefore)
{
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return !box->isModified() || box->text() != textBefore;
    if (const auto* label = qobject_cast<const Label*>(&control))
        return label->TimesSet() != timesSetBefore;
    return TextOf(control) != textBefore;
}

} // namespace

Announcement::Announcement(QWidget& form) : form_(&form), outer_(std::exchange(running, this))
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            before_.append({box, box->text(), box->isModified(), 0});
            box->setModified(true);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            const auto* counting = qobject_cast<Label*>(label);
            before_.append({label, label->text(), false, counting ? counting->TimesSet() : 0});
        }
    }
}

Announcement::~Announcement()
{
    running = outer_;
    for (const ShownText& shown : before_)
        if (auto* box = qobject_cast<QLineEdit*>(shown.control); box && box->isModified())
            box->setModified(shown.modified);
}

void Announcement::Speak()
{
    if (!form_)
        return;
    QStringList spoken;
    if (const QString lines = SpokenLines(*form_); !lines.isEmpty())
        spoken << lines;
    QList<QWidget*> set;
    for (const ShownText& shown : before_) {
        if (shown.control && shown.control->isVisible() && WasSet(*shown.control, shown.text, shown.timesSet) &&
            !TextOf(*shown.control).isEmpty())
            set << shown.control;
    }
    for (QWidget* control : set) {
        // A box is spoken with its label's caption: the label needs no word of its own.
        const auto* label = qobject_cast<QLabel*>(control);
        if (!label || !set.contains(label->buddy()))
            spoken << Spoken(*control, TextOf(*control));
    }
    if (spoken.isEmpty())
        return;
    Announce(*form_, spoken.join(u'\n'));
}

QString Announcement::TakeLinesForDialog()
{
    if (!running || !running->form_)
        return {};
    const QString lines = SpokenLines(*running->form_);
    if (!lines.isEmpty())
        last = {running->form_, lines};
    return lines;
}

void Announce(QWidget& window, const QString& text)
{
    static const bool factoryInstalled = (QAccessible::installFactory(AsNotification), true);
    Q_UNUSED(factoryInstalled);
    // Each announcement is a notification of its own, in turn. A screen
    // reader reads a notification's text when it comes to its event, which
    // may be after a newer one has shown: a notification renamed would say
    // the newer text twice, or be passed over as a repeat of it, and the
    // older one would never be heard.
    // A key held down or a fast loop would pile them up without end: past
    // MostAnnouncementsKept the oldest is reused, kept or not.
    const QList<Announcer*> turns = window.findChildren<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    for (Announcer* announcer : turns)
        announcer->hide();
    const bool oldestFree = !turns.isEmpty() && (!turns.first()->Keeping() || turns.size() >= MostAnnouncementsKept);
    Announcer* next = oldestFree ? turns.first() : new Announcer(&window);
    next->Announce(text);
    last = {&window, text};
}

void ListenForRepeatKey()
{
    QCoreApplication::instance()->installEventFilter(new RepeatKeyFilter(QCoreApplication::instance()));
}

QString RepeatKeyHint()
{
    return QStringLiteral("%1 repite el último resultado.").arg(QKeySequence(RepeatKey).toString());
}

#include "announcement.moc"
