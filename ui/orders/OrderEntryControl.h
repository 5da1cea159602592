#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One field, box, row or icon of the order entry screen as its rules see it; the layout binds
// its control to these values. Shown is visible and in the layout, hidden is neither (the rows
// below move up), invisible is not drawn but keeps its place.
class OrderEntryControl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the order entry screen owns its controls")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY checkedChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool includeInLayout READ isInLayout NOTIFY layoutChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(int maxChars READ maxChars NOTIFY limitsChanged)
    Q_PROPERTY(QString restrict READ restrict NOTIFY limitsChanged)
    // The rules set white after each pass; the layout marks a faulty field with another skin.
    Q_PROPERTY(bool plainSkin READ hasPlainSkin NOTIFY plainSkinChanged)

public:
    using QObject::QObject;

    QString text() const { return m_text; }
    void setText(const QString &text);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    bool isVisible() const { return m_visible; }
    bool isInLayout() const { return m_inLayout; }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    int maxChars() const { return m_maxChars; }
    QString restrict() const { return m_restrict; }
    void setLimits(int maxChars, const QString &restrict);
    bool hasPlainSkin() const { return m_plainSkin; }
    void setPlainSkin(bool plain);

    void show() { setLayout(true, true); }
    void hide() { setLayout(false, false); }
    void makeInvisible() { setLayout(false, true); }
    void setShown(bool shown) { shown ? show() : hide(); }

signals:
    void textChanged();
    void checkedChanged();
    void layoutChanged();
    void enabledChanged();
    void limitsChanged();
    void plainSkinChanged();

private:
    void setLayout(bool visible, bool inLayout);

    QString m_text;
    bool m_checked = false;
    bool m_visible = true;
    bool m_inLayout = true;
    bool m_enabled = true;
    int m_maxChars = 0;
    QString m_restrict;
    bool m_plainSkin = true;
};
