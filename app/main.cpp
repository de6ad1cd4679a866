// Rumbora: guidance for secondary-school pupils choosing their studies.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The start-up sequence takes over here as the windows are built; until
  // then the program opens its bare main window.
  QLabel window(QStringLiteral("Rumbora 2022/23"));
  window.setWindowTitle(QStringLiteral("Rumbora"));
  window.setAlignment(Qt::AlignCenter);
  window.resize(1024, 720);
  window.show();
  return app.exec();
}
