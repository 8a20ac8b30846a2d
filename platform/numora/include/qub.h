/* The numerical host's plug-in interface.
 *
 * Our stand-in of the host's library "libqub": the entry point every plug-in
 * exports, and the lock with which a plug-in keeps the host from unloading it.
 * The lock is a counter; test hosts read it back with qubLockCount.
 */
#ifndef NUMORA_QUB_H
#define NUMORA_QUB_H

#include "qa.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Exported by each plug-in and called by the host with the caller's arguments
 * (prhs, nrhs of them) and room for its answers (plhs, at least one slot, each
 * NULL on entry). The answers belong to the host afterwards. */
typedef void (*qubFunctionType)(int nlhs, qaArray* plhs[], int nrhs, const qaArray* prhs[]);
NUMORA_API void qubFunction(int nlhs, qaArray* plhs[], int nrhs, const qaArray* prhs[]);

/* While locked the host does not unload the plug-in. Each qubUnlock undoes one qubLock. */
NUMORA_API void qubLock(void);
NUMORA_API void qubUnlock(void);

/* Read-back for test hosts: locks taken minus locks released. */
NUMORA_API int qubLockCount(void);

#ifdef __cplusplus
}
#endif

#endif
