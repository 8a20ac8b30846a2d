#pragma once

// Rewrites the file at path (in the encoding of the C runtime's file functions) with a keyed byte
// scrambling: any non-zero mode scrambles, mode 0 restores a scrambled file. The result replaces the
// file only when every read and write succeeded; otherwise the file is left as it was, no temporary
// file remains and the call returns false.
bool scrambleFile(const char *path, unsigned key, int mode);
