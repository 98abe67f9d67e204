// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/webengineview.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace web {

namespace {

bool isWebPage(const QUrl& url) {
    return url.scheme() == u"http" || url.scheme() == u"https";
}

// The engine asks the page about every navigation, including links of a type it cannot show itself,
// which it would then give to the desktop's opener (QDesktopServices) unasked. Every one of them goes
// through the view's filter instead.
class FilteredPage : public QWebEnginePage {
  public:
    explicit FilteredPage(QObject* parent) : QWebEnginePage(parent) {
        // Not handled here, so the engine's own new window (none: the view makes none) is not made.
        connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated() && filter) filter(request.requestedUrl(), true);
        });
        // An answer of 400 or more ends as a failed load whose error code is the HTTP status. The
        // engine does not hand on the answer's headers, so a Retry-After stays unknown here.
        connect(this, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
            if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus || !finished) return;
            GlobalScoresView::LoadResult result;
            result.url = info.url();
            result.ok = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus;
            if (info.errorDomain() == QWebEngineLoadingInfo::HttpStatusCodeDomain) {
                result.httpStatus = info.errorCode();
            }
            finished(result);
        });
    }
    GlobalScoresView::LinkFilter filter;
    GlobalScoresView::LoadFinished finished;

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return filter ? filter(url, false) : isWebPage(url);
    }
};

class WebEngineScoresView : public GlobalScoresView {
  public:
    explicit WebEngineScoresView(QWidget* parent) : m_view(new QWebEngineView(parent)) {
        m_view->setObjectName(QStringLiteral("WebBrowser1"));
        m_view->setMinimumSize(320, 240);
        m_page = new FilteredPage(m_view);
        m_view->setPage(m_page);
    }
    QWidget* Widget() override { return m_view; }
    void Navigate(const QUrl& url) override { m_view->load(url); }
    void SetLinkFilter(LinkFilter filter) override { m_page->filter = std::move(filter); }
    void SetLoadFinished(LoadFinished finished) override { m_page->finished = std::move(finished); }

  private:
    QWebEngineView* m_view;  // owned by its parent widget
    FilteredPage* m_page;    // owned by the view
};

}  // namespace

std::unique_ptr<GlobalScoresView> WebEngineViewPlugin::CreateView(QWidget* parent) {
    return std::make_unique<WebEngineScoresView>(parent);
}

}  // namespace web
