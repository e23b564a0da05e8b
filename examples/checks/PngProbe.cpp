// Not an example: reads back the picture an example wrote, for its test.
//   png_probe FILE [X,Y ...]
// prints "size WxH" and then "X,Y #rrggbb" for each point asked.
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: png_probe FILE [X,Y ...]\n");
    return 2;
  }
  const QImage Image(QString::fromLocal8Bit(argv[1]));
  if (Image.isNull()) {
    std::fprintf(stderr, "png_probe: cannot read '%s'\n", argv[1]);
    return 1;
  }
  std::printf("size %dx%d\n", Image.width(), Image.height());
  for (int Index = 2; Index < argc; ++Index) {
    int X = 0, Y = 0;
    if (std::sscanf(argv[Index], "%d,%d", &X, &Y) != 2 || !Image.valid(X, Y)) {
      std::fprintf(stderr, "png_probe: '%s' is not a point of the picture\n", argv[Index]);
      return 1;
    }
    std::printf("%d,%d %s\n", X, Y, qPrintable(Image.pixelColor(X, Y).name()));
  }
  return 0;
}
