/*
 * Builds the application's window for a test and drives its scheduler until no work is left. The
 * constructor prepares the fixture files before the other members exist, then redirects the
 * question about unsaved work and shows the window.
 */
#include "support/RealWindow.h"

#include <QFile>

#include "support/Wait.h"

namespace strakel::test {

namespace {

std::unique_ptr<FixtureResources> fixtureResources(bool wanted)
{
    if (!wanted)
        return nullptr;
    auto resources = std::make_unique<FixtureResources>(cv::Size(8, 8));
    // The progress animation comes from the real resources.
    QFile::copy(STRAKEL_SOURCE_DIR "/resources/loadinghm.gif",
                QString::fromStdString((resources->dir() / "loadinghm.gif").string()));
    return resources;
}

} // namespace

RealWindow::RealWindow(RealWindowOptions options)
    : resources(fixtureResources(options.fixtureResources))
    , progressImage(resources && QFile::exists(QString::fromStdString((resources->dir() / "loadinghm.gif").string())))
{
    // Reads `answer` when the question comes, so a test may change it after construction.
    parts.unsavedWork.setPrompt([this](QWidget*, const QString& photo) {
        asked << photo;
        return answer;
    });
    if (options.size.isValid())
        window.resize(options.size);
    window.show();
}

bool RealWindow::settle(int limitMs)
{
    return waitUntil(
        [&] {
            // Each poll runs a pass itself, then looks for locks, requests and signals still
            // pending.
            session().runSchedulerPass();
            const JobScheduler& s = session().scheduler();
            return !s.locked() && !s.cacheRequest() && !s.renderRequest() && !s.cacheSignal() && !s.renderSignal()
                   && session().drawingMatchesPhoto();
        },
        limitMs);
}

} // namespace strakel::test
