#pragma once

// The library is built with hidden visibility; what carries this mark is its interface.
#define ORVINTERFACE_EXPORT __attribute__((visibility("default")))
