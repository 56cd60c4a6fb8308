// One shape for every replaceable service and test seam: an object that
// installs a hook for its own lifetime and, when it goes out of scope, puts
// back the hook that was there before, so that no test can leave its hook
// to the next.
#pragma once

#include <utility>

// `Install` puts a hook in place and returns the one it replaced.
template<typename Hook, Hook (*Install)(Hook)>
class ScopedHook {
public:
    explicit ScopedHook(Hook hook)
        : m_previous(Install(std::move(hook)))
    {
    }
    ~ScopedHook() { Install(std::move(m_previous)); }

    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Hook m_previous;
};
