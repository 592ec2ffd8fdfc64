// SPDX-License-Identifier: MIT
#include "watches.h"

#include <algorithm>

namespace launcher {

void Watches::Reported(StepStop& stop, const QString& frame, bool watching)
{
    QStringList changes;
    for (Watch& watch : watches_) {
        // Only watches of the reporting call's frame are touched; the same name in another call is
        // left alone.
        if (watch.frame != frame)
            continue;
        for (StepVariable& variable : stop.variables) {
            if (variable.name != watch.name)
                continue;
            variable.watched = true;
            // A change is reported only while watching, but the kept value is updated either way,
            // so the next comparison starts from what the table last showed.
            if (watching && variable.value != watch.value)
                changes << QStringLiteral("%1 pasa de %2 a %3.").arg(watch.name, watch.spoken, variable.Spoken());
            watch.value = variable.value;
            watch.spoken = variable.Spoken();
        }
    }
    // The sentences are joined by spaces, and the result is empty when nothing changed.
    stop.watchChange = changes.join(u' ');
    frame_ = frame;
    // Kept so that Add and the queries refer to the call and variables of this last stop.
    shown_ = stop.variables;
}

void Watches::Add(const QString& number, const QString& name)
{
    const StepVariable* variable = VariableNamed(shown_, name);
    // The starting value comes from the last reported stop, and is empty if the variable was not
    // shown there.
    watches_.append({number, name, frame_, variable ? variable->value : QString(), variable ? variable->Spoken() : QString()});
}

void Watches::Remove(const QString& number)
{
    // Every watch with that number goes.
    watches_.removeIf([&](const Watch& watch) { return watch.number == number; });
}

bool Watches::IsWatched(const QString& name) const
{
    return std::any_of(watches_.cbegin(), watches_.cend(),
                       [&](const Watch& watch) { return watch.frame == frame_ && watch.name == name; });
}

QString Watches::Number(const QString& name) const
{
    for (const Watch& watch : watches_)
        if (watch.frame == frame_ && watch.name == name)
            return watch.number;
    return {};
}

bool Watches::InLastCall() const
{
    return std::any_of(watches_.cbegin(), watches_.cend(), [&](const Watch& watch) { return watch.frame == frame_; });
}

} // namespace launcher
