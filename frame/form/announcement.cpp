// SPDX-License-Identifier: MIT
#include "announcement.h"

#include "outputarea.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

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
        lower();
    }

    void Announce(const QString& text)
    {
        hide();
        setAccessibleName(text);
        show();
    }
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

// The first lines, how many follow, and the last line, which often holds
// the answer ("Mínima: 0,28").
QStringList Spoken(const OutputArea::NewLines& lines)
{
    QStringList spoken = lines.first;
    const int more = lines.count - int(lines.first.size());
    if (more == 2)
        spoken << QStringLiteral("y 1 línea más, la última:") << lines.last;
    else if (more > 2)
        spoken << QStringLiteral("y %1 líneas más, la última:").arg(more - 1) << lines.last;
    else if (more == 1)
        spoken << lines.last;
    return spoken;
}

} // namespace

Announcement::Announcement(QWidget& form) : form_(&form)
{
    for (QWidget* control : form.findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QLabel*>(control))
            before_.append({control, TextOf(*control)});
}

void Announcement::Speak()
{
    if (!form_)
        return;
    QStringList spoken;
    for (OutputArea* area : form_->findChildren<OutputArea*>())
        spoken << Spoken(area->TakeNewLines(MostLinesSpoken));
    QList<QWidget*> changed;
    for (const ShownText& shown : before_) {
        if (shown.control && shown.control->isVisible() && TextOf(*shown.control) != shown.text &&
            !TextOf(*shown.control).isEmpty())
            changed << shown.control;
    }
    for (QWidget* control : changed) {
        // A box is spoken with its label's caption: the label needs no word of its own.
        const auto* label = qobject_cast<QLabel*>(control);
        if (!label || !changed.contains(label->buddy()))
            spoken << Spoken(*control, TextOf(*control));
    }
    if (spoken.isEmpty())
        return;
    Announce(*form_, spoken.join(u'\n'));
}

void Announce(QWidget& window, const QString& text)
{
    static const bool factoryInstalled = (QAccessible::installFactory(AsNotification), true);
    Q_UNUSED(factoryInstalled);
    auto* announcer = window.findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!announcer)
        announcer = new Announcer(&window);
    announcer->Announce(text);
}

#include "announcement.moc"
