/*
 * Decides what a click on a news row does: a story with a link is opened through the application,
 * while the closing row of the mini list opens the news pop-up. The row's properties are computed
 * from its current story, so newsChanged announces them all.
 */
#include "ui/news/NewsListRendererCB.h"

#include "app/TavixCB.h"
#include "ui/news/NewsMiniASCB.h"
#include "ui/components/NoticeMarkup.h"
#include "ui/news/NewsPopUpCB.h"

NewsListMainRendererCB::NewsListMainRendererCB(QQuickItem *parent) : QQuickItem(parent) {}

void NewsListMainRendererCB::setNews(News *value)
{
    if (m_news == value)
        return;
    m_news = value;
    emit newsChanged();
}

QString NewsListMainRendererCB::headline() const
{
    return m_news ? NoticeMarkup::toStyledText(m_news->headline()) : QString();
}

bool NewsListMainRendererCB::linked() const
{
    return hasLink();
}

void NewsListMainRendererCB::lnkHeadline_clickHandler()
{
    // The call is virtual, so a click that arrives through NewsListRendererCB is held to that
    // class's stricter rule.
    if (!linked())
        return;
    if (TavixCB *app = TavixCB::getInstance())
        app->openLink(m_news->link());
}

NewsListRendererCB::NewsListRendererCB(QQuickItem *parent) : NewsListMainRendererCB(parent) {}

bool NewsListRendererCB::more() const
{
    // The empty date tells the closing row from a real story that happens to have the same
    // headline.
    return news() && news()->headline() == NewsMiniASCB::C_S_MORE && news()->dateTime().isEmpty();
}

bool NewsListRendererCB::linked() const
{
    return hasLink() && news()->headline() != NewsMiniASCB::C_S_MORE;
}

void NewsListRendererCB::lnkHeadline_clickHandler()
{
    if (more()) {
        if (TavixCB *app = TavixCB::getInstance())
            NewsPopUpCB::display(*app);
        return;
    }
    NewsListMainRendererCB::lnkHeadline_clickHandler();
}
