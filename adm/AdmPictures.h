#pragma once

// The pictures of the ADM calibration pages: the frame of every page, and the watermarks that
// tell the user on the measuring pages what to do next.
namespace AdmPictures {

constexpr const char *watermark = ":/rsc/image/watermark1.png";
constexpr const char *logo = ":/rsc/image/logo.png";
constexpr const char *banner = ":/rsc/image/banner.png";
constexpr const char *intensityWarning = ":/rsc/image/Intensity_Warning.PNG";
constexpr const char *linearityIntensityWarning = ":/rsc/image/ADMLin_Intensity_Warning.PNG";
constexpr const char *takePoint = ":/rsc/image/ADMTakePoint.PNG";
constexpr const char *targetWait = ":/rsc/image/ADMTargetWait.PNG";
constexpr const char *nextPosition = ":/rsc/image/ADMNextPos.PNG";

} // namespace AdmPictures
