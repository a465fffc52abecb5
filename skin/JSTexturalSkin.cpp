/*
 * Turns one identifier into a map of cut images, one for each state suffix that yields an image,
 * and paints those the current state bits pick. The constructor does the loading, so drawing only
 * looks images up and a change of state loads nothing. Suffixes with no image are left out of the
 * map and skipped when drawing.
 */
#include "skin/JSTexturalSkin.h"

#include "platform/Log.h"

namespace strakel {

JSTexturalSkin::JSTexturalSkin(const QString& identifier, const CapInsets& insets)
    : capInsets_(insets)
{
    // Cutting needs capInsets_, which is why it is set in the initialiser list, before this call.
    stateImages_ = loadImages(identifier);
    changeState(Normal);
}

QStringList JSTexturalSkin::skinStateArray()
{
    return {QStringLiteral("_n"), QStringLiteral("_h"), QStringLiteral("_s"), QStringLiteral("_p"),
            QStringLiteral("_d")};
}

std::optional<QString> JSTexturalSkin::nextLevelTitle(const QString& title)
{
    const qsizetype underscore = title.indexOf(QLatin1Char('_'));
    if (underscore < 0)
        return std::nullopt;
    return title.mid(underscore + 1);
}

JSTexturalSkin::Layers JSTexturalSkin::loadImages(const QString& identifier)
{
    Layers layers;
    if (identifier.isEmpty()) {
        logLine("*** Error, identifier is nil");
        return layers;
    }
    QStringList suffixes = skinStateArray();
    suffixes << QString(); // the bare identifier, standing for "_n"
    for (const QString& suffix : suffixes) {
        JSImagePtr layer;
        std::optional<QString> base = identifier;
        // For "a_b" and suffix "_h" this tries "a_b_h", then "b_h", and stops at the first that
        // gives an image or when no underscore is left.
        while (!layer && base) {
            if (const JSImagePtr image = JSImage::imageNamed(*base + suffix))
                layer = image->resizableImageWithCapInsets(capInsets_);
            base = nextLevelTitle(*base);
        }
        // The empty suffix runs last, so a bare image that loads replaces one already stored under
        // "_n".
        if (layer)
            layers[suffix.isEmpty() ? QStringLiteral("_n") : suffix] = layer;
    }
    const auto normal = layers.find(QStringLiteral("_n"));
    currentImage_ = normal == layers.end() ? nullptr : normal->second;
    return layers;
}

void JSTexturalSkin::drawWithFrame(QPainter& painter, const QRectF& frame, bool viewIsFlipped) const
{
    if (!stateImages_.contains(QStringLiteral("_n")))
        return;
    // Drawing order is by bit value, not by the loading order of the suffixes.
    static const std::pair<StateBit, const char*> order[] = {
        {Normal, "_n"}, {Selected, "_s"}, {Highlighted, "_h"}, {Pressed, "_p"}, {Disabled, "_d"}};
    for (const auto& [bit, key] : order) {
        if (!(state_ & bit))
            continue;
        const auto layer = stateImages_.find(QString::fromLatin1(key));
        if (layer != stateImages_.end())
            layer->second->drawInRect(painter, frame, QPainter::CompositionMode_SourceOver, 1.0, viewIsFlipped);
    }
}

} // namespace strakel
