#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <vector>

#include "ui/art/dieface.h"
#include "ui/art/diesize.h"

namespace korvex::bench {

// A plain main window with the game's menus and client size: five pictures,
// a counter and a Roll button that shows new faces.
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
    });
  }
  QPushButton* roll = nullptr;

 private:
  std::vector<QMenu*> menus_;
  std::vector<QPixmap> faces_;
  std::vector<QLabel*> dice_;
  QLabel* counter_ = nullptr;
  std::size_t rolls_ = 0;
};

}  // namespace korvex::bench
