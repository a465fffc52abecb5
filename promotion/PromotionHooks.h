#pragma once

class QAction;
class QObject;

namespace strakel::promotion {

// The application's two ties to the promotion panel. Both run on the main
// thread; the shared AdManager is created by whichever comes first, which
// fetches the server's configuration synchronously.

// Arranges the automatic request one second from now: the panel appears only
// when the configuration enables it and the user has not switched it off.
// Call once, as the last step of start-up; nothing happens if `context` is
// destroyed first.
void scheduleAutomaticShowing(QObject* context);

// The automatic request itself (the type is not consulted).
void showAdvertisement(int type);

// The "Promo" command: shows the panel whatever the configuration and the
// user's choice say.
void openPromoPanel();

// The toolbar item for the command: text "Promo", tool tip "Open Promo Panel",
// always enabled.
QAction* createPromoAction(QObject* parent);

// Destroys the shared manager and its panel; the application calls this
// before its QApplication goes (web pages must not outlive it).
void releasePromotion();

} // namespace strakel::promotion
