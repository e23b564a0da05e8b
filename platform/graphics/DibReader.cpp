#include "platform/graphics/DibReader.h"

namespace zorv {

namespace {

constexpr size_t FileHeaderSize = 14;
constexpr size_t InfoHeaderSize = 40;
constexpr uint32_t BI_RGB = 0;

[[noreturn]] void Invalid() {
  throw EInvalidGraphic("Bitmap image is not valid");
}

// Little-endian reads that fail for data cut short.
class TByteReader {
 public:
  explicit TByteReader(std::span<const uint8_t> Bytes) : FBytes(Bytes) {}

  uint8_t U8(size_t Offset) const {
    if (Offset >= FBytes.size())
      Invalid();
    return FBytes[Offset];
  }
  uint16_t U16(size_t Offset) const {
    return static_cast<uint16_t>(U8(Offset) | (U8(Offset + 1) << 8));
  }
  uint32_t U32(size_t Offset) const { return U16(Offset) | (uint32_t{U16(Offset + 2)} << 16); }

 private:
  std::span<const uint8_t> FBytes;
};

// The layout of a bitmap, read from its headers.
struct TDibLayout {
  int32_t Width = 0;
  int32_t Height = 0;  // negative for rows stored top-down
  uint16_t BitCount = 0;
  size_t PaletteOffset = 0;
  uint32_t PaletteSize = 0;
  size_t PixelOffset = 0;
};

TDibLayout ReadLayout(const TByteReader& Reader, bool HasFileHeader) {
  const size_t Info = HasFileHeader ? FileHeaderSize : 0;
  TDibLayout Layout;
  const uint32_t HeaderSize = Reader.U32(Info);
  Layout.Width = static_cast<int32_t>(Reader.U32(Info + 4));
  Layout.Height = static_cast<int32_t>(Reader.U32(Info + 8));
  const uint16_t Planes = Reader.U16(Info + 12);
  Layout.BitCount = Reader.U16(Info + 14);
  const uint32_t Compression = Reader.U32(Info + 16);
  const uint32_t ColorsUsed = Reader.U32(Info + 32);
  const bool Paletted = Layout.BitCount == 1 || Layout.BitCount == 4 || Layout.BitCount == 8;
  if (HeaderSize < InfoHeaderSize || Layout.Width <= 0 || Layout.Height == 0 ||
      Layout.Height == INT32_MIN || Planes != 1 || Compression != BI_RGB ||
      (!Paletted && Layout.BitCount != 24 && Layout.BitCount != 32))
    Invalid();
  if (Paletted)
    Layout.PaletteSize = ColorsUsed ? ColorsUsed : 1u << Layout.BitCount;
  if (Layout.PaletteSize > 256)
    Invalid();
  Layout.PaletteOffset = Info + HeaderSize;
  // A file says where its rows start; a resource has them right after the palette.
  Layout.PixelOffset =
      HasFileHeader ? Reader.U32(10) : Layout.PaletteOffset + size_t{Layout.PaletteSize} * 4;
  return Layout;
}

// The colour of pixel X of the row that starts at Row.
TColorRef PixelColor(const TByteReader& Reader, const TDibLayout& Layout, size_t Row, int32_t X) {
  const auto Column = static_cast<size_t>(X);
  if (Layout.BitCount >= 24) {
    const size_t Pixel = Row + Column * (Layout.BitCount / 8);
    return RGB(Reader.U8(Pixel + 2), Reader.U8(Pixel + 1), Reader.U8(Pixel));
  }
  // Paletted pixels are packed from the high bits of each byte down.
  const size_t Bit = Column * Layout.BitCount;
  const unsigned Shift = 8 - Layout.BitCount - Bit % 8;
  const uint32_t Index = (Reader.U8(Row + Bit / 8) >> Shift) & ((1u << Layout.BitCount) - 1);
  if (Index >= Layout.PaletteSize)
    Invalid();
  const size_t Entry = Layout.PaletteOffset + size_t{Index} * 4;
  return RGB(Reader.U8(Entry + 2), Reader.U8(Entry + 1), Reader.U8(Entry));
}

}  // namespace

TDibImage ReadDib(std::span<const uint8_t> Bytes) {
  const TByteReader Reader(Bytes);
  const bool HasFileHeader = Bytes.size() >= 2 && Bytes[0] == 'B' && Bytes[1] == 'M';
  const TDibLayout Layout = ReadLayout(Reader, HasFileHeader);
  const int32_t Height = Layout.Height < 0 ? -Layout.Height : Layout.Height;
  // Rows are padded to whole 32-bit words.
  const size_t Stride =
      (size_t{static_cast<uint32_t>(Layout.Width)} * Layout.BitCount + 31) / 32 * 4;
  // All rows must be there before anything is allocated for the pixels.
  const size_t Available =
      Layout.PixelOffset <= Bytes.size() ? Bytes.size() - Layout.PixelOffset : 0;
  if (Stride > Available / static_cast<size_t>(Height))
    Invalid();
  TDibImage Image{Layout.Width, Height, {}};
  Image.Pixels.reserve(static_cast<size_t>(Layout.Width) * static_cast<size_t>(Height));
  for (int32_t Y = 0; Y < Height; ++Y) {
    const int32_t StoredRow = Layout.Height < 0 ? Y : Height - 1 - Y;
    const size_t Row = Layout.PixelOffset + Stride * static_cast<size_t>(StoredRow);
    for (int32_t X = 0; X < Layout.Width; ++X)
      Image.Pixels.push_back(PixelColor(Reader, Layout, Row, X));
  }
  return Image;
}

}  // namespace zorv
