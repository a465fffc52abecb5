#include "support/LocalHttpServer.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace strakel::test {

namespace {

const char kTlsKey[] = "-----BEGIN PRIVATE KEY-----\n"
                       "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgbRsn/N0LnWqRU0DB\n"
                       "xMRpKb28GiuRcXfrpGznXaOobo+hRANCAAQfC0EdeYlsXRp11OYoex9pw3N8uwJs\n"
                       "n8dgEn6gJZNCRlk7jLSG6tg6fCri0C17OT6qpYuI3yQFpgA/Vk3JR5B1\n"
                       "-----END PRIVATE KEY-----\n";

} // namespace

const char kTlsCertificate[] = "-----BEGIN CERTIFICATE-----\n"
                               "MIIBXDCCAQKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w\n"
                               "LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM\n"
                               "CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABB8LQR15iWxdGnXU\n"
                               "5ih7H2nDc3y7Amyfx2ASfqAlk0JGWTuMtIbq2Dp8KuLQLXs5Pqqli4jfJAWmAD9W\n"
                               "TclHkHWjQzBBMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAdBgNV\n"
                               "HQ4EFgQU6GSaZsPO92wsi8G6qhxkJ+yUJ1kwCgYIKoZIzj0EAwIDSAAwRQIhAJeE\n"
                               "OKdrTx9o+21AJr7bm/gDeKKVD3O8POs8DTytCiU5AiAF+hZS6OCgByOBnv38ImjJ\n"
                               "hFyXpPzmnO0Azmppg+BEoQ==\n"
                               "-----END CERTIFICATE-----\n";

void spin(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

LocalHttpServer::LocalHttpServer(Transport transport)
{
    if (transport == Transport::Tls) {
        auto tls = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setPrivateKey(QSslKey(QByteArray(kTlsKey), QSsl::Ec));
        configuration.setLocalCertificate(QSslCertificate(QByteArray(kTlsCertificate)));
        tls->setSslConfiguration(configuration);
        server_ = std::move(tls);
        scheme_ = QStringLiteral("https");
    } else {
        server_ = std::make_unique<QTcpServer>();
    }
    EXPECT_TRUE(server_->listen(QHostAddress::LocalHost));
    QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
        while (QTcpSocket* socket = server_->nextPendingConnection())
            serve(socket);
    });
}

LocalHttpServer::~LocalHttpServer() = default;

QString LocalHttpServer::base() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(scheme_).arg(server_->serverPort());
}

void LocalHttpServer::serve(QTcpSocket* socket)
{
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
        *request += socket->readAll();
        if (!request->contains("\r\n\r\n") || request->isNull())
            return;
        const QList<QByteArray> line = request->left(request->indexOf("\r\n")).split(' ');
        *request = QByteArray(); // answered; later bytes are ignored
        const QString path = line.size() > 1 ? QString::fromLatin1(line[1]) : QString();
        ++hits_[path];
        const auto found = answers_.find(path);
        answer(socket, found != answers_.end() ? found->second : Answer{404, "<html><body>none</body></html>"});
    });
}

void LocalHttpServer::answer(QTcpSocket* socket, const Answer& a)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " Answer\r\nConnection: close\r\n";
    head += "Content-Type: " + a.contentType + "\r\n";
    if (!a.location.isEmpty())
        head += "Location: " + a.location + "\r\n";
    if (a.mode == Mode::Trickle) {
        // Promises a body and then sends one byte every 100 ms: never idle
        // long enough for an inactivity timeout. Gives up after 20 s.
        socket->write(head + "Content-Length: 100000\r\n\r\n<root>");
        auto* timer = new QTimer(socket);
        auto ticks = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, ticks] {
            if (++*ticks > 200 || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                socket->abort();
                return;
            }
            socket->write(" ");
        });
        timer->start(100);
        return;
    }
    if (a.mode == Mode::Normal)
        head += "Content-Length: " + QByteArray::number(a.body.size()) + "\r\n";
    socket->write(head + "\r\n" + a.body);
    socket->disconnectFromHost();
}

} // namespace strakel::test
