/*
 * Draws the splash picture and the program icon in code and shows the picture in a frameless
 * window. picture() paints in layers from sky to frame, each covering the one before, and the
 * result is kept as an image that paintEvent copies to the screen. drawDrone is shared by the
 * picture and the icon, placed and sized by its arguments.
 */
#include "app/tform4.h"

#include "app/strings.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace skalorin::app {

// The picture is drawn once, here. It contains text, so a QGuiApplication must exist before the
// window is created.
TForm4::TForm4() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), picture_(picture()) {
  setObjectName(QStringLiteral("Form4"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFixedSize(PictureWidth, PictureHeight);
  // The window's centre is laid on the centre of the free screen area. For an area of 1920 x 1040
  // that is (959, 519) - (204, 145) = (755, 374). Without a screen the position is left to the
  // system.
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TForm4::paintEvent(QPaintEvent *) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

namespace {

// A stylised camera drone seen from above: four arms, rotor discs and a body with a camera.
void drawDrone(QPainter &p, const QPointF &centre, double scale) {
  // The painter's state is saved and restored, so the caller's pen, brush and coordinates survive.
  p.save();
  // Points below are given around (0, 0): they are turned first, then scaled, then moved to the
  // centre. Pen widths scale along with them.
  p.translate(centre);
  p.scale(scale, scale);
  p.rotate(-12);
  const QColor arm(235, 240, 245);
  p.setPen(QPen(arm, 7, Qt::SolidLine, Qt::RoundCap));
  // Arms come first, so that the see-through discs lie over them and the body hides where they
  // meet.
  const QPointF rotors[4] = {{-46, -34}, {46, -34}, {-46, 34}, {46, 34}};
  for (const QPointF &r : rotors)
    p.drawLine(QPointF(0, 0), r);
  for (const QPointF &r : rotors) {
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.setBrush(QColor(255, 255, 255, 45));
    p.drawEllipse(r, 25, 25);
    p.setBrush(arm);
    p.setPen(Qt::NoPen);
    p.drawEllipse(r, 5, 5);
  }
  QLinearGradient body(QPointF(-18, -20), QPointF(18, 20));
  body.setColorAt(0, QColor(250, 250, 252));
  body.setColorAt(1, QColor(170, 180, 195));
  p.setBrush(body);
  p.setPen(QPen(QColor(90, 100, 120), 1.2));
  p.drawRoundedRect(QRectF(-20, -15, 40, 30), 9, 9);
  p.setBrush(QColor(30, 35, 45));
  p.drawEllipse(QPointF(0, 19), 7, 7);
  p.setBrush(QColor(90, 160, 255));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(-2, 17.5), 2.2, 2.2);
  p.restore();
}

} // namespace

QImage TForm4::picture() {
  // A new QImage has undefined pixels; the sky fill below covers the full area.
  QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // Evening sky over a ground line.
  QLinearGradient sky(0, 0, 0, PictureHeight);
  // The middle colour lies at 0.62 * 292, about y = 181. At the ridge, near y = 238, the blend is
  // about halfway to the orange, whose full tone stays behind the hills.
  sky.setColorAt(0.0, QColor(18, 42, 86));
  sky.setColorAt(0.62, QColor(44, 110, 170));
  sky.setColorAt(1.0, QColor(235, 160, 90));
  p.fillRect(image.rect(), sky);
  QPainterPath hills;
  hills.moveTo(0, 250);
  hills.cubicTo(90, 220, 160, 262, 240, 238);
  hills.cubicTo(310, 218, 360, 245, PictureWidth, 230);
  // Runs down and along the lower edge, so that the fill reaches the bottom of the picture.
  hills.lineTo(PictureWidth, PictureHeight);
  hills.lineTo(0, PictureHeight);
  hills.closeSubpath();
  p.fillPath(hills, QColor(22, 40, 38));

  // The flight path: a dashed height profile climbing to the drone.
  QPainterPath track;
  track.moveTo(24, 246);
  track.cubicTo(80, 236, 110, 170, 170, 176);
  track.cubicTo(220, 181, 240, 120, 292, 108);
  p.setPen(QPen(QColor(255, 214, 90), 2.5, Qt::DashLine, Qt::RoundCap));
  // drawPath would also fill the open curve with a set brush.
  p.setBrush(Qt::NoBrush);
  p.drawPath(track);
  p.setBrush(QColor(255, 214, 90));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(24, 246), 4, 4);

  drawDrone(p, QPointF(318, 92), 0.9);

  // Name and version.
  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(44);
  title.setBold(true);
  p.setFont(title);
  // A translucent black copy, two pixels right and down, serves as the shadow and has to be drawn
  // before the white text.
  p.setPen(QColor(0, 0, 0, 90));
  p.drawText(QPointF(26, 62), APPNAME);
  p.setPen(Qt::white);
  p.drawText(QPointF(24, 60), APPNAME);
  QFont small(QStringLiteral("DejaVu Sans"));
  small.setPixelSize(14);
  p.setFont(small);
  p.setPen(QColor(220, 232, 245));
  p.drawText(QPointF(26, 84), QStringLiteral("FlightLog Analyse"));
  p.drawText(QPointF(26, 104), APPVERSION);

  p.setPen(QPen(QColor(255, 255, 255, 90), 1));
  // The yellow brush of the start dot is still set here and would fill the whole picture.
  p.setBrush(Qt::NoBrush);
  // The half-pixel offset centres the one-pixel pen on the outermost pixels, which keeps the
  // antialiased frame sharp.
  p.drawRect(QRectF(0.5, 0.5, PictureWidth - 1, PictureHeight - 1));
  p.end();
  return image;
}

QIcon TForm4::icon() {
  QIcon icon;
  for (int side : {16, 32, 64, 128}) {
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 80, 140));
    p.drawRoundedRect(QRectF(0, 0, side, side), side * 0.2, side * 0.2);
    // Scales with the icon: a side of 64 gives about 0.43, so one drawing serves the four sizes.
    drawDrone(p, QPointF(side / 2.0, side / 2.0), side / 150.0);
    // Painting ends before the pixmap is handed to the icon.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

} // namespace skalorin::app
