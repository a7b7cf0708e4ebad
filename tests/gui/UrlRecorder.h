#pragma once
// Stands in for the desktop's handler of file addresses, so no editor is ever started.

#include <QList>
#include <QObject>
#include <QUrl>

class UrlRecorder : public QObject {
  Q_OBJECT
public Q_SLOTS:
  void open(const QUrl& url) { opened << url; }

public:
  QList<QUrl> opened;
};
