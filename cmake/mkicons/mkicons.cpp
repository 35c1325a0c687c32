// Build tool: renders the program's SVG icon as the PNG sizes of the hicolor
// icon theme, OUTDIR/NxN/apps/NAME.png, for desktops that show no SVG.
//
// usage: zel_mkicons SVG OUTDIR NAME SIZE...
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: zel_mkicons SVG OUTDIR NAME SIZE...\n");
    return 64;
  }
  // No display is needed; the icon's lettering still needs the fonts.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "zel_mkicons: %s is not a readable SVG\n", argv[1]);
    return 1;
  }
  const QString outDir = QString::fromLocal8Bit(argv[2]);
  const QString name = QString::fromLocal8Bit(argv[3]);
  for (int i = 4; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size <= 0) {
      std::fprintf(stderr, "zel_mkicons: bad size %s\n", argv[i]);
      return 64;
    }
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(size);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      svg.render(&painter);
    }
    if (!QDir().mkpath(dir) || !image.save(dir + "/" + name + ".png", "PNG")) {
      std::fprintf(stderr, "zel_mkicons: cannot write %s\n", qPrintable(dir));
      return 1;
    }
  }
  return 0;
}
