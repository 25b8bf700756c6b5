/*
 * Hands out the two toolbar extension icons as shells whose picture is fetched on first use.
 * standardIcon() returns such a shell for those two and passes other requests on to the wrapped
 * style. The shell's engine holds the base style and the icon's identifier; calls that need the
 * picture go through made(), which asks the style once and keeps the answer.
 */
#include "ui/kit/deferrediconstyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>

#include <optional>

namespace scorewell {

namespace {

// An icon that asks the style for itself when it is first drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle& style, QStyle::StandardPixmap icon) : m_style(&style), m_icon(icon) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        made().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return made().pixmap(size, mode, state);
    }
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override {
        made().addPixmap(pixmap, mode, state);
    }
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        made().addFile(fileName, size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return made().availableSizes(mode, state);
    }
    QString iconName() override { return made().name(); }
    // Only the real icon can answer this, so even a null test triggers the fetch.
    bool isNull() override { return made().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    // Copies m_made too: a copy taken after the fetch does not ask the style again.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    QIcon& made() {
        // These icons do not depend on the widget or its option.
        if (!m_made) m_made = m_style ? m_style->standardIcon(m_icon) : QIcon();
        return *m_made;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_icon;
    // Empty means not asked yet, which differs from a null icon: that one is an answer and is
    // kept. If the style has been destroyed by then, the QPointer is null and an empty icon is
    // stored.
    std::optional<QIcon> m_made;
};

bool deferred(QStyle::StandardPixmap icon) {
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton ||
           icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

void DeferredIconStyle::installOnApplication() {
    if (qobject_cast<DeferredIconStyle*>(QApplication::style())) return;
    // The constructor makes the current style a child of the new one before setStyle() runs, so
    // replacing it does not delete it.
    QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
}

QIcon DeferredIconStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                      const QWidget* widget) const {
    // The engine gets the base style, not this one: asked through this one, made() would receive
    // another deferred icon and recurse without end.
    if (deferred(icon)) return QIcon(new DeferredIconEngine(*baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace scorewell
