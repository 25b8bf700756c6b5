#pragma once

#include <QtGlobal>

namespace scorewell::photolimits {

// What one photo may cost. A file is judged by what its header claims before
// anything is allocated for it, and a picture is decoded reduced to the size
// it is shown at, so its decoded picture never takes more than
// maxDecodedBytes however large the photo is.

// Files larger than this are not read: no photo needs it.
inline constexpr qint64 maxFileBytes = 256'000'000;

// The largest picture a photo may claim: 256 megapixels, above the 200 a
// phone's largest camera takes. Larger ones are refused with a message.
inline constexpr qint64 maxPixels = 256'000'000;

// The most a picture may hold undecoded (its scan lines as stored, PCX
// padding included): the colour bytes of the largest picture, 1024 MB.
inline constexpr qint64 maxStoredBytes = maxPixels * 4;

// The most one decoded picture takes in memory, at 4 bytes a pixel: 64 MB,
// 16 megapixels. A photo shown larger than this (the photo viewer's
// "100 %" of a 48-megapixel photo) is decoded reduced to fit it.
inline constexpr qint64 maxDecodedBytes = 64'000'000;
inline constexpr qint64 maxDecodedPixels = maxDecodedBytes / 4;

} // namespace scorewell::photolimits
