#pragma once

#include <array>
#include <functional>
#include <memory>

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/SaveShareRules.h"
#include "platform/Status.h"

namespace strakel {

// The share positions, in the order of the share menu's tags 0..5.
enum class ShareServiceName {
    SocialPost1,
    SocialPost2,
    ComposeEmail,
    ComposeMessage,
    AddToPictures,
    NearbyDevice,
};

struct ShareResult {
    Status status; // why it failed, or a note of what the user should know (where the copy went)
    QString path;  // the file written for the service, when there is one

    explicit operator bool() const { return status.ok(); }
};

// One way of handing images to the desktop. A service runs its own
// interface (a mail composer, a file manager); errors inside it are its own.
class SharingService {
public:
    virtual ~SharingService() = default;
    virtual QString title() const = 0;
    // Whether the service takes these items; with none, whether it can work at all.
    virtual bool canPerformWithItems(const QList<QImage>& items) const = 0;
    virtual ShareResult performWithItems(const QList<QImage>& items) = 0;
    // A name for what a service keeps as a file ("coffee-drawing"), from the
    // photo; services that keep no file of their own ignore it.
    virtual void setSuggestedName(const QString& baseName) { (void)baseName; }
};
using SharingServicePtr = std::shared_ptr<SharingService>;

// Starts a program detached with an argument list (never through a shell);
// true when it started.
using ProcessLauncher = std::function<bool(const QString& program, const QStringList& arguments)>;
ProcessLauncher detachedProcessLauncher();
// A launcher that watches what it starts: false when the program cannot be
// started, and `failed` (on the main thread, with the program and the
// reason as a sentence) when it ends with a failure status, as the desktop's helpers do
// when no program is there to open a page or compose a mail. The processes
// belong to `owner`.
ProcessLauncher watchedProcessLauncher(QObject* owner,
                                       std::function<void(const QString& program, const QString& reason)> failed);
// Whether a desktop helper (xdg-open, xdg-email) did its work, from its
// exit status, and why not.
Status desktopHelperStatus(const QString& program, int exitStatus);

// Writes `image` as PNG, without metadata, to a new file readable only by the
// user (0600) in `folder`, which is made private (0700) when needed. Files
// there older than a day are removed first: a mail composer may read its
// attachment only when the message is sent, long after the share and
// possibly after this program has quit, so the copy outlives the process.
ShareResult writeSharedImageCopy(const QImage& image, const QString& folder);
// The folder for those copies, in the user's cache folder.
QString sharedImageFolder();

// Position 2: the desktop's e-mail composer with the image attached
// (`xdg-email --attach FILE`).
class EmailSharingService : public SharingService {
public:
    EmailSharingService(QString program, ProcessLauncher launcher, QString attachmentFolder);
    QString title() const override;
    bool canPerformWithItems(const QList<QImage>& items) const override;
    ShareResult performWithItems(const QList<QImage>& items) override;

private:
    QString program_;
    ProcessLauncher launcher_;
    QString attachmentFolder_;
};

// Position 4: a copy in the user's Pictures folder under a name no other file has.
class PicturesSharingService : public SharingService {
public:
    explicit PicturesSharingService(QString folder);
    QString title() const override;
    bool canPerformWithItems(const QList<QImage>& items) const override;
    ShareResult performWithItems(const QList<QImage>& items) override;
    // "<name>.png", or "<name>-2.png" and on when taken; without a name, the date and time.
    void setSuggestedName(const QString& baseName) override { baseName_ = baseName; }

private:
    QString folder_;
    QString baseName_;
};

// The six share positions. Each position has a lookup that runs on every
// use, so a composer installed or a Pictures folder made while the program
// runs is found without a restart.
class SharingServiceRegistry {
public:
    using Lookup = std::function<SharingServicePtr()>;

    // The desktop's providers: e-mail where xdg-email is on PATH, Pictures
    // where the desktop names a Pictures folder; the other positions empty.
    SharingServiceRegistry();

    // Replaces the lookup of one position; an empty lookup leaves it empty.
    void setLookup(ShareServiceName name, Lookup lookup);

    SharingServicePtr sharingServiceNamed(ShareServiceName name) const;
    // The six services in their positions, null where none is offered.
    std::array<SharingServicePtr, kSharePositionCount> shareServices() const;
    // Whether `position` holds a service that can perform with no items.
    bool canPerform(int position) const;

    // The menu label of a position.
    static QString label(ShareServiceName name);
    // Why a position offers nothing on this desktop, as a sentence for its tooltip.
    static QString unavailableReason(ShareServiceName name);

private:
    std::array<Lookup, kSharePositionCount> lookups_;
};

// The lookups the desktop registry uses, for callers that build their own.
SharingServicePtr findEmailService(const ProcessLauncher& launcher = detachedProcessLauncher());
SharingServicePtr findPicturesService();

} // namespace strakel
