/*
 * Paints a widget as an optional colour with a skin over it. A change of object name or identifier
 * only clears textureMade_ and asks for a repaint; the next paint calls texture(), which goes
 * through the virtual factory again. The view owns the skin, so a pointer got from texture() is
 * good only until the skin is remade or dropped.
 */
#include "skin/JSTexturalView.h"

#include <QDynamicPropertyChangeEvent>
#include <QPainter>

namespace strakel {

namespace {
constexpr char kIdentifierProperty[] = "identifier";
}

JSTexturalView::JSTexturalView(QWidget* parent)
    : QWidget(parent)
{
    customInit();
    // uic names a view after constructing it; the skin follows the name.
    connect(this, &QObject::objectNameChanged, this, [this] {
        textureMade_ = false;
        update();
    });
}

JSTexturalView::JSTexturalView(const QString& identifier, QWidget* parent)
    : JSTexturalView(parent)
{
    setIdentifier(identifier);
}

// The delegated constructor finishes before these members are set, which works because no skin is
// made until texture() is called.
JSTexturalView::JSTexturalView(QWidget* parent, const char* fixedIdentifier, CapInsets insets)
    : JSTexturalView(parent)
{
    fixedIdentifier_ = QString::fromLatin1(fixedIdentifier);
    insets_ = insets;
}

JSTexturalView::~JSTexturalView() = default;

QString JSTexturalView::identifier() const
{
    const QString id = property(kIdentifierProperty).toString();
    return id.isEmpty() ? objectName() : id;
}

void JSTexturalView::setIdentifier(const QString& identifier) { setProperty(kIdentifierProperty, identifier); }

void JSTexturalView::setBackgroundColor(const QColor& color)
{
    backgroundColor_ = color;
    update();
}

bool JSTexturalView::customInit()
{
    setBackgroundColor(QColor());
    texture_.reset();
    textureMade_ = false;
    return true;
}

std::unique_ptr<JSMultiStateTexture> JSTexturalView::texturalSkin() const
{
    const QString id = fixedIdentifier_.isEmpty() ? identifier() : fixedIdentifier_;
    if (id.isEmpty())
        return nullptr;
    return std::make_unique<JSTexturalSkin>(id, insets_);
}

const JSMultiStateTexture* JSTexturalView::texture() const
{
    // Made lazily: a virtual factory cannot be asked from the constructor,
    // and uic sets the identifier only after constructing the view.
    if (!textureMade_) {
        // The flag is set even when the factory gives null, so a view without an identifier does
        // not ask again at every paint.
        texture_ = texturalSkin();
        textureMade_ = true;
    }
    return texture_.get();
}

bool JSTexturalView::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kIdentifierProperty) {
        textureMade_ = false;
        update();
    }
    return QWidget::event(event);
}

void JSTexturalView::paintEvent(QPaintEvent*)
{
    // The whole view is painted every time: the skin is stretched over it.
    QPainter painter(this);
    const QRectF bounds = rect();
    if (const QColor color = backgroundColor(); color.isValid()) {
        // Source mode replaces the pixels, alpha included, instead of blending with what is there;
        // SourceOver is put back for the skin.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(bounds, color);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const JSMultiStateTexture* skin = texture();
    if (!skin)
        return;
    // A point is scaled first and then moved: in a view 100 high, y 10 becomes -10, then 90.
    if (!isFlipped()) {
        painter.translate(0.0, bounds.height());
        painter.scale(1.0, -1.0);
    }
    skin->drawWithFrame(painter, bounds, isFlipped());
}

} // namespace strakel
