#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "ui/art/dieface.h"
#include "ui/art/diesize.h"
#include "ui/art/tumbleframes.h"

namespace korvex::bench {

// A plain main window with the game's menus and client size: five pictures,
// a counter and a Roll button that shows new faces, and a tumbling die that
// crosses the empty foot of the window as the game's does, when asked to.
// It uses no code of the game's but its pictures, so that a program of it
// alone links no more than stock Qt widgets.
class BareWindow : public QMainWindow {
 public:
  BareWindow() {
    for (const char* title : {"&File", "&Options", "&Help"}) menus_.push_back(menuBar()->addMenu(tr(title)));
    menus_[0]->addAction(tr("&New Game"), QKeySequence(Qt::CTRL | Qt::Key_N));
    menus_[0]->addAction(tr("&High Score"), QKeySequence(Qt::CTRL | Qt::Key_H));
    menus_[0]->addAction(tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X));
    menus_[1]->addAction(tr("Sound"))->setCheckable(true);
    menus_[1]->addAction(tr("Animation"))->setCheckable(true);
    menus_[2]->addAction(tr("&Contents"));
    menus_[2]->addAction(tr("Context &Sensitive Help"));
    auto* client = new QWidget(this);
    client->setFixedSize(484, 382);
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);
    setCentralWidget(client);
    // The faces are drawn once, outside what any iteration times.
    static const std::vector<QPixmap> faces = [] {
      std::vector<QPixmap> drawn;
      for (int face = 1; face <= 6; ++face) drawn.push_back(QPixmap::fromImage(drawDieFace(face)));
      return drawn;
    }();
    faces_ = faces;
    for (int i = 0; i < 5; ++i) {
      auto* die = new QLabel(client);
      die->setGeometry(8 + 96 * i, 8, kDieWidth, kDieHeight);
      die->setPixmap(faces_[static_cast<std::size_t>(i)]);
      dice_.push_back(die);
    }
    counter_ = new QLabel(QStringLiteral("0"), client);
    counter_->setGeometry(8, 224, 17, 17);
    roll = new QPushButton(tr("Roll"), client);
    roll->setGeometry(8, 144, 97, 49);
    connect(roll, &QPushButton::clicked, this, [this] {
      ++rolls_;
      for (std::size_t i = 0; i < dice_.size(); ++i) dice_[i]->setPixmap(faces_[(i + rolls_) % faces_.size()]);
      counter_->setText(QString::number(rolls_ % 3 + 1));
      // Every roll turns the first `recolour` captions the other way.
      for (std::size_t i = 0; i < std::min(recolour, captions_.size()); ++i) {
        QPalette colours = captions_[i]->palette();
        colours.setColor(QPalette::WindowText, rolls_ % 2 == 0 ? Qt::black : Qt::blue);
        captions_[i]->setPalette(colours);
      }
      if (animated_) timer->start();
    });
    static const std::vector<QPixmap> tumbling = [] {
      std::vector<QPixmap> drawn;
      for (int frame = 1; frame <= 4; ++frame) drawn.push_back(QPixmap::fromImage(drawTumbleFrame(frame)));
      return drawn;
    }();
    tumbling_ = tumbling;
    sprite_ = new QLabel(client);
    sprite_->setGeometry(-64, 296, kDieWidth, kDieHeight);
    timer = new QTimer(this);
    timer->setInterval(25);
    connect(timer, &QTimer::timeout, this, [this] {
      if (sprite_->x() < 478) {
        sprite_->move(sprite_->x() + 10, sprite_->y());
        sprite_->setPixmap(tumbling_[++frame_ % tumbling_.size()]);
        sprite_->show();
        return;
      }
      timer->stop();
      sprite_->hide();
      sprite_->move(-64, sprite_->y());
    });
  }
  void setAnimated(bool animated) { animated_ = animated; }
  QPushButton* roll = nullptr;
  QTimer* timer = nullptr;
  std::size_t recolour = 0;

 protected:
  // Recoloured by a roll, the first `recolour` of them.
  std::vector<QLabel*> captions_;

 private:
  std::vector<QMenu*> menus_;
  std::vector<QPixmap> faces_;
  std::vector<QLabel*> dice_;
  QLabel* counter_ = nullptr;
  std::size_t rolls_ = 0;
  std::vector<QPixmap> tumbling_;
  QLabel* sprite_ = nullptr;
  std::size_t frame_ = 0;
  bool animated_ = false;
};

}  // namespace korvex::bench
