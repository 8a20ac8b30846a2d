#pragma once

// The tracker has one capture FIFO, and its record count belongs to whichever capture was armed
// last. Every window that arms a capture claims it here, so that a poller can tell whether the
// records the device counts are its own before it copies any.
class CaptureOwner
{
public:
    // `owner` has just armed the device's capture.
    static void claim(const void *owner);
    // `owner`'s capture has ended; nothing changes when another owner has armed one since.
    static void release(const void *owner);
    static bool owns(const void *owner);

private:
    CaptureOwner() = delete;
};
