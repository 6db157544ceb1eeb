#pragma once

// A service that a higher layer (a window, a dock, a test) installs, with the neutral answers of
// the service's own base class until one is installed. The installed object is not owned.
template <typename Service> class InstalledService
{
public:
    Service& get() { return m_installed ? *m_installed : m_neutral; }
    void install(Service* service) { m_installed = service; }
    bool isInstalled() const { return m_installed != nullptr; }

private:
    Service m_neutral;
    Service* m_installed = nullptr;
};
