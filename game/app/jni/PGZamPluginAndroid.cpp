#include "game/app/jni/PGZamPluginAndroid.h"

#include "game/app/jni/JNIVspMgr.h"
#include "game/app/platform/zamSaveData.h"

PGZamPluginAndroid* PGZamPluginAndroid::sharedPgZamPlugin() {
    static PGZamPluginAndroid instance;
    return &instance;
}

bool PGZamPluginAndroid::addWebView(int kind) {
    zamSaveData* store = zamSaveData::sharedZamSaveData();
    if (kind != store->getStep()) removeWebView();
    if (m_shown) return false;
    store->setStep(kind);
    JNIVspMgr::getInstance()->call<bool>("openPhonegap", kind);
    m_shown = true;
    return true;
}

bool PGZamPluginAndroid::removeWebView() {
    if (!m_shown) return false;
    zamSaveData* store = zamSaveData::sharedZamSaveData();
    const int step = store->getStep();
    store->setStep(web_step::kNone);
    JNIVspMgr::getInstance()->call<bool>("closePhonegap");
    m_shown = false;
    if (!store->checkKey() && step != web_step::kKeyRemoved) JNIVspMgr::getInstance()->call<bool>("closeApplication");
    return true;
}
