#pragma once

#include <linux/capability.h>
#include <initializer_list>
#include <sys/syscall.h>
#include <unistd.h>

// While it lives, the calling thread obeys file and folder permissions even when it runs as
// root: the capabilities that override them leave the thread's effective set. They stay
// permitted, so the destructor gives them back. For a user without them it changes nothing.
class FilePermissionsBindRoot {
public:
    FilePermissionsBindRoot()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct bound[2] = {saved_[0], saved_[1]};
        for (unsigned capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            bound[capability / 32].effective &= ~(1u << (capability % 32));
        active_ = ::syscall(SYS_capset, &header_, bound) == 0;
    }

    ~FilePermissionsBindRoot()
    {
        if (active_)
            ::syscall(SYS_capset, &header_, saved_);
    }

    FilePermissionsBindRoot(const FilePermissionsBindRoot&) = delete;
    FilePermissionsBindRoot& operator=(const FilePermissionsBindRoot&) = delete;

    // Whether the thread's rights were narrowed (false only where the system refused).
    bool active() const { return active_; }

private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool active_ = false;
};
