/*
 * Brings up the bundle's services from one root object that outlives scene changes. Create adds
 * the component, and its awake step starts analytics first, then the advert facade.
 */
#include "ads/OrvSDKBundleBehaviour.h"

#include "ads/AdManager.h"
#include "ads/OrvSDKTime.h"
#include "ads/SDKBundle.h"

OrvSDKBundleBehaviour& OrvSDKBundleBehaviour::Create(engine::Scene& scene) {
    if (Exists()) return Instance();
    engine::GameObject* go = scene.CreateObject(ROOT_NAME);
    return *go->AddComponent<OrvSDKBundleBehaviour>();
}

void OrvSDKBundleBehaviour::OnSingletonAwake() {
    engine::GameObject* go = gameObject();
    // Under a parent, nothing below is started.
    if (go->Parent()) {
        engine::Log::Error("OrvSDKBundle must sit at the top of the scene; adverts and analytics are off");
        return;
    }
    const SDKBundleSettings* settings = SDKBundle::SDKSettings();
    if (!settings) engine::Log::Error("Can't find OrvSDKBundle Settings file.");
    engine::Services::Get().scene->DontDestroyOnLoad(go);
    // A second counter on the object would count each minute twice.
    if (!go->GetComponent<OrvSDKTime>()) go->AddComponent<OrvSDKTime>();
    SDKBundle::InitAnalytics();
    AdManager::Instance().Init();
}
