/*
 * Turns the start-up timer and the Promo action into calls on the shared AdManager, looked up at
 * each use and skipped when null.
 */
#include "promotion/PromotionHooks.h"

#include "promotion/AdManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QTimer>

namespace strakel::promotion {

void scheduleAutomaticShowing(QObject* context)
{
    // Without a context the application object stands in, so a pending call is dropped when it
    // goes.
    QObject* owner = context ? context : QCoreApplication::instance();
    QTimer::singleShot(1000, owner, [] { showAdvertisement(0); });
}

void showAdvertisement(int type)
{
    if (AdManager* manager = AdManager::sharedAdManager())
        manager->requestAnAdWithType(type);
}

void openPromoPanel()
{
    if (AdManager* manager = AdManager::sharedAdManager())
        manager->showAd();
}

QAction* createPromoAction(QObject* parent)
{
    auto* action = new QAction(QObject::tr("Promo"), parent);
    action->setToolTip(QObject::tr("Open Promo Panel"));
    action->setStatusTip(QObject::tr("Open Promo Panel"));
    action->setEnabled(true);
    // The action is also the context, so the connection ends with it.
    QObject::connect(action, &QAction::triggered, action, [] { openPromoPanel(); });
    return action;
}

void releasePromotion() { AdManager::releaseShared(); }

} // namespace strakel::promotion
