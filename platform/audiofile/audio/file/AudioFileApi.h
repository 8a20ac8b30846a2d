#pragma once

// Classes of the audio-file plug-in manager are used across shared objects
// (their type information must be one, for exceptions to be caught), so they stay
// visible also to code built with hidden visibility.
#define AUDIOFILE_API __attribute__((visibility("default")))
