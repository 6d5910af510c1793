// Opens and closes the portal's web pages in the Java part's web view.
#pragma once

class PGZamPluginAndroid {
public:
    static PGZamPluginAndroid* sharedPgZamPlugin();

    // `kind` is a web_step. False when that page is already shown.
    bool addWebView(int kind);
    // False when no page is shown. Closing the page without a login key ends the app.
    bool removeWebView();

private:
    bool m_shown = false;
};
