// The window's own colours in the desktop's light or dark scheme. A table in
// windowlook.cpp holds the light look (bars, summary panel, coloured
// read-outs, tinted buttons), each colour once; in the dark scheme the
// surfaces take the palette's dark base and each coloured text a lighter
// shade of its hue that stays legible. A tinted button's text is whichever of
// the palette's button text, black and white reads best on the tint as the
// style draws it, in either scheme.
#pragma once

#include <QObject>
#include <QPalette>
#include <utility>
#include <vector>

class QWidget;

namespace app {

class WindowLook : public QObject {
  Q_OBJECT

 public:
  // Gives the window's controls their light colours and applies the
  // desktop's scheme at once; follows the desktop from then on.
  explicit WindowLook(QWidget* window);

  // Applies the desktop's scheme to the window now.
  void update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void scheduleUpdate();
  void applySurfaces(bool dark);
  void applyTexts(bool dark);

  QWidget* window_;
  // Every control the colour table names, with its light palette as the
  // control resolves it, parents before their children.
  std::vector<std::pair<QWidget*, QPalette>> light_;
  bool updatePending_ = false;
};

}  // namespace app
