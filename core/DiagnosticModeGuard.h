#pragma once

class CORVDevice;

// Keeps the tracker's diagnostic mode on while any live view holds a guard on the device:
// the first guard switches it on, the last one to go switches it off. Several views may be open
// at once (the live sensor view and its capture dialog, the alignment views); closing one must
// not end the mode under the others. GUI thread only.
class DiagnosticModeGuard
{
public:
    explicit DiagnosticModeGuard(CORVDevice *device);
    ~DiagnosticModeGuard();
    DiagnosticModeGuard(const DiagnosticModeGuard &) = delete;
    DiagnosticModeGuard &operator=(const DiagnosticModeGuard &) = delete;

    // Gives up this guard's hold early (a view that is closed but not yet destroyed); the
    // destructor then does nothing more. Safe to call twice.
    void release();
    bool holds() const { return m_holds; }

    // Guards now held on the device.
    static int holders(CORVDevice *device);

private:
    CORVDevice *m_device;
    bool m_holds = false;
};
