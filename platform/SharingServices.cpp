/*
 * Hands an image to the desktop either as an e-mail attachment or as a file in the Pictures
 * folder. Both services write a plain PNG first and report through a ShareResult that carries the
 * path or a translated reason. A caller gets a service from the registry, which runs that
 * position's lookup, asks canPerformWithItems, then calls performWithItems. The e-mail path goes
 * on to a ProcessLauncher, which either forgets the started helper or watches it and reports how
 * it ended. A failed step removes the file it had created, so a path is returned only with
 * success.
 */
#include "platform/SharingServices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "platform/ImageWriter.h"

namespace strakel {

namespace {

constexpr qint64 kSharedCopyLifetimeSeconds = 24 * 60 * 60;

// Gives the free functions and all the classes here one translation context, SharingServices, so
// their texts are looked up together.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(SharingServices)
};

ShareResult failure(const QString& message) { return {Status::failure(message), {}}; }

// Services take one image at a time, as the share commands hand them.
bool takesItems(const QList<QImage>& items)
{
    // An empty list passes, because callers ask with no items whether a service can work at all;
    // performWithItems therefore checks for emptiness itself. One null image fails, and so do two
    // or more images.
    return items.size() <= 1 && (items.isEmpty() || !items.front().isNull());
}

SaveOptions plainPng()
{
    SaveOptions options;
    options.format = "png";
    options.keepMetadata = false; // a shared copy does not carry the photo's location and camera
    return options;
}

void removeExpiredCopies(const QString& folder)
{
    // The limit is compared strictly in UTC, so a clock change for summer time does not shift it:
    // a copy exactly 86400 seconds old stays, one a second older goes.
    const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-kSharedCopyLifetimeSeconds);
    // The pattern must match the name template in writeSharedImageCopy, or old copies would pile
    // up. Other files in the folder are left alone.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("drawing-*.png")}, QDir::Files);
    for (const QFileInfo& file : files) {
        if (file.lastModified().toUTC() < limit)
            QFile::remove(file.filePath());
    }
}

} // namespace

// The started program is independent of this process, so true means only that it started; its exit
// status is never seen here.
ProcessLauncher detachedProcessLauncher()
{
    return [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
}

// Turns an exit status into a sentence that names the helper without its folder:
// "/usr/bin/xdg-email" with status 3 gives "No program is installed to do it (xdg-email found
// none)." Statuses without a sentence of their own, such as 1, are reported by number.
Status desktopHelperStatus(const QString& program, int exitStatus)
{
    const QString name = QFileInfo(program).fileName();
    switch (exitStatus) {
    case 0: return {};
    case 2: return Status::failure(Text::tr("%1 found no such file or address.").arg(name));
    case 3: return Status::failure(Text::tr("No program is installed to do it (%1 found none).").arg(name));
    case 4: return Status::failure(Text::tr("The program %1 started could not do it.").arg(name));
    default: return Status::failure(Text::tr("%1 ended with status %2.").arg(name, QString::number(exitStatus)));
    }
}

ProcessLauncher watchedProcessLauncher(QObject* owner,
                                       std::function<void(const QString& program, const QString& reason)> failed)
{
    // The launcher may outlive the owner. The pointer then reads null and the process is made
    // without a parent, to be deleted by the finished handler or after a failed start.
    QPointer<QObject> guard(owner);
    return [guard, failed](const QString& program, const QStringList& arguments) {
        auto* process = new QProcess(guard.data());
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(
            process, &QProcess::finished, process, [process, program, failed](int code, QProcess::ExitStatus how) {
                // The exit code means something only after a normal exit, so a crash is told apart
                // before the code is read.
                const Status done = how == QProcess::CrashExit
                                        ? Status::failure(Text::tr("%1 stopped unexpectedly.").arg(program))
                                        : desktopHelperStatus(program, code);
                if (!done && failed)
                    failed(program, done.message());
                // The process is still emitting its signal here, so it is deleted later from the
                // event loop, not on the spot.
                process->deleteLater();
            });
        process->start(program, arguments);
        // Blocks the caller for up to five seconds. A program that fails to start emits no
        // finished signal, so the process must be deleted here.
        if (!process->waitForStarted(5000)) {
            delete process;
            return false;
        }
        return true;
    };
}

QString sharedImageFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/strakel/shared");
}

ShareResult writeSharedImageCopy(const QImage& image, const QString& folder)
{
    if (image.isNull())
        return failure(Text::tr("There is no image to share."));
    // The permissions are set on every call, so a folder that already existed with wider access is
    // narrowed too.
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return failure(Text::tr("The folder %1 cannot be prepared.").arg(folder));
    removeExpiredCopies(folder);

    // Opening creates the file under a unique name, with the X's replaced, so two shares at once
    // cannot pick the same one. Auto-removal is off because the file must outlast this object.
    QTemporaryFile reserved(folder + QStringLiteral("/drawing-XXXXXX.png"));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        return failure(Text::tr("No file can be created in %1: %2.").arg(folder, reserved.errorString()));
    // The real name is known only after open; before that fileName gives the template.
    const QString path = reserved.fileName();
    reserved.close();

    const Status saved = saveImageToPath(image, path, plainPng());
    // Set after the write, so the finished file ends with owner-only access whatever the writer
    // did to it.
    if (!saved || !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner)) {
        QFile::remove(path);
        return failure(saved ? Text::tr("The copy %1 cannot be made private.").arg(path) : saved.message());
    }
    return {Status(), path};
}

// ---- e-mail

EmailSharingService::EmailSharingService(QString program, ProcessLauncher launcher, QString attachmentFolder)
    : program_(std::move(program))
    , launcher_(std::move(launcher))
    , attachmentFolder_(std::move(attachmentFolder))
{
}

QString EmailSharingService::title() const { return SharingServiceRegistry::label(ShareServiceName::ComposeEmail); }

bool EmailSharingService::canPerformWithItems(const QList<QImage>& items) const
{
    return !program_.isEmpty() && launcher_ && takesItems(items);
}

ShareResult EmailSharingService::performWithItems(const QList<QImage>& items)
{
    // The empty list needs its own test, since canPerformWithItems accepts it and front() below
    // needs an element.
    if (items.isEmpty() || !canPerformWithItems(items))
        return failure(Text::tr("There is no image to attach."));
    ShareResult copy = writeSharedImageCopy(items.front(), attachmentFolder_);
    if (!copy)
        return copy;
    // Once the composer has started, the copy stays for it to read and is left to a later share to
    // clear away. Only a failed start removes it at once.
    if (!launcher_(program_, {QStringLiteral("--attach"), copy.path})) {
        QFile::remove(copy.path);
        return failure(Text::tr("The e-mail composer (%1) could not be started.").arg(program_));
    }
    return copy;
}

// ---- Pictures folder

PicturesSharingService::PicturesSharingService(QString folder)
    : folder_(std::move(folder))
{
}

QString PicturesSharingService::title() const { return SharingServiceRegistry::label(ShareServiceName::AddToPictures); }

bool PicturesSharingService::canPerformWithItems(const QList<QImage>& items) const
{
    return !folder_.isEmpty() && takesItems(items);
}

ShareResult PicturesSharingService::performWithItems(const QList<QImage>& items)
{
    if (items.isEmpty() || !canPerformWithItems(items))
        return failure(Text::tr("There is no image to add."));
    if (!QDir().mkpath(folder_))
        return failure(Text::tr("The folder %1 cannot be created.").arg(folder_));

    // The name is taken by creating the file, so that two copies made in
    // the same second (or by two programs) never replace one another.
    const QString base = baseName_.isEmpty()
                             ? folder_ + QStringLiteral("/Drawing ")
                                   + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"))
                             : folder_ + QLatin1Char('/') + baseName_;
    // The number is filled in before the base is joined on, so a "%1" inside a folder or suggested
    // name stays as it is.
    const QString numbered = baseName_.isEmpty() ? QStringLiteral(" %1.png") : QStringLiteral("-%1.png");
    QString path;
    // With the name "coffee-drawing" the tries are "coffee-drawing.png", "coffee-drawing-2.png"
    // and so on up to "-1000"; a dated name gets " 2" instead. NewOnly makes open fail on an
    // existing file, which moves on to the next number. When open fails and no such file exists,
    // the folder itself is the trouble, and trying more numbers would not help.
    for (int n = 1; n <= 1000 && path.isEmpty(); ++n) {
        const QString candidate = n == 1 ? base + QStringLiteral(".png") : base + numbered.arg(n);
        QFile file(candidate);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            path = candidate;
        else if (!file.exists())
            return failure(Text::tr("No file can be created in %1: %2.").arg(folder_, file.errorString()));
    }
    if (path.isEmpty())
        return failure(Text::tr("There is no free file name in %1.").arg(folder_));

    const Status saved = saveImageToPath(items.front(), path, plainPng());
    if (!saved) {
        // The file was created above to hold the name, so a failed save must not leave it behind
        // in the user's folder.
        QFile::remove(path);
        return failure(saved.message());
    }
    return {Status::noted(Text::tr("A copy was saved as %1.").arg(QDir::toNativeSeparators(path))), path};
}

// ---- registry

SharingServicePtr findEmailService(const ProcessLauncher& launcher)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return nullptr;
    return std::make_shared<EmailSharingService>(program, launcher, sharedImageFolder());
}

SharingServicePtr findPicturesService()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        return nullptr;
    return std::make_shared<PicturesSharingService>(folder);
}

SharingServiceRegistry::SharingServiceRegistry()
{
    // Uses the default detached launcher, so a composer that starts and then fails goes
    // unreported; a caller who wants to hear of it sets a lookup with a watched launcher.
    setLookup(ShareServiceName::ComposeEmail, [] { return findEmailService(); });
    setLookup(ShareServiceName::AddToPictures, [] { return findPicturesService(); });
}

void SharingServiceRegistry::setLookup(ShareServiceName name, Lookup lookup)
{
    // The enumerator's value is the index, so the order of ShareServiceName must stay the order of
    // the positions.
    lookups_[static_cast<size_t>(name)] = std::move(lookup);
}

SharingServicePtr SharingServiceRegistry::sharingServiceNamed(ShareServiceName name) const
{
    const Lookup& lookup = lookups_[static_cast<size_t>(name)];
    // An empty std::function throws when called, hence the test. The default lookups build a new
    // service each time, so a suggested name has to be set on the same object that then performs.
    return lookup ? lookup() : nullptr;
}

std::array<SharingServicePtr, kSharePositionCount> SharingServiceRegistry::shareServices() const
{
    std::array<SharingServicePtr, kSharePositionCount> services;
    for (int i = 0; i < kSharePositionCount; ++i)
        services[static_cast<size_t>(i)] = sharingServiceNamed(static_cast<ShareServiceName>(i));
    return services;
}

bool SharingServiceRegistry::canPerform(int position) const
{
    // The range is checked before the cast, because the number becomes an array index.
    if (position < 0 || position >= kSharePositionCount)
        return false;
    const SharingServicePtr service = sharingServiceNamed(static_cast<ShareServiceName>(position));
    return service && service->canPerformWithItems({});
}

QString SharingServiceRegistry::unavailableReason(ShareServiceName name)
{
    switch (name) {
    case ShareServiceName::SocialPost1:
    case ShareServiceName::SocialPost2:
        return Text::tr("This desktop lets no program post to a social network; save the drawing and post the file.");
    case ShareServiceName::ComposeEmail:
        return Text::tr("No e-mail helper was found (xdg-email, in the xdg-utils package).");
    case ShareServiceName::ComposeMessage:
        return Text::tr("This desktop has no messaging service that takes images from programs.");
    case ShareServiceName::AddToPictures: return Text::tr("The desktop names no Pictures folder.");
    case ShareServiceName::NearbyDevice:
        return Text::tr("This desktop has no service that sends files to nearby devices.");
    }
    // Reached only by a value that is no enumerator; the switch has no default, so a compiler can
    // warn when a new position lacks its sentence.
    return {};
}

QString SharingServiceRegistry::label(ShareServiceName name)
{
    switch (name) {
    case ShareServiceName::SocialPost1: return Text::tr("Post to a Social Network");
    case ShareServiceName::SocialPost2: return Text::tr("Post to Another Social Network");
    case ShareServiceName::ComposeEmail: return Text::tr("E-mail");
    case ShareServiceName::ComposeMessage: return Text::tr("Message");
    case ShareServiceName::AddToPictures: return Text::tr("Add to Pictures");
    case ShareServiceName::NearbyDevice: return Text::tr("Send to a Nearby Device");
    }
    return {};
}

} // namespace strakel
