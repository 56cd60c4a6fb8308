// The resources of the running program: dialog templates, strings and
// icons, looked up by id. The program hands its module to the start-up;
// tests install one of their own, for instance to replace a string.
#pragma once

#include "platform/core/cstring.h"
#include "platform/core/scoped_hook.h"
#include "platform/window/dialog_template.h"

// One image of an icon: XPM text, at most 16 colours plus "None" for the
// transparent pixels.
struct XpmImage {
    int width;
    int height;
    const char* const* xpm;
};

struct IconResource {
    std::vector<XpmImage> images;
};

// What the help engine shows for the program: a window caption and the
// text, in Markdown.
struct HelpResource {
    const char* caption;
    const char* markdown;
};

class ResourceModule {
public:
    virtual ~ResourceModule() = default;
    // nullptr when the module has no such resource.
    virtual const DialogTemplate* FindDialog(UINT id) const = 0;
    virtual const CString* FindString(UINT id) const = 0;
    virtual const IconResource* FindIcon(UINT id) const = 0;
    // The program's help; a module without help has none.
    virtual const HelpResource* FindHelp() const { return nullptr; }
};

// Installs the module resources are looked up in; returns the one before.
const ResourceModule* SetResourceModule(const ResourceModule* module);
using ScopedResourceModule = ScopedHook<const ResourceModule*, SetResourceModule>;
const ResourceModule* GetResourceModule();

// The dialog template `id` of the installed module; nullptr when there is
// none.
const DialogTemplate* FindDialogTemplate(UINT id);

// The string `id` of the installed module; empty when there is none.
CString LoadResourceString(UINT id);
