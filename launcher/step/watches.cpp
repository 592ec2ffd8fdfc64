// SPDX-License-Identifier: MIT
#include "watches.h"

#include <algorithm>

namespace launcher {

void Watches::Reported(StepStop& stop, const QString& frame, bool watching)
{
    QStringList changes;
    for (Watch& watch : watches_) {
        if (watch.frame != frame)
            continue;
        for (StepVariable& variable : stop.variables) {
            if (variable.name != watch.name)
                continue;
            variable.watched = true;
            if (watching && variable.value != watch.value)
                changes << QStringLiteral("%1 pasa de %2 a %3.").arg(watch.name, watch.value, variable.value);
            watch.value = variable.value;
        }
    }
    stop.watchChange = changes.join(u' ');
    frame_ = frame;
    shown_ = stop.variables;
}

void Watches::Add(const QString& number, const QString& name)
{
    const auto variable = std::find_if(shown_.cbegin(), shown_.cend(), [&](const StepVariable& v) { return v.name == name; });
    watches_.append({number, name, frame_, variable == shown_.cend() ? QString() : variable->value});
}

void Watches::Remove(const QString& number)
{
    watches_.removeIf([&](const Watch& watch) { return watch.number == number; });
}

bool Watches::IsWatched(const QString& name) const
{
    return std::any_of(watches_.cbegin(), watches_.cend(),
                       [&](const Watch& watch) { return watch.frame == frame_ && watch.name == name; });
}

bool Watches::InLastCall() const
{
    return std::any_of(watches_.cbegin(), watches_.cend(), [&](const Watch& watch) { return watch.frame == frame_; });
}

} // namespace launcher
