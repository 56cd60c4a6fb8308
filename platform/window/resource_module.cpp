/*
 * Keeps the installed resource module in one function-local static and sends every lookup through
 * it; with none installed, the lookups give nullptr or an empty string.
 */
#include "platform/window/resource_module.h"

namespace {

const ResourceModule*& Current()
{
    static const ResourceModule* module = nullptr;
    return module;
}

} // namespace

const ResourceModule* SetResourceModule(const ResourceModule* module)
{
    // The previous module is returned so a scoped hook can put it back.
    const ResourceModule* previous = Current();
    Current() = module;
    return previous;
}

const ResourceModule* GetResourceModule() { return Current(); }

const DialogTemplate* FindDialogTemplate(UINT id) { return Current() ? Current()->FindDialog(id) : nullptr; }

CString LoadResourceString(UINT id)
{
    const CString* text = Current() ? Current()->FindString(id) : nullptr;
    return text ? *text : CString();
}
