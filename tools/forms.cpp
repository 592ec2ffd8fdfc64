/*
 * ProgramWindows builds its static list on the first call and returns that same list afterwards.
 * Window pairs each form type with its program's name and folder.
 */
#include "forms.h"

#include "arraydrill/form1.h"
#include "cadenas/frmcadenas.h"
#include "checkedadder/frmsuma.h"
#include "promptadder/frm1.h"
#include "saludo/form1.h"
#include "suma/frmsuma.h"

namespace {

template <typename Form>
ProgramWindow Window(const char* program, const char* folder)
{
    // The lambda captures nothing, and each call allocates a new Form with new, handing the raw
    // pointer to the caller.
    return {QString::fromUtf8(program), QString::fromUtf8(folder), [] { return new Form; }};
}

} // namespace

const std::vector<ProgramWindow>& ProgramWindows()
{
    static const std::vector<ProgramWindow> windows = {
        Window<arraydrill::Form1>("ArrayDrill", "arraydrill"),
        Window<cadenas::frmCadenas>("Cadenas", "cadenas"),
        Window<suma::frmSuma>("Suma", "suma"),
        Window<checkedadder::frmSuma>("CheckedAdder", "checkedadder"),
        Window<promptadder::frm1>("PromptAdder", "promptadder"),
        Window<saludo::Form1>("Saludo", "saludo"),
    };
    return windows;
}
