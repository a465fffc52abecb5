// A window assembled from the skinned views the way the main window uses
// them, for judging the look by eye and for screenshots.
//   strakel-skin-demo [--guide] [--size WIDTHxHEIGHT] [PICTURE]
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "skin/JSImage.h"
#include "skin/JSTexturalView.h"
#include "skin/JSTexturalWindow.h"
#include "skin/SkinStyle.h"

using namespace strakel;

namespace {

// The picture scaled to fit, centred, as the viewer shows a drawing.
class Picture : public QWidget {
public:
    explicit Picture(QImage image)
        : image_(std::move(image))
    {
    }

protected:
    // Paints the shadow first and the picture over it, so the order of the two draw calls matters.
    // A null image leaves the widget unpainted.
    void paintEvent(QPaintEvent*) override
    {
        if (image_.isNull())
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The 24 pixels leave 12 on each side of the tighter dimension. In a widget of 424 x 324 a
        // picture of 1024 x 768 is fitted into 400 x 300, which it fills exactly.
        const QSize fitted = image_.size().scaled(size() - QSize(24, 24), Qt::KeepAspectRatio);
        QRect target(QPoint(0, 0), fitted);
        target.moveCenter(rect().center());
        // Moved down by two pixels, the shadow shows only as a thin strip below an opaque picture
        // that covers the rest.
        p.fillRect(target.translated(0, 2), QColor(0, 0, 0, 60));
        p.drawImage(target, image_);
    }

private:
    QImage image_;
};

// Fills the given header with a small bold caption. The layout installs itself on the header and
// makes the label its child, so the header owns both and the returned pointer lives no longer than
// the header.
QLabel* sectionTitle(const QString& text, QWidget* header)
{
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(10, 3, 10, 6);
    auto* label = new QLabel(text.toUpper());
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 0.82);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #55585E;"));
    layout->addWidget(label);
    header->setFixedHeight(30);
    return label;
}

// Builds the left column from top to bottom. The panel has no parent when it is returned: the
// caller must put it in a layout, whose widget then owns it and, through it, the controls inside.
QWidget* parametersPanel()
{
    auto* panel = new ParametersView;
    panel->setFixedWidth(250);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(12, 14, 16, 14);
    column->setSpacing(8);

    auto* drawing = new BlockHeaderView;
    sectionTitle(QStringLiteral("Drawing"), drawing);
    column->addWidget(drawing);
    for (const auto& [name, value] : {std::pair{"Brightness", 8}, std::pair{"Size", 10}}) {
        column->addWidget(new QLabel(QString::fromLatin1(name)));
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(0, 20);
        slider->setValue(value);
        column->addWidget(slider);
    }
    auto* resolution = new QLabel(QStringLiteral("1024 × 768 pixels"));
    resolution->setAlignment(Qt::AlignCenter);
    resolution->setStyleSheet(QStringLiteral("color: #6A6E75;"));
    column->addWidget(resolution);

    auto* paper = new BlockHeaderView;
    sectionTitle(QStringLiteral("Frame and paper"), paper);
    column->addSpacing(6);
    column->addWidget(paper);
    auto* frame = new QComboBox;
    frame->addItems({QStringLiteral("Random frame"), QStringLiteral("Fixed frame"), QStringLiteral("No frame")});
    column->addWidget(frame);
    auto* options = new OptionAreaBackground;
    options->setIdentifier(QStringLiteral("options"));
    auto* optionsColumn = new QVBoxLayout(options);
    optionsColumn->setContentsMargins(10, 8, 10, 8);
    auto* colour = new QCheckBox(QStringLiteral("Colour"));
    colour->setChecked(true);
    optionsColumn->addWidget(colour);
    optionsColumn->addWidget(new QCheckBox(QStringLiteral("Transparent background")));
    column->addWidget(options);

    auto* tools = new BlockHeaderView;
    sectionTitle(QStringLiteral("Tools"), tools);
    column->addSpacing(6);
    column->addWidget(tools);
    auto* rail = new ToolbarView;
    rail->setFixedHeight(40);
    // A widget's own style sheet outranks the application's, so this narrower padding replaces the
    // 4px 9px that applySkinLook sets. The four text buttons have to share a panel 250 pixels
    // wide.
    rail->setStyleSheet(QStringLiteral("QToolButton { padding: 3px 4px; }"));
    auto* railRow = new QHBoxLayout(rail);
    railRow->setContentsMargins(6, 4, 6, 6);
    railRow->setSpacing(2);
    for (const char* name : {"Move", "Select", "Crop", "Rotate"}) {
        auto* button = new QToolButton;
        button->setText(QString::fromLatin1(name));
        button->setCheckable(true);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        button->setChecked(name == std::string_view("Move"));
        button->setAutoRaise(true);
        railRow->addWidget(button);
    }
    column->addWidget(rail);

    // The stretch takes the spare height, which keeps the tile with the two buttons at the bottom
    // of the panel.
    column->addStretch(1);
    auto* buttons = new GreenTileView;
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(12, 10, 12, 12);
    buttonRow->addWidget(new QPushButton(QStringLiteral("Open…")));
    buttonRow->addWidget(new QPushButton(QStringLiteral("Save…")));
    column->addWidget(buttons);
    return panel;
}

// Builds the right side: either the guide or the picture in its well, and below it the foot bar.
// With `guide` set the picture is not used. Like the panel, the card is returned without a parent.
QWidget* resultCard(const QImage& picture, bool guide)
{
    auto* card = new BlockView;
    auto* column = new QVBoxLayout(card);
    // Inside the sheet's hairline (the art keeps a shadow below it).
    column->setContentsMargins(4, 3, 5, 6);
    column->setSpacing(0);
    if (guide) {
        // The guide lies on the paper; a drawing sits in the dark well.
        auto* drop = new GuideView;
        drop->setFixedSize(400, 250);
        auto* dropText = new QVBoxLayout(drop);
        dropText->setContentsMargins(24, 150, 24, 22);
        auto* hint = new QLabel(QStringLiteral("<b>Drop a photo here</b><br>or open one to draw it in pencil"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setStyleSheet(QStringLiteral("color: #55585E;"));
        dropText->addWidget(hint);
        column->addWidget(drop, 1, Qt::AlignCenter);
    } else {
        auto* well = new DarkTileView;
        well->setContentsMargins(0, 0, 0, 0);
        auto* wellLayout = new QVBoxLayout(well);
        wellLayout->setContentsMargins(6, 6, 6, 6);
        wellLayout->addWidget(new Picture(picture));
        // The well's own margins are zero, so this extra layout supplies the gap of 8 pixels
        // between the well and the edge of the sheet.
        auto* inset = new QVBoxLayout;
        inset->setContentsMargins(8, 8, 8, 8);
        inset->addWidget(well);
        column->addLayout(inset, 1);
    }

    auto* foot = new ImageFootbarView;
    foot->setFixedHeight(36);
    auto* row = new QHBoxLayout(foot);
    row->setContentsMargins(12, 4, 12, 4);
    for (const char* name : {"−", "+", "Fit", "1:1"}) {
        auto* button = new QToolButton;
        button->setText(QString::fromUtf8(name));
        button->setAutoRaise(true);
        row->addWidget(button);
    }
    row->addStretch(1);
    auto* status = new QLabel(guide ? QStringLiteral("No picture yet") : QStringLiteral("Drawing · 100 %"));
    status->setStyleSheet(QStringLiteral("color: #6A6E75;"));
    row->addWidget(status);
    column->addWidget(foot);
    return card;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The style comes before applySkinLook, which starts from the application's current palette
    // and replaces only some of its roles.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    applySkinLook(app);

    bool guide = false;
    QSize size(1024, 700);
    QString picturePath;
    // Read from the application and not from argv, because QApplication removes the options it
    // handles itself, such as -style.
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--guide")) {
            guide = true;
        } else if (args[i] == QLatin1String("--size") && i + 1 < args.size()) {
            // The increment consumes the value, so the loop does not read it again as a picture.
            // "800x600" splits into two parts and is taken; a value that does not split into
            // exactly two leaves the size at 1024 x 700.
            const QStringList wh = args[++i].split(QLatin1Char('x'));
            if (wh.size() == 2)
                size = QSize(wh[0].toInt(), wh[1].toInt());
        } else {
            picturePath = args[i];
        }
    }

    JSTexturalWindow window;
    window.setWindowTitle(QStringLiteral("Strakel"));
    QMenuBar* menus = window.menuBar();
    for (const char* name : {"&File", "&Edit", "&Image", "&View", "&Help"})
        menus->addMenu(QString::fromLatin1(name))->addAction(QStringLiteral("…"));

    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const char* name : {"Open", "Save", "Share"})
        toolbar->addAction(QString::fromLatin1(name));
    toolbar->addSeparator();
    for (const char* name : {"Zoom out", "Zoom in", "Fit", "Rotate"})
        toolbar->addAction(QString::fromLatin1(name));
    toolbar->addSeparator();
    QIcon selectIcon;
    // Both files go into one icon, one for the Off state and one for On, so checking the action
    // swaps the picture without further code.
    for (const char* name : {"flat_select", "flat_select_on"}) {
        const auto path = skinImagePath(QString::fromLatin1(name));
        selectIcon.addFile(QString::fromStdString(path.string()), QSize(), QIcon::Normal,
                           name == std::string_view("flat_select") ? QIcon::Off : QIcon::On);
    }
    QAction* select = toolbar->addAction(selectIcon, QStringLiteral("Select"));
    select->setCheckable(true);
    select->setChecked(!guide);

    auto* background = new BackgroundView;
    auto* row = new QHBoxLayout(background);
    // No margin on the left and at the top lets the panel touch those edges. The right column adds
    // its own 12 pixels at the top to match the gap on its other sides.
    row->setContentsMargins(0, 0, 12, 12);
    row->setSpacing(12);
    row->addWidget(parametersPanel());
    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 12, 0, 0);
    // A path that cannot be loaded gives a null QImage, which Picture leaves unpainted, so the
    // well is then simply dark.
    right->addWidget(resultCard(QImage(picturePath), guide));
    row->addLayout(right, 1);
    window.setCentralWidget(background);

    window.setTitleView(new ImageToolbarView);
    window.awakeFromNib();
    window.resize(size);
    window.show();
    return app.exec();
}
