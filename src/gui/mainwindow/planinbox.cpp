#include "gui/mainwindow/planinbox.h"

#include <QLocalServer>
#include <QLocalSocket>

PlanInbox::PlanInbox(Apply apply, QObject* parent, const QString& name)
    : QObject(parent), apply_(std::move(apply)) {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(name)) {
    // A window that is open already keeps the results; only a socket left
    // behind by a program that ended is taken over.
    QLocalSocket probe;
    probe.connectToServer(name);
    if (!probe.waitForConnected(200)) {
      QLocalServer::removeServer(name);
      server_->listen(name);
    }
  }
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
    }
  });
}

bool PlanInbox::listening() const {
  return server_->isListening();
}

void PlanInbox::answer(QLocalSocket* socket) {
  if (!socket->canReadLine()) {
    // A line longer than any request is no request.
    if (socket->bytesAvailable() > 256) socket->abort();
    return;
  }
  const std::string line = socket->readLine(256).trimmed().toStdString();
  const auto amounts = zel::parseUseInPlan(line);
  const std::string reply =
      amounts ? apply_(*amounts) : std::string("refused: the request was not understood");
  socket->write(QByteArray::fromStdString(reply + "\n"));
  socket->flush();
  socket->disconnectFromServer();
}
