// The start-up, the same on every window system once the layer has its
// window system ready (RunInWindowSystem).
#include "platform/core/message_box.h"
#include "platform/window/resource_module.h"
#include "platform/window/win_app.h"
#include "platform/window/window_system_start.h"

int AfxWinMain(int argc, char** argv, const ResourceModule& resources)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    return RunInWindowSystem(argc, argv, [&](MessageBoxService& boxes) {
        ScopedMessageBoxService installedBoxes(&boxes);
        ScopedResourceModule installedResources(&resources);
        return RunApplication(*app, argc, argv);
    });
}
