#pragma once
// The library is built with hidden visibility; what crosses its interface carries KV_EXPORT.
#define KV_EXPORT __attribute__((visibility("default")))
