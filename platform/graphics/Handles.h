#pragma once

namespace zorv {

// Opaque handles of the framework's windowing and drawing objects. Each points to a structure
// that only the framework's sources define, so code outside platform/ can hold and pass them
// but never look inside.

// A window, made and driven through the window layer (platform/windows).
using HWND = struct TWindowHandle*;
// A device context: what drawing calls draw on, with its current font, colours and brush.
using HDC = struct TDeviceContext*;
// The pixels of a bitmap.
using HBITMAP = struct TBitmapHandle*;
// A native image list: images of one size with their transparency.
using HIMAGELIST = struct TImageListHandle*;

}  // namespace zorv
