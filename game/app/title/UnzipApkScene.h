// On the first start of each client version, copies the package's resources into the files directory.
#pragma once

#include "game/core/Engine.h"

class UnzipUtil;

class UnzipApkScene : public Layer {
public:
    static Scene* scene();

    void onEnter() override;
    void update(float elapsed) override;
    void ccTouchesBegan(const Touches& touches) override;  // after a failure: try again

private:
    void startUnzip();
    void onUnzipComplete();
    void onUnzipError();

    Label* m_heading = nullptr;
    Label* m_percentage = nullptr;
    Ref<UnzipUtil> m_unzip;
};
