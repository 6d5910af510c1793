package com.plumvale.qd;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.List;

/** Loads the library into a real VM, calls into it, has it call back, and lists the natives that it must export. */
public class JNIVspMgr {
    static String heard = "";

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[0]);
        JNIVspMgr bridge = new JNIVspMgr();
        bridge.JNI_init();
        bridge.JNI_setStep(7);
        bridge.JNI_retNickName("\u5c0f\u8c93\ud83d\udc31");
        bridge.JNI_retNickName(null);
        KakaoJniMgr.JNI_KakaoLogoutComplete();
        System.out.println("result " + bridge.JNI_getGameId() + " " + bridge.JNI_getStep() + " " + heard);

        for (Class<?> owner : List.of(JNIVspMgr.class, KakaoJniMgr.class))
            for (Method method : owner.getDeclaredMethods())
                if (Modifier.isNative(method.getModifiers())) callWithNothing(bridge, method);
    }

    /** Every native must link, and bear absent texts. */
    static void callWithNothing(JNIVspMgr bridge, Method method) throws Exception {
        List<Object> values = new ArrayList<>();
        for (Class<?> type : method.getParameterTypes()) values.add(type == String.class ? null : 0);
        method.invoke(bridge, values.toArray());
        System.out.println("called " + method.getName());
    }

    static boolean closeApplication() {
        heard = "closeApplication";
        return true;
    }

    native void JNI_init();
    native void JNI_exit();
    native void JNI_kakaoAccept(long inviter);
    native void JNI_friendInit(int kind);
    native void JNI_saveMainKey(String key);
    native void JNI_setNextKey(String key);
    native String JNI_getDeviceId();
    native String JNI_getSignature();
    native String JNI_getGameId();
    native int JNI_getStep();
    native void JNI_setStep(int step);
    native void JNI_movieEnd();
    native void JNI_refreshUI();
    native void JNI_setNicknameWithCheck();
    native void JNI_retTnkReward();
    native void JNI_afterPrc(int outcome);
    native void JNI_closeWeb();
    native void JNI_purchaseResult(int outcome);
    native void JNI_removeKey();
    native int JNI_getIsMember();
    native void JNI_retNickName(String name);
    native void JNI_retCatRename(String name);
    native void JNI_retFriendCode(String code);
    native void JNI_searchNickName(String name);
    native void JNI_retMyDiaryMent(String line);
    native void JNI_retCouponNum(String code);
    native void JNI_retSavePhoto(String path);
    native void JNI_sendPushToken(String token);
    native void JNI_retGuestBookMessage(String message);
    native String JNI_retSocialId();
    native void JNI_callADview();
    native void JNI_setSerialKey(String key);
    native void JNI_saveGameTime();
}

class KakaoJniMgr {
    static native void JNI_KakaoLogInSuccess();
    static native void JNI_KakaoAccessTokenComplete(String access, String refresh);
    static native void JNI_KakaoGetLocalUserComplete(String user);
    static native void JNI_KakaoAddGameFriendList(String id, String nickname, String photo, String blocked);
    static native void JNI_KakaoAddGeneralFriendList(String id, String nickname, String photo, String blocked);
    static native void JNI_KakaoGetFrienListComplete();
    static native void JNI_KakaosendMessageComplete(String result, int type, String receiver);
    static native void JNI_KakaoLogoutComplete();
    static native void JNI_KakaoUnregisterComplete();
    static native void JNI_KakaoGuestLoginComplete();
    static native void JNI_LoginAlertConfirm();
    static native void JNI_LoginAlertCancel();
}
