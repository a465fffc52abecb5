#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "support/Wait.h"

#include <map>
#include <memory>

class QTcpServer;
class QTcpSocket;

namespace strakel::test {

// A self-signed certificate for 127.0.0.1, valid 2000-2100, for the TLS
// server; a test that uses it trusts it as its own authority.
extern const char kTlsCertificate[];

// Runs the event loop for `ms` milliseconds.
void spin(int ms);

// A small HTTP/1.1 server on 127.0.0.1 serving fixed answers by path. It runs
// on the test's thread: whatever waits on it must run the event loop.
class LocalHttpServer {
public:
    enum class Mode { Normal, NoLength, Trickle };
    struct Answer {
        Answer(int status = 200, QByteArray body = {}, Mode mode = Mode::Normal, QByteArray contentType = "text/xml",
               QByteArray location = {})
            : status(status)
            , body(std::move(body))
            , mode(mode)
            , contentType(std::move(contentType))
            , location(std::move(location))
        {
        }
        int status;
        QByteArray body;
        Mode mode;
        QByteArray contentType;
        QByteArray location;
    };

    enum class Transport { Plain, Tls };

    explicit LocalHttpServer(Transport transport = Transport::Plain);
    ~LocalHttpServer();

    QString base() const;
    QUrl url(const QString& path) const { return QUrl(base() + path); }
    void set(const QString& path, Answer answer) { answers_[path] = std::move(answer); }
    void setXml(const QString& path, const QByteArray& body) { set(path, Answer{200, body}); }
    void setHtml(const QString& path, const QByteArray& body)
    {
        set(path, Answer{200, body, Mode::Normal, "text/html"});
    }
    int hits(const QString& path) const { return hits_.count(path) ? hits_.at(path) : 0; }

private:
    void serve(QTcpSocket* socket);
    static void answer(QTcpSocket* socket, const Answer& a);

    std::unique_ptr<QTcpServer> server_;
    QString scheme_ = QStringLiteral("http");
    std::map<QString, Answer> answers_;
    std::map<QString, int> hits_;
};

} // namespace strakel::test
