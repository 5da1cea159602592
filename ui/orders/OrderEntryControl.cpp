/*
 * Holds the state of one control and signals the layout when it changes. The setters return early
 * on an equal value, so a rules pass that writes the same state again emits nothing and a two-way
 * binding does not loop.
 */
#include "ui/orders/OrderEntryControl.h"

void OrderEntryControl::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit textChanged();
}

void OrderEntryControl::setChecked(bool checked)
{
    if (m_checked == checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void OrderEntryControl::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void OrderEntryControl::setLimits(int maxChars, const QString &restrict)
{
    if (m_maxChars == maxChars && m_restrict == restrict)
        return;
    m_maxChars = maxChars;
    m_restrict = restrict;
    emit limitsChanged();
}

void OrderEntryControl::setPlainSkin(bool plain)
{
    if (m_plainSkin == plain)
        return;
    m_plainSkin = plain;
    emit plainSkinChanged();
}

// Both flags are stored before the one signal, so a listener does not see half a change.
void OrderEntryControl::setLayout(bool visible, bool inLayout)
{
    if (m_visible == visible && m_inLayout == inLayout)
        return;
    m_visible = visible;
    m_inLayout = inLayout;
    emit layoutChanged();
}
