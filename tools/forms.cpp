#include "forms.h"

#include "arraydrill/form1.h"

namespace {

template <typename Form>
ProgramWindow Window(const char* program, const char* folder)
{
    return {QString::fromUtf8(program), QString::fromUtf8(folder), [] { return new Form; }};
}

} // namespace

const std::vector<ProgramWindow>& ProgramWindows()
{
    static const std::vector<ProgramWindow> windows = {
        Window<arraydrill::Form1>("ArrayDrill", "arraydrill"),
    };
    return windows;
}
